/*
 * Turns locale names into a language and a country and keeps one of them as the process's locale.
 * Current reads the environment on first use and then answers from the kept value, until
 * SetCurrent replaces it or UseEnvironment empties it for a fresh reading.
 */
#include "platform/core/Locale.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace pk {
namespace {

std::optional<LocaleName> current;

// Changes ASCII letters only, so the result does not depend on the C library's locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return out;
}

bool Letters(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

}  // namespace

LocaleName Locale::Parse(std::string_view value) {
    value = value.substr(0, value.find_first_of(".@"));  // drop the encoding and the modifier
    const std::size_t split = value.find_first_of("_-");
    const std::string_view language = value.substr(0, split);
    // Everything after the first separator counts as the country, so "zh_Hant_TW" leaves
    // "Hant_TW", which is not all letters and gives an empty country.
    const std::string_view country = split == std::string_view::npos ? "" : value.substr(split + 1);
    // "C.UTF-8" has already been cut to "C" here. An empty language fails Letters and is English
    // too.
    if (!Letters(language) || language == "C" || Lower(language) == "posix") return {"en", ""};
    LocaleName name{Lower(language), Letters(country) ? Upper(country) : ""};
    if (name.language == "id") name.language = "in";  // the game's code for Indonesian
    return name;
}

LocaleName Locale::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides, even if it is "C": LC_ALL=C gives English
        // whatever LANG says.
        if (value && *value) return Parse(value);
    }
    return {"en", ""};
}

const LocaleName& Locale::Current() {
    if (!current) current = FromEnvironment();
    return *current;
}

void Locale::SetCurrent(std::string_view value) {
    current = Parse(value);
}

void Locale::UseEnvironment() {
    current.reset();
}

bool Locale::IsGameLanguage(std::string_view code) {
    return std::find(kGameLanguages.begin(), kGameLanguages.end(), code) != kGameLanguages.end();
}

std::string Locale::GameLanguage() {
    const std::string& language = Current().language;
    return IsGameLanguage(language) ? language : "en";
}

}  // namespace pk
