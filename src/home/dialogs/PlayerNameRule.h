#pragma once
// What may be stored as the player's name: shown everywhere as plain text, at most kMaxLength
// characters, not blank. Surrounding spaces and control characters are dropped.

#include <cstddef>
#include <optional>
#include <string>

namespace pk {

class PlayerNameRule {
  public:
    static constexpr std::size_t kMaxLength = 16;

    // The name to store, or none when nothing is left of it.
    static std::optional<std::string> Clean(const std::string& typed);
    // Stores a typed name and raises PlayerNameChangeEvt; a blank one is refused with a notice.
    // Answers the name now stored.
    static std::string Submit(const std::string& typed);
};

}  // namespace pk
