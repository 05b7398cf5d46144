#pragma once
// The three computer seats. In the bid step a bot waits 0.3 s and bids with the hand evaluation;
// in the play step it waits 0.3 s, ticks the tree once and plays the card the tree handed back.
// Its waits belong to the match, so a bot never acts in the next match.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/BotInfo.h"
#include "model/Card.h"

namespace pk {

class BotTable;
class Game;

class Bot {
  public:
    static constexpr double BOT_INTERVAL = 0.3;
    static constexpr std::array<int, 3> guideBid{1, 3, 3};
    static std::array<Bot, 3>& Instance();
    static inline std::vector<std::string> BOT_NAME_MALE;
    static inline std::vector<std::string> BOT_NAME_FEMALE;
    static inline BotTable* table = nullptr;

    // Appends the names of the bot-name text ({"male": [...], "female": [...]}); false when broken.
    static bool SetBotName(const std::string& jsonText);
    // A match the human won ends every bot's win streak; one that a bot tops adds to its own.
    static void BookMatchEnd(std::array<Bot, 3>& bots, bool humanWon, Player first);

    void RandomBot();
    void ChangeName();
    void LoadBot(const BotInfo& info);
    void NewGame(Game& game) { game_ = &game; }
    void NewRound();
    void DecideBid(std::function<void(int)> onFinished = nullptr);
    void DecidePlay();
    // Plays the card the tree chose (no legality check; DecidePlay made sure of it).
    void PlayCardAsync(CardPtr card);

    int index = 0;
    std::string botName;
    int avatarIndex = 0;
    bool male = false;
    std::string botAvatar;
    BotInfo botInfo;

  private:
    Game& TheGame() const;
    // A name of the seat's gender that none of `taken` has, unless the list holds no other.
    std::string DrawName(const std::vector<std::string>& taken) const;
    void Land(const CardPtr& card, const CardPtr& previousBest);
    void PlayChosen(CardList handedBack);
    int routine_ = 0;  // raised at every start, so that a restarted wait drops the older one
    Game* game_ = nullptr;
};

// The three bots as the saved match sees them.
class BotSeats : public BotRoster {
  public:
    BotInfo GetBotInfo(int seat) const override { return Bot::Instance()[seat].botInfo; }
    void LoadBot(int seat, const BotInfo& info) override { Bot::Instance()[seat].LoadBot(info); }
};

}  // namespace pk
