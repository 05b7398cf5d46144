#include "platform/ui/EditableText.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

using Content = EditableText::Content;

TEST(EditableText, BackspaceAndDeleteRemoveWholeCodePoints) {
    EditableText text;
    text.SetText("añ€😀");  // 1, 2, 3 and 4 bytes
    EXPECT_EQ(text.CodePointCount(), 4u);
    EXPECT_TRUE(text.Backspace());
    EXPECT_EQ(text.Text(), "añ€");
    text.MoveLeft();
    text.MoveLeft();
    EXPECT_EQ(text.CaretCodePoints(), 1u);
    EXPECT_TRUE(text.Delete());
    EXPECT_EQ(text.Text(), "a€");
    EXPECT_TRUE(text.Backspace());
    EXPECT_EQ(text.Text(), "€");
    EXPECT_FALSE(text.Backspace());
    EXPECT_EQ(text.Caret(), 0u);
}

TEST(EditableText, CaretMovesByCodePointAndInsertsThere) {
    EditableText text;
    text.SetText("日本");
    text.MoveLeft();
    EXPECT_EQ(text.Caret(), 3u);
    text.Insert("の");
    EXPECT_EQ(text.Text(), "日の本");
    text.MoveRight();
    text.MoveRight();  // already at the end
    EXPECT_EQ(text.Caret(), text.Text().size());
    text.MoveHome();
    text.MoveLeft();
    EXPECT_EQ(text.Caret(), 0u);
}

TEST(EditableText, LimitCountsCodePointsAndCutsLongInput) {
    EditableText text;
    text.SetLimit(3);
    EXPECT_TRUE(text.Insert("ñandú"));
    EXPECT_EQ(text.Text(), "ñan");
    EXPECT_FALSE(text.Insert("x"));
    text.Backspace();
    EXPECT_TRUE(text.Insert("😀😀"));
    EXPECT_EQ(text.Text(), "ña😀");
    text.SetLimit(2);  // a lower limit cuts what is there
    EXPECT_EQ(text.Text(), "ña");
}

TEST(EditableText, InvalidUtf8AndControlCharactersNeverGetIn) {
    struct Case {
        std::string input;
        std::string kept;
    };
    const Case cases[] = {
        {"ab\xFF"
         "c",
         "abc"},                   // stray byte
        {"\xC3", ""},              // cut sequence
        {"\xC0\xAF", ""},          // overlong '/'
        {"\xED\xA0\x80", ""},      // surrogate
        {"\xF4\x90\x80\x80", ""},  // above U+10FFFF
        {"line\nbreak\ttab\r", "linebreaktab"},
        {"\xC2\x85"
         "x\x7F",
         "x"},  // C1 control and DEL
        {"ok é", "ok é"},
    };
    for (const Case& c : cases) {
        EditableText text;
        text.Insert(c.input);
        EXPECT_EQ(text.Text(), c.kept) << c.input;
    }
}

TEST(EditableText, IntegerContentTakesDigitsAndALeadingMinus) {
    struct Case {
        std::string start;
        std::size_t caret;  // code points from the start
        std::string typed;
        std::string result;
    };
    const Case cases[] = {
        {"", 0, "12a3", "123"},                        // letters dropped
        {"", 0, "-5", "-5"},                           // minus first
        {"5", 1, "-", "5"},                            // minus only at the start
        {"5", 0, "-", "-5"},    {"-5", 0, "1", "-5"},  // nothing before a minus
        {"-5", 0, "-", "-5"},                          // one minus
        {"", 0, "٣", ""},                              // digits of other scripts are not integers here
    };
    for (const Case& c : cases) {
        EditableText text;
        text.SetContent(Content::Integer);
        text.SetText(c.start);
        text.MoveHome();
        for (std::size_t i = 0; i < c.caret; ++i) text.MoveRight();
        text.Insert(c.typed);
        EXPECT_EQ(text.Text(), c.result) << c.start << " + " << c.typed;
    }
    EditableText switched;
    switched.SetText("a1-2b3");
    switched.SetContent(Content::Integer);
    EXPECT_EQ(switched.Text(), "123");
}

TEST(EditableText, CompositionShowsAtTheCaretUntilCommitted) {
    EditableText text;
    text.SetLimit(4);
    text.SetText("ab");
    text.MoveLeft();
    text.SetComposition("にほ", 1);
    EXPECT_TRUE(text.Composing());
    EXPECT_EQ(text.Text(), "ab");  // not committed yet
    EXPECT_EQ(text.Shown(), "aにほb");
    EXPECT_EQ(text.ShownCaret(), 1u + 3u);  // one code point into the composition
    text.SetComposition("にほんご", 99);    // the cursor is held inside it
    EXPECT_EQ(text.ShownCaret(), 1u + 12u);
    EXPECT_TRUE(text.Insert("日本語"));  // the limit leaves room for two
    EXPECT_FALSE(text.Composing());
    EXPECT_EQ(text.Text(), "a日本b");
    EXPECT_EQ(text.Shown(), text.Text());
}

}  // namespace
}  // namespace pk
