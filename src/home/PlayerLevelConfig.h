#pragma once
// The level curve, asked with the level index L = player level - 1:
//   need to leave L   (1.055^(L + 2) + 1.6) x bet(L), truncated;
//   bonus for L       1.005^L x bet(L), truncated, rounded down to tens;
//   income at L       200 L + 200.
// bet(L) is the bet of column ((L / 3) mod 2) x 2 + 1 of 3-round page min(L / 6, last page): the
// second table that the level's unlock index opened. The arithmetic is single precision, as the
// stored curve was tuned with it. Answers saturate at the int range and a need is never below 1,
// so that a high or damaged level cannot overflow or make the level loop spin.

#include <cstdint>
#include <string_view>
#include <vector>

namespace pk {

class TableConfigPages;

class PlayerLevelConfig {
  public:
    struct LevelRow {
        int level = 0;
        int level_up_exp = 0;
        int level_coin_bonus = 0;
        int level_income = 0;
    };

    // The pages are read at every answer and must outlive the curve.
    explicit PlayerLevelConfig(const TableConfigPages& pages) : pages_(pages) {}
    explicit PlayerLevelConfig(const TableConfigPages&& pages) = delete;

    int GetExpToLevelUP(int levelIndex) const;
    int GetLevelBonus(int levelIndex) const;
    int GetLevelIncome(int levelIndex) const;
    // The bet the curve reads for a level index; 0 when there are no pages.
    int BetOfLevel(int levelIndex) const;

    // The rows of the "Level" text asset: {"allLevelList": [{"level", ...}]}. Kept for reference;
    // no answer above reads them. An empty or malformed text keeps no rows.
    void Load(std::string_view text);
    const std::vector<LevelRow>& levelConfigList() const { return rows_; }

  private:
    const TableConfigPages& pages_;
    std::vector<LevelRow> rows_;
};

// The score-difference multiplier: below 20 gives 1, below 40 gives 2, below 60 gives 3, else 4.
class GameExpConfig {
  public:
    static int GetExpRatio(float playerScore, float opponentScore);
};

}  // namespace pk
