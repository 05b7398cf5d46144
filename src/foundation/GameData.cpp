/*
 * Maps the player profile onto the key-value store: a getter reads its key with the default of a
 * fresh profile, a setter writes it at once, and Save makes the writes durable. Two older formats,
 * the int balance and the single sum of coins owed, are taken over as they are met. Launch does
 * the bookkeeping of a start and depends on the order of its steps.
 */
#include "foundation/GameData.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "foundation/AppToolkit.h"
#include "foundation/EventBusEx.h"
#include "foundation/PersistenceData.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace pk {
namespace {

using P = PersistenceData;

// These names are the stored format: a changed one would leave the values of existing profiles
// unread.
constexpr const char* kCoinLegacy = "coin_count";
constexpr const char* kCoin = "coin_count_long";
constexpr const char* kCoinsOwedRecords = "coins_owed_records";
constexpr const char* kLegacyOwed = "coins_owed";
constexpr const char* kLegacyOwedReason = "coins_owed_reason";
constexpr const char* kFirstOpenTime = "key_first_open_app_time";
constexpr const char* kV25User = "key_v25_User";
constexpr const char* kLaunchTimePreDay = "key_launch_time_pre_day";

// The local wall clock as the date-time the store keeps (civil time, no zone).
DateTime LocalNow() {
    // Ticks since the Unix epoch, cut to whole seconds: 12.7 seconds after it gives 12.
    const std::int64_t seconds = (Clock::NowTicks() - Clock::kUnixEpochTicks) / Clock::kTicksPerSecond;
    return DateTime{std::chrono::seconds{seconds}};
}

}  // namespace

GameData& GameData::Instance() {
    static GameData instance;
    return instance;
}

std::int64_t GameData::CoinCount() const {
    // Moves the old value although the method is const. The old key has to go: left in place, it
    // would win on every read and overwrite the newer balance with the legacy amount.
    if (P::HasKey(kCoinLegacy)) {
        const int legacy = P::GetInt(kCoinLegacy, 500);
        P::SetLong(kCoin, legacy);
        P::DeleteKey(kCoinLegacy);
        return legacy;
    }
    const std::int64_t value = P::GetLong(kCoin, 500);
    if (value >= 0) return value;
    // Kept as it always read: the magnitude, through single precision, which for the lowest
    // values lies past the largest balance.
    const float magnitude = std::fabs(static_cast<float>(value));
    // -500 reads 500, but -16777217 reads 16777216, since a float holds 24 significant bits. The
    // lowest value rounds to 2^63, one past the largest int64, where the cast would be undefined.
    return magnitude >= 0x1p63f ? std::numeric_limits<std::int64_t>::max()
                                : static_cast<std::int64_t>(magnitude);
}

void GameData::SetCoinCount(std::int64_t value) {
    log::Info("Change Coin Value To {}", value);
    P::SetLong(kCoin, value);
    // Dispatched after the write, because listeners run inside this call and the event carries no
    // amount: they have to read the balance themselves.
    EventBusEx::Instance().Dispatch(CoinUpdateEvent{});
}

int GameData::PlayerLevel() const {
    return P::GetInt("player_level", 1);
}
void GameData::SetPlayerLevel(int value) {
    P::SetInt("player_level", value);
}
std::int64_t GameData::PlayerExp() const {
    return P::GetLong("player_exp", 0);
}
void GameData::SetPlayerExp(std::int64_t value) {
    P::SetLong("player_exp", value);
}
std::int64_t GameData::PlayerExpThisLevel() const {
    return P::GetLong("player_exp_this_level", 0);
}
void GameData::SetPlayerExpThisLevel(std::int64_t value) {
    P::SetLong("player_exp_this_level", value);
}
std::string GameData::PlayerName() const {
    return P::GetString("player_name", "GUEST");
}
void GameData::SetPlayerName(const std::string& value) {
    P::SetString("player_name", value);
}
std::string GameData::PlayerAvatar() const {
    return P::GetString("player_avatar", "B1");
}
void GameData::SetPlayerAvatar(const std::string& value) {
    P::SetString("player_avatar", value);
}
bool GameData::PlayerIsRookie() const {
    return P::GetBool("player_is_rookie", true);
}
void GameData::SetPlayerIsRookie(bool value) {
    P::SetBool("player_is_rookie", value);
}

// In a fresh profile left hand, click to play and auto sort are off and the other switches on. The
// setters here only store; unlike SetCoinCount they raise no event, so telling listeners is up to
// the caller.
bool GameData::BGM() const {
    return P::GetBool("bgm", true);
}
void GameData::SetBGM(bool value) {
    P::SetBool("bgm", value);
}
bool GameData::SoundEffect() const {
    return P::GetBool("sound_effect", true);
}
void GameData::SetSoundEffect(bool value) {
    P::SetBool("sound_effect", value);
}
bool GameData::LeftHand() const {
    return P::GetBool("left_hand", false);
}
void GameData::SetLeftHand(bool value) {
    P::SetBool("left_hand", value);
}
bool GameData::SuggestBid() const {
    return P::GetBool("suggest_bid", true);
}
void GameData::SetSuggestBid(bool value) {
    P::SetBool("suggest_bid", value);
}
bool GameData::ClickToPlay() const {
    return P::GetBool("click_to_play", false);
}
void GameData::SetClickToPlay(bool value) {
    P::SetBool("click_to_play", value);
}
bool GameData::AutoSort() const {
    return P::GetBool("auto_sort", false);
}
void GameData::SetAutoSort(bool value) {
    P::SetBool("auto_sort", value);
}
bool GameData::GameChat() const {
    return P::GetBool("game_chat", true);
}
void GameData::SetGameChat(bool value) {
    P::SetBool("game_chat", value);
}
bool GameData::CountDown() const {
    return P::GetBool("count_down", true);
}
void GameData::SetCountDown(bool value) {
    P::SetBool("count_down", value);
}
void GameData::SetNotification(bool value) {
    P::SetBool("notification", value);
}

// A fresh profile starts with three of each item, without anything being written.
int GameData::UndoItemCount() const {
    return P::GetInt("undo_item_count", 3);
}
void GameData::SetUndoItemCount(int value) {
    P::SetInt("undo_item_count", value);
}
int GameData::NoteBoardCount() const {
    return P::GetInt("note_board_count", 3);
}
void GameData::SetNoteBoardCount(int value) {
    P::SetInt("note_board_count", value);
}
// The default is Unspecific (-2), which keeps a profile with nothing stored apart from one stored
// as None (-1).
GameData::TutorialExperimentEnum GameData::TutorialExperimentType() const {
    return static_cast<TutorialExperimentEnum>(P::GetInt("tutorial_experiment_type", -2));
}
void GameData::SetTutorialExperimentType(TutorialExperimentEnum value) {
    P::SetInt("tutorial_experiment_type", static_cast<int>(value));
}
void GameData::SetRecentDifficulty(int value) {
    P::SetInt("recent_difficulty", value);
}

int GameData::GameCount() const {
    return P::GetInt("game_count", 0);
}
void GameData::SetGameCount(int value) {
    P::SetInt("game_count", value);
}
void GameData::SetWinStreak(int value) {
    P::SetInt("win_streak", value);
}
int GameData::LoseStreak() const {
    return P::GetInt("lose_streak", 0);
}
void GameData::SetLoseStreak(int value) {
    P::SetInt("lose_streak", value);
}
int GameData::RoundCount() const {
    return P::GetInt("round_count", 0);
}
void GameData::SetRoundCount(int value) {
    P::SetInt("round_count", value);
}
void GameData::SetRoundWinStreak(int value) {
    P::SetInt("round_win_streak", value);
}
int GameData::RoundLoseStreak() const {
    return P::GetInt("round_lose_streak", 0);
}
void GameData::SetRoundLoseStreak(int value) {
    P::SetInt("round_lose_streak", value);
}

std::string GameData::gameThemeStr() const {
    return P::GetString("game_theme", "cardface0,cardback0,bg0");
}
// The default -1 means no code recorded yet; Launch tests for it with <= 0.
int GameData::InstalledVersionCode() const {
    return P::GetInt("installed_version_code", -1);
}
void GameData::SetInstalledVersionCode(int value) {
    P::SetInt("installed_version_code", value);
}
int GameData::LaunchCount() const {
    return P::GetInt("key_launch_app_count", 0);
}
void GameData::SetLaunchCount(int value) {
    P::SetInt("key_launch_app_count", value);
}

// Stores only the starting moment; no length or end is written with it.
void GameData::SetAWeekNoAd() {
    P::SetDate("key_time_limit_no_ad_start_time", LocalNow());
}

void GameData::Launch() {
    const DateTime now = LocalNow();
    // Both values are written once, on the first launch that finds no first-open time. A profile
    // that already has one does not get the user mark here.
    if (!P::HasKey(kFirstOpenTime)) {
        P::SetDate(kFirstOpenTime, now);
        P::SetInt(kV25User, 1);
    }
    // A rolling 24 hours, not a calendar day: with a stamp from 10:00 yesterday, a launch at 09:00
    // today keeps it and one at 10:00 replaces it.
    if (!P::HasKey(kLaunchTimePreDay) || now - P::GetDate(kLaunchTimePreDay, now) >= std::chrono::hours(24))
        P::SetDate(kLaunchTimePreDay, now);
    // An install launched before the code was recorded counts as the first version.
    if (InstalledVersionCode() <= 0)
        SetInstalledVersionCode(LaunchCount() != 0 ? 1 : AppToolkit::GetVersionCode());
    // Raised only after the version check, which takes a count of 0 as a new install. Counted
    // earlier, a new install would be recorded as version 1 instead of its own code.
    SetLaunchCount(LaunchCount() + 1);
    // Overrides whatever the player stored in the last run.
    SetCountDown(true);
}

void GameData::Save() {
    P::Save();
}

// Adds the old single sum to the records without writing anything. With an empty ledger and an old
// sum of 200, the result is record 1 over 200 and a next id of 2. Until the records are stored,
// each load repeats this with the same id, so the id can be used to pay it.
OwedLedger GameData::LoadOwed() const {
    OwedLedger ledger = OwedLedger::Parse(P::GetString(kCoinsOwedRecords, ""));
    if (P::HasKey(kLegacyOwed)) {
        const std::int64_t amount = P::GetLong(kLegacyOwed, 0);
        if (amount > 0)
            ledger.records.push_back({ledger.nextId++, amount, P::GetString(kLegacyOwedReason, "")});
    }
    return ledger;
}

// Expects a ledger that came from LoadOwed, where the old sum is already a record. That is why the
// old keys are deleted on every write: kept, they would add the same coins again at the next load.
void GameData::StoreOwed(const OwedLedger& ledger) {
    P::DeleteKey(kLegacyOwed);
    P::DeleteKey(kLegacyOwedReason);
    // Removing the key also forgets the next id, so the following load starts again at 1; OweCoins
    // makes up for that within a run.
    if (ledger.records.empty())
        P::DeleteKey(kCoinsOwedRecords);
    else
        P::SetString(kCoinsOwedRecords, ledger.Text());
}

}  // namespace pk
