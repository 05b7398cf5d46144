/*
 * Sends all new text through one path: SetText, SetContent and SetLimit end in Insert, which
 * sanitizes the input and then admits it one code point at a time. As text_ therefore holds only
 * whole sequences, the caret can find its boundaries by skipping continuation bytes. The
 * composition stays apart from text_ and is joined to it only in Shown and ShownCaret.
 */
#include "platform/ui/EditableText.h"

#include <algorithm>
#include <optional>

namespace pk {

namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// One code point at `at`; none for a malformed, overlong or surrogate sequence.
std::optional<Decoded> DecodeAt(std::string_view s, std::size_t at) {
    // char may be signed; without the cast a lead byte such as 0xE2 would be negative and pass for
    // ASCII.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length;
    char32_t cp;
    // The least code point that needs this length. C0 80 decodes to 0, below 0x80, and is refused
    // as overlong.
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // Checked before the loop reads on, so a sequence cut off at the end is refused, not read
    // past.
    if (at + length > s.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return Decoded{cp, length};
}

bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Calls visit(codePoint, bytes) for every valid code point; malformed bytes are skipped.
template <class Visit>
void ForEachCodePoint(std::string_view s, Visit visit) {
    for (std::size_t at = 0; at < s.size();) {
        if (auto decoded = DecodeAt(s, at)) {
            visit(decoded->codePoint, s.substr(at, decoded->length));
            at += decoded->length;
        } else {
            // Only one byte is skipped, so a good character after a broken lead survives: E2 41
            // still yields 'A'.
            ++at;
        }
    }
}

}  // namespace

std::string EditableText::Sanitize(std::string_view utf8) {
    std::string clean;
    clean.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](char32_t cp, std::string_view bytes) {
        if (!IsControl(cp)) clean.append(bytes);
    });
    return clean;
}

// Counts the bytes that start a code point, which is right only for valid UTF-8: 61 C3 A9 gives 2.
std::size_t EditableText::CountCodePoints(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8)
        if (!IsContinuation(c)) ++count;
    return count;
}

std::size_t EditableText::CodePointCount() const {
    return CountCodePoints(text_);
}

std::size_t EditableText::CaretCodePoints() const {
    return CountCodePoints(std::string_view(text_).substr(0, caret_));
}

bool EditableText::Accepts(char32_t cp, std::size_t atByte) const {
    if (content_ == Content::Standard) return true;
    // Nothing goes in front of a minus sign; a minus only at the start.
    if (atByte == 0 && !text_.empty() && text_[0] == '-') return false;
    if (cp >= '0' && cp <= '9') return true;
    // With the caret at 0, "5" can become "-5"; the check above then refuses a second minus there.
    return cp == '-' && atByte == 0;
}

bool EditableText::Insert(std::string_view utf8) {
    composition_.clear();
    compositionCursor_ = 0;
    std::size_t count = CodePointCount();
    bool changed = false;
    // Sanitize returns a new string, so the visited bytes stay valid while text_ grows.
    ForEachCodePoint(Sanitize(utf8), [&](char32_t cp, std::string_view bytes) {
        if (limit_ != 0 && count >= limit_) return;
        // A refusal skips this code point only: "1a2" as Integer content gives "12".
        if (!Accepts(cp, caret_)) return;
        text_.insert(caret_, bytes);
        caret_ += bytes.size();
        ++count;
        changed = true;
    });
    return changed;
}

void EditableText::SetText(std::string_view utf8) {
    text_.clear();
    caret_ = 0;
    Insert(utf8);
}

void EditableText::Filter() {
    // The copy is needed because SetText clears text_ before it reads its argument.
    SetText(std::string(text_));
}

void EditableText::SetContent(Content content) {
    content_ = content;
    Filter();
}

void EditableText::SetLimit(std::size_t codePoints) {
    // Lowering the limit cuts the tail: "hello" with a limit of 3 becomes "hel", caret at the end.
    limit_ = codePoints;
    Filter();
}

void EditableText::MoveLeft() {
    while (caret_ > 0) {
        --caret_;
        if (!IsContinuation(text_[caret_])) break;
    }
}

void EditableText::MoveRight() {
    while (caret_ < text_.size()) {
        ++caret_;
        if (caret_ == text_.size() || !IsContinuation(text_[caret_])) break;
    }
}

bool EditableText::Backspace() {
    if (caret_ == 0) return false;
    const std::size_t end = caret_;
    MoveLeft();
    text_.erase(caret_, end - caret_);
    return true;
}

bool EditableText::Delete() {
    if (caret_ == text_.size()) return false;
    const std::size_t start = caret_;
    MoveRight();
    text_.erase(start, caret_ - start);
    // MoveRight was used only to find the end of the code point; the caret goes back.
    caret_ = start;
    return true;
}

void EditableText::SetComposition(std::string_view utf8, int cursor) {
    composition_ = Sanitize(utf8);
    const int length = static_cast<int>(CountCodePoints(composition_));
    compositionCursor_ = std::clamp(cursor, 0, length);
}

std::string EditableText::Shown() const {
    std::string shown = text_;
    shown.insert(caret_, composition_);
    return shown;
}

// Turns the cursor from code points into bytes: with caret_ 2, a composition of C3 A9 61 and
// cursor 1, the result is 4.
std::size_t EditableText::ShownCaret() const {
    std::size_t offset = 0;
    for (int seen = 0; offset < composition_.size();) {
        if (seen == compositionCursor_) break;
        ++offset;
        while (offset < composition_.size() && IsContinuation(composition_[offset])) ++offset;
        ++seen;
    }
    return caret_ + offset;
}

}  // namespace pk
