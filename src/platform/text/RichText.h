#pragma once
// Rich text: <color=#RRGGBB> or #RRGGBBAA (the value bare, or in single or double quotes),
// <size=N> in design units, <b> and <i>, each closed by its </tag>. A tag that is unknown, broken
// or closes nothing is shown as text. An open tag that is never closed runs to the end.
// Runs are converted to Pango markup here, with everything that is not markup escaped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace pk {

// A stretch of text of one look. The text is valid UTF-8 without tags.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;  // design units
    bool bold = false;
    bool italic = false;

    bool SameLook(const TextRun& o) const {
        return color == o.color && size == o.size && bold == o.bold && italic == o.italic;
    }
    bool operator==(const TextRun&) const = default;
};

class RichText {
  public:
    // The largest size a tag may ask for, in design units.
    static constexpr float kMaxTagSize = 400;

    // Splits the text into runs; with rich false no tags are read and every character stays.
    static std::vector<TextRun> Parse(std::string_view utf8, bool rich);
    // The characters that are drawn, tags removed.
    static std::string PlainText(const std::vector<TextRun>& runs);
    // Pango markup for the runs. Tag sizes become pixels: design units times pixelsPerUnit.
    static std::string ToMarkup(const std::vector<TextRun>& runs, float pixelsPerUnit);
    // Valid UTF-8: a broken sequence becomes U+FFFD; control characters other than tab and
    // newline are dropped.
    static std::string Sanitize(std::string_view utf8);
    static std::string EscapeMarkup(std::string_view text);
};

}  // namespace pk
