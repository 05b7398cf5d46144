/*
 * Splits texts at a separator and converts between integer lists and text.
 */
#include "model/TextLists.h"

#include <fmt/format.h>

#include <charconv>

namespace pk {

std::vector<std::string> SplitText(const std::string& text, char separator, bool dropEmpty) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == separator) {
            if (!dropEmpty || !current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last piece has no separator after it, so it is added here. "1,,2" gives three pieces, or
    // two with dropEmpty.
    if (!dropEmpty || !current.empty()) parts.push_back(current);
    return parts;
}

bool ParseWholeNumber(const std::string& text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12x" is refused, though value already holds 12 by
    // then.
    return !text.empty() && ec == std::errc{} && end == text.data() + text.size();
}

// An empty text gives an empty list, not nullopt. Dropping empty pieces also lets the trailing
// separator of JoinIntList be read back.
std::optional<std::vector<int>> ParseIntList(const std::string& text, char separator) {
    std::vector<int> values;
    for (auto& piece : SplitText(text, separator, true)) {
        int value = 0;
        if (!ParseWholeNumber(piece, value)) return std::nullopt;
        values.push_back(value);
    }
    return values;
}

std::string JoinIntList(const std::vector<int>& values, char separator) {
    std::string text;
    for (int v : values) text += fmt::format("{}{}", v, separator);
    return text;
}

}  // namespace pk
