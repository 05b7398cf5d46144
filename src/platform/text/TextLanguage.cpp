/*
 * Maps a language code to its font list, shaping tag and writing direction through one constant
 * table, and holds the process-wide current code. Each query that takes a code goes through the
 * same lookup, which reads an empty code as the current language and an unknown one as English, so
 * callers need not check codes first. The current code is stored already resolved, and a counter
 * moves when it really changes. A lookup with a non-empty code does not read the current one.
 */
#include "platform/text/TextLanguage.h"

#include <array>

namespace pk {

namespace {

enum class Script { Latin, Arabic, Urdu, Devanagari, Bengali };

struct LanguageInfo {
    std::string_view code;
    std::string_view shapingTag;
    Script script;
};

constexpr std::array kLanguages = {
    LanguageInfo{"en", "en", Script::Latin},      LanguageInfo{"de", "de", Script::Latin},
    LanguageInfo{"es", "es", Script::Latin},      LanguageInfo{"fr", "fr", Script::Latin},
    LanguageInfo{"hi", "hi", Script::Devanagari}, LanguageInfo{"in", "id", Script::Latin},
    LanguageInfo{"it", "it", Script::Latin},      LanguageInfo{"pt", "pt", Script::Latin},
    LanguageInfo{"ar", "ar", Script::Arabic},     LanguageInfo{"bn", "bn", Script::Bengali},
    LanguageInfo{"ur", "ur", Script::Urdu},       LanguageInfo{"ne", "ne", Script::Devanagari},
};

// Without the language's own face named first, Pango picks whatever fontconfig ranks highest for
// the script, which for Arabic is a poor face. The tail covers other scripts in mixed text, the
// suit symbols and the Chinese of the developer panels.
const std::string kTail =
    "Lato, Noto Sans, Noto Naskh Arabic, Noto Sans Devanagari, Noto Sans Bengali, Noto Sans Symbols2, "
    "Noto Sans CJK SC";

const std::string& FamiliesFor(Script script) {
    static const std::string latin = kTail;
    static const std::string arabic = "Noto Naskh Arabic, Noto Sans Arabic, " + kTail;
    // Built from `arabic`, so it must stay below it: Nastaliq first, then both Arabic faces, then
    // the tail.
    static const std::string urdu = "Noto Nastaliq Urdu, " + arabic;
    static const std::string devanagari = "Noto Sans Devanagari, " + kTail;
    static const std::string bengali = "Noto Sans Bengali, " + kTail;
    switch (script) {
        case Script::Arabic:
            return arabic;
        case Script::Urdu:
            return urdu;
        case Script::Devanagari:
            return devanagari;
        case Script::Bengali:
            return bengali;
        case Script::Latin:
            break;
    }
    return latin;
}

std::string& CurrentCode() {
    static std::string code = "en";
    return code;
}

std::uint64_t revision = 0;

const LanguageInfo& Info(std::string_view code) {
    if (code.empty()) code = CurrentCode();
    for (const LanguageInfo& info : kLanguages)
        if (info.code == code) return info;
    // The first table entry is the fallback for unknown codes, so English must stay first.
    return kLanguages[0];
}

}  // namespace

const std::string& TextLanguage::Current() {
    return CurrentCode();
}

void TextLanguage::SetCurrent(std::string code) {
    // Resolving before the comparison keeps the counter still when nothing changes: an empty code
    // resolves to the current one, and an unknown code while "en" is current gives "en" again.
    code = std::string(Resolve(code));
    if (code == CurrentCode()) return;
    CurrentCode() = std::move(code);
    ++revision;
}

std::uint64_t TextLanguage::Revision() {
    return revision;
}

bool TextLanguage::IsRightToLeft(std::string_view code) {
    const Script script = Info(code).script;
    return script == Script::Arabic || script == Script::Urdu;
}

const std::string& TextLanguage::FontFamilies(std::string_view code) {
    return FamiliesFor(Info(code).script);
}

std::string_view TextLanguage::ShapingTag(std::string_view code) {
    return Info(code).shapingTag;
}

std::string_view TextLanguage::Resolve(std::string_view code) {
    // The view points into the table's literals, not into the argument, so it stays valid after
    // `code` is gone.
    return Info(code).code;
}

}  // namespace pk
