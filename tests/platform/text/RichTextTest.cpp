/*
 * Checks how tagged label text is split into styled runs and how those runs are written out as
 * Pango markup. Two parameterised suites call RichText::Parse with tags switched on: one gives the
 * runs expected from accepted tags, the other holds input that has to come back unchanged as a
 * single run. The remaining tests cover parsing with tags off, escaping and scaling in ToMarkup,
 * and the byte-level repair done by Sanitize. Each test works from its own values, so their order
 * does not matter.
 */
#include "platform/text/RichText.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

const Color kRed{1, 0, 0, 1};

struct ParseCase {
    // Becomes the suffix of the test's name, so it has to be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    const char* input;
    std::vector<TextRun> expected;
};

TextRun Plain(std::string text) {
    return {std::move(text)};
}
TextRun Colored(std::string text, Color color) {
    return {std::move(text), color};
}
TextRun Sized(std::string text, float size) {
    return {std::move(text), std::nullopt, size};
}
// The initialiser fills the run in order, so the unset colour and size must be written out to
// reach the two flags.
TextRun Styled(std::string text, bool bold, bool italic) {
    return {std::move(text), std::nullopt, std::nullopt, bold, italic};
}

class RichTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoRuns) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(RichText::Parse(c.input, true), c.expected) << c.input;
}

// Colour digits are read in pairs: hex 80 is 128, hence 128 / 255 in WithAlpha. Overlapping shows
// that a closing tag ends its own kind and not the innermost one, so y stays italic after bold
// closes. Text on both sides of an empty pair has one look and joins into one run.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    testing::Values(
        ParseCase{"SingleQuoted", "<color='#FF0000'>x</color>y", {Colored("x", kRed), Plain("y")}},
        ParseCase{"DoubleQuoted", "<color=\"#FF0000\">x</color>", {Colored("x", kRed)}},
        ParseCase{"Bare", "a <color=#ff0000>x</color>", {Plain("a "), Colored("x", kRed)}},
        ParseCase{"WithAlpha", "<color=#FF000080>x</color>", {Colored("x", {1, 0, 0, 128 / 255.0f})}},
        ParseCase{"Size", "<size=60><color='#FF0000'>♥</color></size>", {{"♥", kRed, 60.0f}}},
        ParseCase{"DecimalSize", "<size=\"12.5\">x</size>", {Sized("x", 12.5f)}},
        ParseCase{
            "Nested", "<b>a<i>b</i></b>c", {Styled("a", true, false), Styled("b", true, true), Plain("c")}},
        ParseCase{"InnerColorWins",
                  "<color=#FF0000>a<color=#00FF00>b</color>c</color>",
                  {Colored("a", kRed), Colored("b", {0, 1, 0, 1}), Colored("c", kRed)}},
        ParseCase{"Overlapping", "<b><i>x</b>y</i>", {Styled("x", true, true), Styled("y", false, true)}},
        ParseCase{"UnclosedRunsToEnd", "<b>bold", {Styled("bold", true, false)}},
        ParseCase{"UpperCaseNames", "<B>x</B>", {Styled("x", true, false)}},
        ParseCase{"LessThanBeforeTag", "<<b>x</b>", {Plain("<"), Styled("x", true, false)}},
        ParseCase{"EmptyTagPairVanishes", "a<b></b>b", {Plain("ab")}}),
    [](const testing::TestParamInfo<ParseCase>& param) { return std::string(param.param.name); });

// Each of these shows exactly as written.
class RichTextBroken : public testing::TestWithParam<const char*> {};

TEST_P(RichTextBroken, ShowsAsText) {
    const std::string input = GetParam();
    // A rejected tag is neither swallowed nor allowed to split the text around it.
    EXPECT_EQ(RichText::Parse(input, true), std::vector<TextRun>{Plain(input)});
}

// The sizes fail in two ways: 0, -3 and 9999 are out of range, while abc and 12px are not plain
// numbers. A closing tag with nothing open is text too.
INSTANTIATE_TEST_SUITE_P(Tags, RichTextBroken,
                         testing::Values("<color=#FF00>x</color>", "<color=#GG0000>x", "<color='#FF0000\">x",
                                         "<color='#FF0000>x", "<color=>x", "<color>x", "<size=0>x",
                                         "<size=-3>x", "<size=9999>x", "<size=abc>x", "<size=12px>x", "</b>x",
                                         "x</color>", "<unknown>x</unknown>", "<b", "a < b > c", "<>", "<=5>",
                                         "<b=1>x", "1 <3 <b", "<<<"));

TEST(RichText, PlainModeReadsNoTags) {
    const std::string input = "<b>x</b> <color=#FF0000>y</color> & <";
    EXPECT_EQ(RichText::Parse(input, false), std::vector<TextRun>{Plain(input)});
}

TEST(RichText, MarkupEscapesTextAndCarriesLooks) {
    const std::vector<TextRun> runs = {Plain("a&<>'\""), {"x", Color{1, 0, 0, 0.5f}, 10.0f, true, true}};
    // The second argument scales sizes: 10 * 2 * 1024 Pango units gives 20480. Alpha is written in
    // 16 bits, so 0.5 * 65535 rounds to 32768.
    EXPECT_EQ(RichText::ToMarkup(runs, 2),
              "a&amp;&lt;&gt;&apos;&quot;"
              "<span foreground=\"#FF0000\" alpha=\"32768\" size=\"20480\" weight=\"bold\" "
              "style=\"italic\">x</span>");
}

TEST(RichText, TextThatLooksLikeMarkupStaysText) {
    // A tag the parser does not know must not reach Pango as markup.
    const auto runs = RichText::Parse("<span foreground='red'>x</span> &amp;", true);
    EXPECT_EQ(RichText::PlainText(runs), "<span foreground='red'>x</span> &amp;");
    // The entity in the input is plain text to the parser, so its own ampersand is escaped once
    // more.
    EXPECT_EQ(RichText::ToMarkup(runs, 1), "&lt;span foreground=&apos;red&apos;&gt;x&lt;/span&gt; &amp;amp;");
}

TEST(RichText, SanitizeMendsBrokenUtf8AndDropsControls) {
    struct Case {
        std::string input, expected;
    };
    // In these broken sequences every rejected byte yields its own replacement character, so the
    // three surrogate bytes give three. The last input needs its explicit length of 8 because the
    // NUL would otherwise end the literal.
    const Case cases[] = {
        {"ok é क्ष", "ok é क्ष"},
        {"a\xffz", "a\uFFFDz"},
        {"\xc0\xaf", "\uFFFD\uFFFD"},            // overlong
        {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xe0\xa4", "\uFFFD\uFFFD"},            // cut short
        {std::string("a\0b\x01\r\n\tc", 8), "ab\n\tc"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Sanitize(c.input), c.expected);
}

}  // namespace
}  // namespace pk
