#pragma once
// The player's record of nine counters, a JSON file in the persistent-data folder: UTF-8 with a
// byte-order mark, one compact object whose members stand in a fixed order. Only abandoned rounds
// and matches move it; the other counters are kept as they were read.

#include <filesystem>
#include <string>

namespace pk {

class Statistic {
  public:
    // The player's record, all 0 until restored; the file lies in `folder`.
    explicit Statistic(std::filesystem::path folder);

    // Reads the file when it exists. A file that is not a JSON object is set aside and reads as
    // empty; a member that is absent or not a whole number reads 0.
    void Restore();
    // Replaces the file; false when it could not be written.
    bool Save() const;

    // A round the player did not win: one more round. Not saved here.
    void AppendRound();
    // One more match; a lost one ends the win streak. Saved at once.
    void AppendGame(bool playerWin);

    std::string ToJson() const;
    std::filesystem::path Path() const { return folder_ / saveName; }

    int gameCount = 0;
    int gameWinCount = 0;
    int roundCount = 0;
    int roundWinCount = 0;
    int ginCount = 0;
    int knockCount = 0;
    int undercutCount = 0;
    int winStreak = 0;
    int bestStreak = 0;
    std::string saveName = "Tessolt_Statistic";
    bool isBot = false;

  private:
    std::filesystem::path folder_;
};

}  // namespace pk
