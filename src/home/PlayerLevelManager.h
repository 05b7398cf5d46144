#pragma once
// The player's level and experience. At the end of a match the experience is added, the level
// rises as often as the experience reaches the need of the level it is at (reaching it exactly is
// enough), one PlayerLevelUpEvt goes out per level and one PlayerExpUpdateEvt at the end. The
// curve's answers are those of PlayerLevelConfig at level - 1, widened to 64 bits.

#include <cstdint>

#include "foundation/base/ObjectDependGame.h"
#include "home/PlayerLevelConfig.h"

namespace pk {

class EconomyProfile;
class Game;

class PlayerLevelManager : public ObjectDependGame {
  public:
    // Past this level experience still gathers but no level is gained, so that no stored value,
    // however large, keeps the level loop going.
    static constexpr int kMaxLevel = 9999;

    PlayerLevelManager(const TableConfigPages& pages, EconomyProfile& profile);
    PlayerLevelManager(const TableConfigPages&& pages, EconomyProfile& profile) = delete;
    // The one owner of the player's level, over the game's table pages and the profile.
    static PlayerLevelManager& Instance();

    // Books `gainedExp`; answers the number of levels gained. Ordinary profile writes: the caller
    // saves them with whatever else the match books.
    int OnGameEnd(std::int64_t gainedExp);

    std::int64_t GetExpToLevelUp(int level) const { return config_.GetExpToLevelUP(level - 1); }
    std::int64_t GetLevelBonus(int level) const { return config_.GetLevelBonus(level - 1); }
    std::int64_t GetLevelIncome(int level) const { return config_.GetLevelIncome(level - 1); }

    // The score-difference multipliers, capped at the table's maximum multiplier.
    static int GetCoinRatio(const Game& game);
    static int GetGameExpRatio(const Game& game);
    static std::int64_t GetGameExp(const Game& game);
    static int GetGameExpBase(const Game& game);

    PlayerLevelConfig& Config() { return config_; }

  private:
    PlayerLevelConfig config_;
    EconomyProfile& profile_;
};

// The experience a finished match earns: its bet times the experience multiplier.
class GameExpInfo {
  public:
    static int Exp(const Game& game);
};

}  // namespace pk
