// The localisation table as players meet it: every key the game asks for is there, in all twelve
// languages, with the same arguments, well-formed tags and a glyph for every character in the
// faces that the game draws that language with.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/text/LanguageDecider.h"
#include "foundation/text/LanguageLocalLization.h"
#include "platform/assets/AssetFolder.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// Without an asset root the path is relative, so the tests then depend on the working directory.
fs::path AssetsDir() {
    return AssetFolder::Root().value_or(fs::path("assets"));
}

// The macro has to be defined by the build; the key scan reads the sources from this tree at run
// time.
fs::path SourceDir() {
    return fs::path(PIKORA_SOURCE_DIR) / "src";
}

// Binary mode keeps the bytes and line endings as they are on disk. A file that cannot be opened
// gives an empty string and no error, so callers check the path or the parsed result themselves.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Read on first use and kept for the whole run, so the tests share one copy and the reference
// stays valid.
const std::string& TableText() {
    static const std::string text = ReadFile(AssetsDir() / "texts" / "localization.json");
    return text;
}

// Exceptions are turned off, so bad JSON gives a discarded value, which the first table test
// asserts against. The ordered type keeps the keys in file order, and the faults are listed in
// that order too.
const nlohmann::ordered_json& Table() {
    static const nlohmann::ordered_json table = nlohmann::ordered_json::parse(TableText(), nullptr, false);
    return table;
}

// Taken from the game's own list, so a language added there is checked here without a change to
// the tests.
std::vector<std::string> Languages() {
    return {LanguageDecider::allLanguageStrList.begin(), LanguageDecider::allLanguageStrList.end()};
}

// Calls every (key, language, text) of the table.
template <typename F>
void ForEachText(F&& f) {
    for (auto entry = Table().begin(); entry != Table().end(); ++entry) {
        // Malformed entries and missing texts are passed over in silence here; the first table
        // test is the one that reports them.
        if (!entry->is_object()) continue;
        for (const std::string& code : Languages()) {
            auto text = entry->find(code);
            if (text != entry->end() && text->is_string()) f(entry.key(), code, text->get<std::string>());
        }
    }
}

// Every line starts with its own newline, so the list can follow a message directly, and an empty
// list adds nothing.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

// --- Composite format arguments ------------------------------------------------------------------

// The argument numbers of a composite format ("{0}", "{1:N0}", "{{" and "}}" are literal braces),
// or nothing when a brace is unbalanced, which would make the format fail at run time.
std::optional<std::set<int>> FormatArguments(const std::string& text) {
    // A set ignores order and repeats, so a translation may move or reuse an argument: "{1}, {0}
    // and {1}" and "{0} of {1}" both give 0 and 1.
    std::set<int> arguments;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The closing brace of an argument is consumed further down, so one met here stands
        // outside any argument and must be doubled to be valid.
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        int number = 0;
        bool digits = false;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            number = number * 10 + (text[j] - '0');
            digits = true;
            ++j;
        }
        // An argument must start with a number, so "{}" and "{x}" give nothing.
        if (!digits) return std::nullopt;
        while (j < text.size() && text[j] != '}' && text[j] != '{') ++j;
        // Reached without a closing brace when the text ends early, as in "{0", or when another
        // brace opens inside the argument, as in "{0{1}".
        if (j == text.size() || text[j] != '}') return std::nullopt;
        arguments.insert(number);
        // Leaves `i` on the closing brace, and the loop's increment steps past it. In "{0:N0}" the
        // number is 0, ":N0" is skipped, and the scan goes on after the brace.
        i = j;
    }
    return arguments;
}

// A representative value for every argument: a suit symbol and digits, as the game passes them.
std::string WithArguments(const std::string& text) {
    static const std::regex argument(R"(\{\d+(:[^}]*)?\})");
    // Turns "{0} of {1}" into "♠12 of ♠12". The replacement is written as two literals because a
    // hex escape takes every hex digit that follows: joined up, the 1 and 2 would become part of
    // the last escape.
    return std::regex_replace(text, argument,
                              "\xE2\x99\xA0"
                              "12");
}

// --- The keys that the game asks for -------------------------------------------------------------

struct KeyUse {
    std::string key;
    bool prefix = false;  // the literal is the start of keys built at run time ("guide_hint_wait" + n)
    // Both fields take part in the order, so a literal used once as a full key and once as a
    // prefix stays in the set as two entries, and both are checked.
    bool operator<(const KeyUse& o) const { return std::tie(key, prefix) < std::tie(o.key, o.prefix); }
    bool operator==(const KeyUse& o) const = default;
};

// The text keys that a source file passes to the localisation calls: `Language("k")`,
// `LanFormat("k", ...)`, `LanToast("k", ...)`, the services' `Text("k")` and `Notice("k")`,
// `Language["k"]` (the table's indexer, also through
// `GameContext::Language()`), a `LocalizeText` built or set with a key, and the literals of a
// `kTextKeys` list. A literal followed by `+` is a prefix of keys completed at run time.
std::set<KeyUse> ScanForTextKeys(const std::string& source) {
    // Group 1 is the text between the quotes, with escapes left as written, and group 2 is the
    // plus sign that marks a prefix. The patterns below are prepended to this one and must use
    // only non-capturing groups, or these two numbers would shift. The raw string needs its own
    // delimiter because the pattern itself contains a parenthesis followed by a quote.
    static const std::string literal = R"re("((?:[^"\\\n]|\\.)*)"\s*(\+)?)re";
    static const std::vector<std::regex> calls = {
        std::regex(R"(\b(?:Language|LanFormat|LanToast)\s*\(\s*)" + literal),
        // A free Text(...) or Notice(...), not a member call such as a setting's Text(key).
        std::regex(R"((?:^|[^.\w:>])(?:Text|Notice)\s*\(\s*)" + literal),
        std::regex(R"(\bLanguage\s*(?:\(\s*\))?\s*\[\s*)" + literal),
        std::regex(R"(\bLocalizeText\s*>?\s*[({]\s*)" + literal),
        std::regex(R"(\bLocalizeText\b[^;\n]*\b(?:SetText|SetKey|key\s*=)\s*\(?\s*)" + literal),
    };
    // Captures everything from the opening brace of the list to the first closing brace; the
    // literals inside are picked out in a second pass.
    static const std::regex keyList(R"(\bkTextKeys\b[^=;{]*=?\s*\{([^}]*)\})");
    static const std::regex listLiteral(R"re("((?:[^"\\\n]|\\.)*)")re");

    std::set<KeyUse> uses;
    // Regular expressions are slow; most files name none of the calls.
    static const std::vector<std::string> triggers = {"Language",  "LanFormat", "LanToast", "LocalizeText",
                                                      "kTextKeys", "Text(",     "Notice("};
    // A plain search for the trigger words decides whether the patterns run at all. A new pattern
    // therefore needs its word among the triggers, or files that use only that call are skipped.
    bool any = false;
    for (const std::string& trigger : triggers) any = any || source.find(trigger) != std::string::npos;
    if (!any) return uses;
    // Empty literals are dropped, and the set folds repeated uses of a key into one.
    for (const std::regex& call : calls)
        for (auto m = std::sregex_iterator(source.begin(), source.end(), call); m != std::sregex_iterator();
             ++m)
            if ((*m)[1].length() > 0) uses.insert({(*m)[1].str(), (*m)[2].matched});
    for (auto list = std::sregex_iterator(source.begin(), source.end(), keyList);
         list != std::sregex_iterator(); ++list) {
        // Needs to be a named copy: the regex iterators below point into it, so it has to outlive
        // the inner loop.
        const std::string body = (*list)[1].str();
        for (auto m = std::sregex_iterator(body.begin(), body.end(), listLiteral);
             m != std::sregex_iterator(); ++m)
            uses.insert({(*m)[1].str(), false});
    }
    return uses;
}

// The keys listed for screens whose code has not landed yet: one a line, '#' starts a comment.
std::set<std::string> ListedKeys(const std::string& text) {
    std::set<std::string> keys;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Cuts the comment off first; without a '#' the find gives npos and the whole line stays.
        line = line.substr(0, line.find('#'));
        const auto first = line.find_first_not_of(" \t\r");
        // Blank lines and lines holding only a comment end here, so `last` below always finds a
        // character.
        if (first == std::string::npos) continue;
        const auto last = line.find_last_not_of(" \t\r");
        // Trimming '\r' as well lets a file with Windows line endings work: "  next  # note"
        // followed by '\r' still gives "next".
        keys.insert(line.substr(first, last - first + 1));
    }
    return keys;
}

// --- Scripts --------------------------------------------------------------------------------------

std::vector<char32_t> CodePoints(const std::string& utf8) {
    // Takes the length from the lead byte, then adds six bits for each following byte. For E2 99
    // A0 the length is 3 and the mask 0x0F leaves 2; adding 0x19 gives 0x99, and adding 0x20 gives
    // 0x2660, the spade. Continuation bytes are not verified: the texts come out of the JSON
    // parser, which rejects malformed UTF-8. The bound on `i + k` stops a sequence cut short from
    // reading past the end.
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = utf8[i];
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? c : c & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

// Covers the plain alphabet and the accented letters up to U+024F. The two exceptions are the
// multiplication and division signs, which sit among the accented letters.
bool IsLatinLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// The block of the language's own script, for the languages not written in Latin letters.
std::optional<std::pair<char32_t, char32_t>> ScriptBlock(const std::string& code) {
    // Hindi and Nepali share the Devanagari block, as Arabic and Urdu share the Arabic one below.
    // A code not named here gives nothing, which exempts that language from the script test.
    if (code == "hi" || code == "ne") return std::pair<char32_t, char32_t>{0x0900, 0x097F};
    if (code == "bn") return std::pair<char32_t, char32_t>{0x0980, 0x09FF};
    if (code == "ar" || code == "ur") return std::pair<char32_t, char32_t>{0x0600, 0x06FF};
    return std::nullopt;
}

// The words that stay in Latin letters in every language: the game's name and the rules' name,
// and the rank letters printed on the cards.
std::string WithoutNames(std::string text) {
    // The word boundaries limit the rank letters to ones that stand alone: the K in "K ♠" goes,
    // the one in "King" stays and counts as Latin.
    static const std::regex names(R"(Pikora|Norvane|\b[AKQJ]\b)");
    return std::regex_replace(text, names, "");
}

// --- Tests ----------------------------------------------------------------------------------------

TEST(LocalizationTable, IsOneObjectOfKeysToATextInEachLanguage) {
    ASSERT_FALSE(Table().is_discarded()) << "not JSON: " << AssetsDir() / "texts" / "localization.json";
    ASSERT_TRUE(Table().is_object());
    const std::vector<std::string> languages = Languages();
    const std::set<std::string> known(languages.begin(), languages.end());
    // Faults are collected and shown together at the end, so one run lists every text to repair
    // instead of stopping at the first.
    std::vector<std::string> faults;
    for (auto entry = Table().begin(); entry != Table().end(); ++entry) {
        const std::string& key = entry.key();
        if (!entry->is_object()) {
            faults.push_back(key + ": not an object of texts by language");
            continue;
        }
        for (const std::string& code : languages) {
            auto text = entry->find(code);
            if (text == entry->end() || !text->is_string()) {
                faults.push_back(key + ": no " + code + " text");
                continue;
            }
            const std::string value = text->get<std::string>();
            // An empty string also ends in this branch, which is why front() and back() can be
            // called in the next one. The casts there matter because isspace is undefined for
            // negative values, and the bytes of non-Latin texts can be negative as plain chars.
            if (value.find_first_not_of(" \t\r\n\u00a0") == std::string::npos)
                faults.push_back(key + ": empty " + code + " text");
            else if (std::isspace(static_cast<unsigned char>(value.front())) ||
                     std::isspace(static_cast<unsigned char>(value.back())))
                faults.push_back(key + ": " + code + " text starts or ends with a space");
        }
        // Looks the other way round: a mistyped language code would otherwise only show up as a
        // missing text, without naming the stray member.
        for (auto member = entry->begin(); member != entry->end(); ++member)
            if (!known.count(member.key())) faults.push_back(key + ": unknown language code " + member.key());
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
    // A table with no entries yields no faults, so a lower bound on its size keeps the test from
    // passing on one that has lost most of its content.
    EXPECT_GT(Table().size(), 200u);
}

TEST(LocalizationTable, ReadsThroughTheGamesTableInEveryLanguage) {
    for (const std::string& code : Languages()) {
        // A fresh table for every language, so nothing read for the previous one can hide a
        // failure. Equal sizes show that the game's parser drops no key, and "next" serves as the
        // sample for the text itself.
        LanguageLocalLization table;
        ASSERT_TRUE(table.Parse(TableText(), code)) << code;
        EXPECT_EQ(table.Size(), Table().size()) << code;
        EXPECT_EQ(table["next"], Table().at("next").at(code).get<std::string>()) << code;
    }
}

TEST(LocalizationTable, FormatArgumentsAreTheSameInEveryLanguage) {
    std::vector<std::string> faults;
    for (auto entry = Table().begin(); entry != Table().end(); ++entry) {
        if (!entry->is_object() || !entry->contains("en")) continue;
        // When the English text is itself unbalanced there is nothing to compare with, so the
        // other languages are then checked only for their own braces.
        const auto english = FormatArguments(entry->value("en", ""));
        for (const std::string& code : Languages()) {
            if (!entry->contains(code) || !(*entry)[code].is_string()) continue;
            const auto arguments = FormatArguments((*entry)[code].get<std::string>());
            if (!arguments)
                faults.push_back(entry.key() + " (" + code + "): an unbalanced brace breaks the format");
            else if (english && *arguments != *english)
                faults.push_back(entry.key() + " (" + code + "): arguments differ from the English text");
        }
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(LocalizationTable, TagsAreWellFormed) {
    std::vector<std::string> faults;
    ForEachText([&](const std::string& key, const std::string& code, const std::string& text) {
        // The text layer shows a broken or unknown tag as text, so a '<' left over is a fault.
        const std::string plain = RichText::PlainText(RichText::Parse(text, true));
        // This also rules out a bare angle bracket as ordinary punctuation in a text.
        if (plain.find('<') != std::string::npos || plain.find('>') != std::string::npos)
            faults.push_back(key + " (" + code + "): " + plain);
    });
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(LocalizationTable, EveryCharacterHasAGlyphInTheLanguagesFaces) {
    std::vector<std::string> faults;
    ForEachText([&](const std::string& key, const std::string& code, const std::string& text) {
        TextLayout::Options options;
        options.fontPixels = 32;
        // Both weights are laid out because a glyph found in the regular style does not prove that
        // the bold one has it.
        for (const bool bold : {false, true}) {
            TextStyle style;
            style.bold = bold;
            // The arguments are filled in first, so the suit symbol and digits are checked in the
            // language's faces too and no placeholder braces are measured.
            const TextLayout layout(RichText::Parse(WithArguments(text), true), style, code, options);
            if (layout.UnknownGlyphCount() > 0) {
                faults.push_back(key + " (" + code + (bold ? ", bold" : "") +
                                 "): " + std::to_string(layout.UnknownGlyphCount()) + " missing glyph(s)");
                // One report for a text is enough; if the regular style already lacks a glyph,
                // bold is not tried.
                break;
            }
        }
    });
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

// A button holds about 14 Latin letters at its caption size; a longer caption shrinks below the
// smallest readable size or is clipped.
bool IsButtonCaption(const std::string& key) {
    static const std::set<std::string> captions = {"ok",      "cancel",     "next",
                                                   "Not_now", "dialog_yes", "dialog_no"};
    // The length check keeps the subtraction from wrapping round on short keys and leaves out a
    // key that is nothing but "_btn". For "play_btn", eight characters long, the comparison starts
    // at index 4 and matches.
    return captions.count(key) > 0 || (key.size() > 4 && key.compare(key.size() - 4, 4, "_btn") == 0);
}

// Uses one fixed size and weight for the limit and for the captions alike, so only the ratio
// between two widths has a meaning, not the pixels themselves.
float CaptionWidth(const std::string& text, const std::string& code) {
    TextStyle style;
    style.bold = true;
    TextLayout::Options options;
    options.fontPixels = 32;
    return TextLayout(RichText::Parse(WithArguments(text), true), style, code, options).Logical().width;
}

TEST(LocalizationTable, ButtonCaptionsFitAButton) {
    // The yardstick is an English caption of 14 characters plus a fifth. If it measured 200 px,
    // the limit would be 240 px. Measuring it, not writing a number down, keeps the limit in step
    // with the font.
    const float limit = 1.2f * CaptionWidth("Collect coins!", "en");
    std::vector<std::string> faults;
    ForEachText([&](const std::string& key, const std::string& code, const std::string& text) {
        if (!IsButtonCaption(key)) return;
        const float width = CaptionWidth(text, code);
        if (width > limit)
            faults.push_back(key + " (" + code + "): " + text + " is " + std::to_string(int(width)) +
                             " px, over " + std::to_string(int(limit)));
    });
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

// Catches a text left in English (or another language) in a language with a script of its own.
TEST(LocalizationTable, TextsAreWrittenInTheLanguagesScript) {
    std::vector<std::string> faults;
    ForEachText([&](const std::string& key, const std::string& code, const std::string& text) {
        const auto block = ScriptBlock(code);
        if (!block) return;
        bool latin = false, own = false;
        // Tags are removed before the letters are looked at, since their names are Latin and would
        // make every styled text a fault.
        for (char32_t c : CodePoints(WithoutNames(RichText::PlainText(RichText::Parse(text, true))))) {
            latin = latin || IsLatinLetter(c);
            own = own || (c >= block->first && c <= block->second);
        }
        // A single Latin letter is a fault even beside the language's own script. A text with
        // neither kind, such as one made of digits and signs, passes, because there is nothing in
        // it to translate.
        if (latin || !own) {
            const bool hasLetters = latin || own;
            if (hasLetters) faults.push_back(key + " (" + code + "): " + text);
        }
    });
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(LocalizationTable, HoldsEveryKeyTheGameUses) {
    const fs::path sources = SourceDir();
    // The directory iterator throws on a missing folder, so this gives a readable failure first.
    ASSERT_TRUE(fs::is_directory(sources)) << sources;
    std::set<KeyUse> uses;
    int files = 0;
    for (const auto& file : fs::recursive_directory_iterator(sources)) {
        const std::string extension = file.path().extension().string();
        if (!file.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        ++files;
        for (const KeyUse& use : ScanForTextKeys(ReadFile(file.path()))) uses.insert(use);
    }
    // A walk that finds no sources would leave almost nothing to check and could pass without
    // having tested the code.
    ASSERT_GT(files, 0) << "no sources under " << sources;

    const fs::path listed = AssetsDir() / "texts" / "keys_in_use.txt";
    ASSERT_TRUE(fs::exists(listed)) << listed;
    // Listed keys are always taken as complete ones, never as prefixes.
    for (const std::string& key : ListedKeys(ReadFile(listed))) uses.insert({key, false});
    ASSERT_FALSE(uses.empty());

    std::vector<std::string> missing;
    for (const KeyUse& use : uses) {
        if (!use.prefix) {
            if (!Table().contains(use.key)) missing.push_back(use.key);
            continue;
        }
        // The end of a prefix key is known only at run time, so one longer key that starts with it
        // is enough. "guide_hint_wait" is satisfied by "guide_hint_wait1" but not by a key equal
        // to the prefix, and gaps in a numbered series go unnoticed.
        bool found = false;
        for (auto entry = Table().begin(); entry != Table().end() && !found; ++entry)
            found = entry.key().rfind(use.key, 0) == 0 && entry.key().size() > use.key.size();
        if (!found) missing.push_back(use.key + "… (no key starts so)");
    }
    EXPECT_TRUE(missing.empty()) << "keys the game uses that the table lacks:" << Join(missing);
}

// --- Bot names ------------------------------------------------------------------------------------

// The bots draw their names from this list at every match; a seat panel shows them in Latin letters.
TEST(BotNames, HoldFortyDistinctFirstNamesOfEachGenderInLatinLetters) {
    const auto names =
        nlohmann::json::parse(ReadFile(AssetsDir() / "texts" / "bot_names.json"), nullptr, false);
    ASSERT_TRUE(names.is_object());
    // Shared by both genders, so a name that appears once in each list is also reported as a
    // duplicate.
    std::set<std::string> seen;
    std::vector<std::string> faults;
    for (const char* gender : {"male", "female"}) {
        ASSERT_TRUE(names.contains(gender) && names[gender].is_array()) << gender;
        EXPECT_GE(names[gender].size(), 40u) << gender;
        for (const auto& name : names[gender]) {
            if (!name.is_string()) {
                faults.push_back(std::string(gender) + ": a name that is not a string");
                continue;
            }
            const std::string text = name.get<std::string>();
            if (!seen.insert(text).second) faults.push_back(text + ": listed twice");
            const auto letters = CodePoints(text);
            // Counts code points, not bytes: "Zoë" is three letters although it takes four bytes.
            if (letters.empty() || letters.size() > 10)
                faults.push_back(text + ": empty or longer than 10 letters");
            // Reports once for each offending character, so a name can appear several times in the
            // list. A hyphen is allowed for double names.
            for (char32_t c : letters)
                if (!IsLatinLetter(c) && c != '-') faults.push_back(text + ": not written in Latin letters");
            const TextLayout layout(RichText::Parse(text, false), TextStyle{}, "en", TextLayout::Options{});
            if (layout.UnknownGlyphCount() > 0) faults.push_back(text + ": a letter without a glyph");
        }
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

// --- The checks' own tools --------------------------------------------------------------------------

TEST(LocalizationTableChecks, FormatArgumentsReadCompositeFormats) {
    struct Case {
        std::string text;
        std::optional<std::set<int>> arguments;
    };
    // The expected values keep two results apart: an empty set means a valid text without
    // arguments, nullopt means a format that cannot be read.
    const std::vector<Case> cases = {
        {"no arguments", std::set<int>{}},
        {"{0} of {1}", std::set<int>{0, 1}},
        {"{1}, {0} and {1}", std::set<int>{0, 1}},
        {"{0:N0} coins", std::set<int>{0}},
        {"{{0}} stays literal", std::set<int>{}},
        {"{0", std::nullopt},
        {"0}", std::nullopt},
        {"{x}", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatArguments(c.text), c.arguments) << c.text;
}

TEST(LocalizationTableChecks, ScanFindsTheKeysOfEveryKindOfCall) {
    // Two of these lines must yield nothing. In label.SetText the word Text follows another
    // letter, which the pattern for the free call refuses. In the log line a backslash stands
    // between the parenthesis and the quote, so no literal begins there.
    const std::string source = R"cpp(
        title->SetText(Language("settings_title"));
        toast = LanFormat("toast_coins_added", amount);
        LanToast("reward_video_not_loaded", 2);
        const std::string t = GameContext::Language()["ok"];
        auto s = context.Language["cancel"];
        hint = Language("guide_hint_wait" + std::to_string(index));
        node.AddComponent<LocalizeText>("menu_rules");
        LocalizeText{"menu_privacy"};
        label.SetText("not a key");
        Log("Language(\"x\") is only a log line");
        static constexpr std::array kTextKeys = {"guide_rule_2", "guide_rule_3"};
    )cpp";
    const std::set<KeyUse> expected = {
        {"settings_title", false},
        {"toast_coins_added", false},
        {"reward_video_not_loaded", false},
        {"ok", false},
        {"cancel", false},
        {"guide_hint_wait", true},
        {"menu_rules", false},
        {"menu_privacy", false},
        {"guide_rule_2", false},
        {"guide_rule_3", false},
    };
    // Comparing whole sets catches a key picked up by mistake as well as one that was missed.
    EXPECT_EQ(ScanForTextKeys(source), expected);
}

TEST(LocalizationTableChecks, ListedKeysSkipCommentsAndBlankLines) {
    EXPECT_EQ(ListedKeys("# screens to come\nok\n\n  next  # the lesson's button\r\n#cancel\n"),
              (std::set<std::string>{"ok", "next"}));
}

TEST(LocalizationTableChecks, GlyphCheckSeesAMissingGlyph) {
    // A private-use character has no face at all; the check must count it.
    const TextLayout layout(RichText::Parse("Bid \xEE\x80\x80", true), TextStyle{}, "en",
                            TextLayout::Options{});
    // The glyph test expects a count of zero, so it proves something only if the count can rise.
    // This shows that it does.
    EXPECT_GT(layout.UnknownGlyphCount(), 0);
}

}  // namespace
}  // namespace pk
