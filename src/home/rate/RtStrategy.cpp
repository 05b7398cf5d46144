/*
 * Decides after a won match whether a rate prompt is due, and keeps the history behind that
 * decision. DecideRtType applies the lasting limits first, then lets GetRateType weigh matches,
 * quiet time and the win streak, and records a prompt before answering it. All stored values pass
 * through Data(), which is the property file once File() has bound it and plain memory until then.
 * Values put in memory before the binding are not copied into the file.
 */
#include "home/rate/RtStrategy.h"

#include <charconv>

#include "foundation/GameData.h"
#include "foundation/PersistentPath.h"
#include "model/SpadeStatistic.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace pk {

namespace {

constexpr const char* kFile = "RtStrategy.data";
// These strings are the names under which values are saved; changing one makes existing players'
// values read as the defaults.
constexpr const char* kRated = "user_rted";
constexpr const char* kShowCount = "show_rt_count";
constexpr const char* kNextGame = "NextShowRateGameNum_Key";
constexpr const char* kLastShow = "LastShowTime_Key";
constexpr const char* kSuggested = "user_suggested";

// Matches kept in the statistics; differs from the profile's count, which also counts abandoned
// matches and a skipped tutorial.
int RecordedMatches() {
    const SpadeStatistic& stats = SpadeStatistic::Instance();
    return stats.GameCount(Game::NorvaneMode::Round3) + stats.GameCount(Game::NorvaneMode::Round5);
}

}  // namespace

RtStrategy& RtStrategy::Instance() {
    static RtStrategy instance;
    return instance;
}

RtStrategy::RtStrategy() = default;

void RtStrategy::Restore() {
    log::Info("RtStrategy Restore ==============================================");
    // Dropping the old binding first makes File() work out the path again, so the data comes from
    // the current folder.
    Reset();
    File().Restore();
}

PersistentPropData& RtStrategy::File() {
    if (!propData_) propData_ = std::make_unique<PersistentPropData>(PersistentFile(kFile).string());
    return *propData_;
}

void RtStrategy::Reset() {
    propData_.reset();
}

void RtStrategy::Save() {
    // With no file bound there is nothing to write to, and values held in memory_ stay there.
    if (propData_) propData_->Save();
}

PropertiesData& RtStrategy::Data() {
    return propData_ ? *propData_ : memory_;
}
const PropertiesData& RtStrategy::Data() const {
    return propData_ ? *propData_ : memory_;
}

// Call it once per won match: it may advance the streak, and it counts a prompt as shown before
// any dialog opens.
RtDialogType RtStrategy::DecideRtType() {
    if (GetHasRated()) {
        log::Info("玩家评论过");
        return RtDialogType::Empty;
    }
    const int shown = GetShowRtCount();
    // Counts 0 to 3 may still prompt; the fourth prompt stores 4 and is the last. Returning here
    // also leaves the streak untouched.
    if (shown >= kMaxShows) {
        log::Info("展示超过4次");
        return RtDialogType::Empty;
    }
    const RtDialogType type = GetRateType();
    if (type == RtDialogType::Empty) return type;
    SetShowRtCount(shown + 1);
    SetNextShowRateGame(GameData::Instance().GameCount() + kGamesBetweenShows);
    SetLastShowTime(std::to_string(Clock::NowTicks()));
    rateWinStreak = 0;
    return type;
}

RtDialogType RtStrategy::GetRateType() {
    const int matches = RecordedMatches();
    const int shown = GetShowRtCount();
    // The first prompt ignores the streak and needs at least three recorded matches.
    if (shown == 0) return matches > 2 ? RtDialogType::HighStars : RtDialogType::Empty;
    // From the third prompt on, two hours (72,000,000,000 ticks) must have passed. A win inside
    // that time returns before the streak is raised.
    if (shown >= 2 && Clock::NowTicks() <= LastShowTicks() + kQuietTicks) return RtDialogType::Empty;
    ++rateWinStreak;
    // The current win is already counted, so a streak of 2 becomes 3 and is due at once.
    const bool due = rateWinStreak >= kStreakToShow || matches >= GetNextShowRateGame();
    return due ? RtDialogType::HighStars : RtDialogType::Empty;
}

std::int64_t RtStrategy::LastShowTicks() const {
    const std::string text = Data().GetString(kLastShow, "");
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be a non-negative number that fits: "12x", "-5" and an overflowing value
    // all count as shown just now, which holds the prompt back.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || ticks < 0) {
        return Clock::NowTicks();
    }
    return ticks;
}

bool RtStrategy::GetHasRated() const {
    return Data().GetBool(kRated, false);
}
void RtStrategy::SetHasRated(bool value) {
    Data().Put(kRated, value);
}
int RtStrategy::GetShowRtCount() const {
    return Data().GetInt(kShowCount, 0);
}
void RtStrategy::SetShowRtCount(int value) {
    Data().Put(kShowCount, value);
}
int RtStrategy::GetNextShowRateGame() const {
    return Data().GetInt(kNextGame, 0);
}
void RtStrategy::SetNextShowRateGame(int value) {
    Data().Put(kNextGame, value);
}
std::string RtStrategy::GetLastShowTime() const {
    return Data().GetString(kLastShow, std::to_string(Clock::NowTicks()));
}
void RtStrategy::SetLastShowTime(const std::string& ticks) {
    Data().Put(kLastShow, ticks);
}
bool RtStrategy::GetUserSuggested() const {
    return Data().GetBool(kSuggested, false);
}
void RtStrategy::SetUserSuggested(bool value) {
    Data().Put(kSuggested, value);
}

}  // namespace pk
