#pragma once
// Whether to ask the player to rate the game after a won match. The history lives in the
// property file "RtStrategy.data"; the rules change it in memory and Save writes it. A player who
// rated or sent feedback is never asked again, and nobody is asked more than four times.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/data/PropertiesData.h"

namespace pk {

enum class RtDialogType { Empty = 0, HighStars = 1, NormalRt = 2 };

class RtStrategy {
  public:
    static constexpr int kMaxShows = 4;
    static constexpr int kGamesBetweenShows = 10;
    static constexpr int kStreakToShow = 3;
    static constexpr std::int64_t kQuietTicks = 2LL * 3600 * 10'000'000;

    static RtStrategy& Instance();

    // Wins in a row since the last loss or prompt; the result dialog clears it after a loss.
    int rateWinStreak = 0;

    void Restore();
    void Save();
    // The file in the current data folder; the app's context restores it at start-up and saves it
    // with its state. Reset lets the next start bind the file of its own folder.
    PersistentPropData& File();
    void Reset();
    // Asked after a won match; a prompt it answers is recorded as shown.
    RtDialogType DecideRtType();

    bool GetHasRated() const;
    void SetHasRated(bool value);
    int GetShowRtCount() const;
    void SetShowRtCount(int value);
    int GetNextShowRateGame() const;
    void SetNextShowRateGame(int value);
    // Ticks as decimal text; now when absent.
    std::string GetLastShowTime() const;
    void SetLastShowTime(const std::string& ticks);
    bool GetUserSuggested() const;
    void SetUserSuggested(bool value);

  private:
    RtStrategy();
    RtDialogType GetRateType();
    // The stored last show time; now when it is missing or not a tick count.
    std::int64_t LastShowTicks() const;
    PropertiesData& Data();
    const PropertiesData& Data() const;

    std::unique_ptr<PersistentPropData> propData_;
    PropertiesData memory_;
};

}  // namespace pk
