#pragma once
// The text of an input field while it is edited: UTF-8, a caret at a code point boundary, the
// composition that an input method is building at the caret, a limit in code points and a filter
// for the kind of content. Invalid UTF-8 and control characters never get in.

#include <cstddef>
#include <string>
#include <string_view>

namespace pk {

class EditableText {
  public:
    enum class Content { Standard, Integer };

    const std::string& Text() const { return text_; }
    // Replaces the text (filtered and cut to the limit) and puts the caret at its end.
    void SetText(std::string_view utf8);
    // Byte offset of the caret in Text().
    std::size_t Caret() const { return caret_; }
    std::size_t CaretCodePoints() const;

    Content GetContent() const { return content_; }
    void SetContent(Content content);
    // Most code points the text may hold; 0 for no limit.
    std::size_t Limit() const { return limit_; }
    void SetLimit(std::size_t codePoints);
    std::size_t CodePointCount() const;

    // Inserts committed input at the caret; what the filter or the limit refuses is dropped.
    // Ends any composition. Returns true when the text changed.
    bool Insert(std::string_view utf8);
    // Removes the code point before (Backspace) or after (Delete) the caret.
    bool Backspace();
    bool Delete();
    void MoveLeft();
    void MoveRight();
    void MoveHome() { caret_ = 0; }
    void MoveEnd() { caret_ = text_.size(); }

    // Composed input shown at the caret until it is committed; cursor counts code points into it.
    const std::string& Composition() const { return composition_; }
    int CompositionCursor() const { return compositionCursor_; }
    void SetComposition(std::string_view utf8, int cursor);
    bool Composing() const { return !composition_.empty(); }

    // The text with the composition at the caret, and the caret's byte offset in it.
    std::string Shown() const;
    std::size_t ShownCaret() const;

    // Valid UTF-8 without control characters (code points below 0x20 and 0x7F to 0x9F).
    static std::string Sanitize(std::string_view utf8);
    static std::size_t CountCodePoints(std::string_view utf8);

  private:
    bool Accepts(char32_t codePoint, std::size_t atByte) const;
    void Filter();

    std::string text_;
    std::size_t caret_ = 0;
    std::string composition_;
    int compositionCursor_ = 0;
    Content content_ = Content::Standard;
    std::size_t limit_ = 0;
};

}  // namespace pk
