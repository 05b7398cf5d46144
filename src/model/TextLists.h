#pragma once
// The comma- and semicolon-separated integer texts of the saved match.

#include <optional>
#include <string>
#include <vector>

namespace pk {

std::vector<std::string> SplitText(const std::string& text, char separator, bool dropEmpty);
bool ParseWholeNumber(const std::string& text, int& value);
// Nullopt when a piece is not a whole number; empty pieces are dropped.
std::optional<std::vector<int>> ParseIntList(const std::string& text, char separator);
// Each value followed by the separator: "1,2,3,".
std::string JoinIntList(const std::vector<int>& values, char separator);

}  // namespace pk
