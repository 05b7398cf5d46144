#pragma once
// The player profile: every value lives in the key-value store under its own bare key and is read
// and written there at once; nothing is cached. Writes become durable on Save.
//
// Coins owed. A feature that uses something up and pays for it only later (after an animation, a
// tap) writes a record of what it owes with OweCoins in the same save as the thing used up, and
// pays that record by its id with PayOwedCoins, which moves it into the balance and drops it in one
// save. The records left over by a closed or killed game are paid at the next start, so coins are
// never lost and never paid twice, and no payout takes another's coins with it.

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

    // In-memory flags of the post-match flow and the ad policy, false at every start (levelHasUp
    // comes with the economy's profile).
    bool NoInterAdNextTime = false;
    bool iSClickExitBtn = false;

  protected:
    // Under "coins_owed_records". A profile saved before each payout had its own record holds one
    // sum under "coins_owed" with its reasons: it reads as one more record, which the next start
    // pays, and goes with the first write of the records.
    OwedLedger LoadOwed() const override;
    void StoreOwed(const OwedLedger& ledger) override;

  private:
    GameData() = default;
};

}  // namespace pk
