#pragma once
// The texts of the chosen language, by key. A key the table does not hold reads as the key itself;
// a key whose entry lacks the language reads as empty.

#include <optional>
#include <string>
#include <unordered_map>

namespace pk {

class LanguageLocalLization {
  public:
    // Rebuilds the table from the language asset ({"key": {"en": "...", "de": "..."}, ...}).
    // False (and an empty table) when the text is not a JSON object.
    bool Parse(const std::string& text, const std::string& code);
    std::string operator[](const std::string& key) const;
    bool Holds(const std::string& key) const { return dic_.count(key) > 0; }
    std::size_t Size() const { return dic_.size(); }

  private:
    std::unordered_map<std::string, std::optional<std::string>> dic_;
};

}  // namespace pk
