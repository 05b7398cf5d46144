#pragma once
// The driver's line protocol: one command a line, one line of JSON an answer.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace pk::drive {

// Splits a command line at blanks; the rest of the line after `keepRestFrom` words is one word
// (so that `type` and `set KEY text VALUE` keep their spaces).
std::vector<std::string> SplitWords(std::string_view line, std::size_t keepRestFrom = 0);

nlohmann::json Ok(nlohmann::json fields = nlohmann::json::object());
nlohmann::json Fail(std::string_view error);

bool ParseFloat(const std::string& text, double& out);
bool ParseInt(const std::string& text, long long& out);

}  // namespace pk::drive
