#pragma once
// The saved identity of a computer seat, and who keeps the three of them.

#include <optional>
#include <string>

namespace pk {

struct BotInfo {
    std::optional<std::string> botName;
    bool botMale = false;
    int botIndex = 0;
    int winStreak = 0;

    // {"botName":...,"botMale":...,"botIndex":...,"winStreak":...} without white space.
    std::string ToJson() const;
    // Fields in any order, a missing one keeps its default; nullopt for text that is no object
    // or a field of the wrong kind.
    static std::optional<BotInfo> FromJson(const std::string& text);
    bool operator==(const BotInfo&) const = default;
};

class BotRoster {
  public:
    virtual ~BotRoster() = default;
    virtual BotInfo GetBotInfo(int seat) const = 0;
    virtual void LoadBot(int seat, const BotInfo& info) = 0;
};

}  // namespace pk
