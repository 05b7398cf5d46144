/*
 * Turns a command line into words and numbers, and wraps results as JSON objects whose `ok` field
 * tells success from failure. Nothing here keeps state.
 */
#include "app/drive/DriverProtocol.h"

#include <charconv>
#include <cstdlib>

namespace pk::drive {

// With `keepRestFrom` 1, "type two big words" gives "type" and "two big words"; 0 turns this off
// and every blank splits.
std::vector<std::string> SplitWords(std::string_view line, std::size_t keepRestFrom) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        if (at >= line.size()) break;
        if (keepRestFrom && words.size() == keepRestFrom) {
            std::string_view rest = line.substr(at);
            while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n')) rest.remove_suffix(1);
            words.emplace_back(rest);
            break;
        }
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
               line[end] != '\n')
            ++end;
        words.emplace_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

nlohmann::json Ok(nlohmann::json fields) {
    nlohmann::json answer = {{"ok", true}};
    // Copied after `ok` is set, so a field of that name would replace it.
    for (auto it = fields.begin(); it != fields.end(); ++it) answer[it.key()] = *it;
    return answer;
}

nlohmann::json Fail(std::string_view error) {
    return {{"ok", false}, {"error", error}};
}

bool ParseFloat(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // "1.5" passes, while "1.5s" stops short of the end and is refused, as is an empty word.
    return !text.empty() && end == text.c_str() + text.size();
}

bool ParseInt(const std::string& text, long long& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // Refuses "12x" and values beyond `long long`.
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

}  // namespace pk::drive
