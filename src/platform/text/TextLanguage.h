#pragma once
// The languages that texts are shaped for: their faces, their writing direction and the
// process-wide current language, which the game sets and a label may override.

#include <cstdint>
#include <string>
#include <string_view>

namespace pk {

class TextLanguage {
  public:
    // The game's language codes: en, de, es, fr, hi, in, it, pt, ar, bn, ur, ne. Others read as en.
    static const std::string& Current();
    static void SetCurrent(std::string code);
    // Counts changes of the current language, so that texts can tell when to lay out again.
    static std::uint64_t Revision();

    // `code` empty: the current language.
    static bool IsRightToLeft(std::string_view code);
    // Pango's family list for the language: its own face first, then the others as fallbacks.
    static const std::string& FontFamilies(std::string_view code);
    // The BCP 47 tag that shaping uses ("in" is written "id" there).
    static std::string_view ShapingTag(std::string_view code);
    // The code that the rest of the text system uses for `code`: a known code, or "en".
    static std::string_view Resolve(std::string_view code);
};

}  // namespace pk
