#pragma once
// The player profile: every value lives in the key-value store under its own bare key and is read
// and written there at once; nothing is cached. Writes become durable on Save.
//
// Coins owed. A feature that uses something up and pays for it only later (after an animation, a
// tap) writes what it owes with OweCoins in the same save as the thing used up, and pays with
// PayOwedCoins, which moves the amount into the balance and clears the record in one save. A record
// left over by a closed or killed game is paid at the next start, so coins are never lost and
// never paid twice.

#include <cstdint>
#include <string>

#include "foundation/EconomyProfile.h"

namespace pk {

class GameData : public EconomyProfile {
  public:
    enum class TutorialExperimentEnum { Unspecific = -2, None = -1, A = 0, B = 1 };

    static GameData& Instance();

    // The balance. A legacy int "coin_count" moves to "coin_count_long" on the first read; a stored
    // negative balance reads as its absolute value and stays negative in the store.
    std::int64_t CoinCount() const override;
    // Every write raises one CoinUpdateEvent, also when the value does not change.
    void SetCoinCount(std::int64_t value) override;

    int PlayerLevel() const override;
    void SetPlayerLevel(int value) override;
    std::int64_t PlayerExp() const override;
    void SetPlayerExp(std::int64_t value) override;
    std::int64_t PlayerExpThisLevel() const override;
    void SetPlayerExpThisLevel(std::int64_t value) override;
    std::string PlayerName() const;
    void SetPlayerName(const std::string& value);
    std::string PlayerAvatar() const;
    void SetPlayerAvatar(const std::string& value);
    bool PlayerIsRookie() const;
    void SetPlayerIsRookie(bool value);

    bool BGM() const;
    void SetBGM(bool value);
    bool SoundEffect() const;
    void SetSoundEffect(bool value);
    bool LeftHand() const;
    void SetLeftHand(bool value);
    bool SuggestBid() const;
    void SetSuggestBid(bool value);
    bool ClickToPlay() const;
    void SetClickToPlay(bool value);
    bool AutoSort() const;
    void SetAutoSort(bool value);
    bool GameChat() const;
    void SetGameChat(bool value);
    // Switched on again at every launch.
    bool CountDown() const;
    void SetCountDown(bool value);
    void SetNotification(bool value);

    int UndoItemCount() const;
    void SetUndoItemCount(int value);
    int NoteBoardCount() const;
    void SetNoteBoardCount(int value);
    TutorialExperimentEnum TutorialExperimentType() const;
    void SetTutorialExperimentType(TutorialExperimentEnum value);
    void SetRecentDifficulty(int value);

    int GameCount() const;
    void SetGameCount(int value);
    void SetWinStreak(int value);
    int LoseStreak() const;
    void SetLoseStreak(int value);
    int RoundCount() const;
    void SetRoundCount(int value);
    void SetRoundWinStreak(int value);
    int RoundLoseStreak() const;
    void SetRoundLoseStreak(int value);

    // "cardface0,cardback0,bg0": card face, card back and table background names.
    std::string gameThemeStr() const;
    int InstalledVersionCode() const;
    void SetInstalledVersionCode(int value);
    int LaunchCount() const;
    void SetLaunchCount(int value);

    // Marks now as the start of a week without ads.
    void SetAWeekNoAd();
    // The launch bookkeeping, once per start before anything reads LaunchCount.
    void Launch();
    // Flushes the store.
    void Save() override;

    // ---- coins owed
    // Adds to the record (amounts add up; the reasons are kept, joined by '+'). Save afterwards,
    // together with the writes that used up what earned the coins.
    void OweCoins(std::int64_t amount, const std::string& reason) override;
    std::int64_t OwedCoins() const override;
    std::string OwedReason() const;
    // Moves the owed coins into the balance, clears the record and saves; answers the amount paid.
    std::int64_t PayOwedCoins() override;
    // Drops the record without paying, for a payout made another way in the same save.
    void ClearOwedCoins();
    // Takes `amount` off the record (not below 0) when what it was owed for has been settled
    // another way; the rest stays owed. Save afterwards.
    void ReduceOwedCoins(std::int64_t amount);

    // In-memory flags of the post-match flow and the ad policy, false at every start (levelHasUp
    // comes with the economy's profile).
    bool NoInterAdNextTime = false;
    bool iSClickExitBtn = false;

  private:
    GameData() = default;
};

}  // namespace pk
