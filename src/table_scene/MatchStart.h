#pragma once
// How the table begins a match, each of its rounds, a replay at the same stake and the resume of
// the saved match. The bet taken at the start stays owed back to the player (the profile's record)
// until the match is first saved or left, so that closing the game during the draw or the deal
// loses nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/EconomyProfile.h"
#include "model/Game.h"
#include "model/MatchTable.h"

namespace pk {

class SingleGameScene;

class MatchStart : public MatchTable {
  public:
    explicit MatchStart(SingleGameScene& scene) : scene_(scene) {}

    void NewGame(Game::GameMode gameMode, Game::NorvaneMode norvaneMode, int bet, int targetPoint,
                 int unlockLevel, int maxMultiple, bool isGuideGame, bool resizeTableDirect);
    void ReplayGame();
    void LoadGame();
    // A developer's match on a preset deal, dealt by the current dealer; no bet.
    void NewTestGame(Game::NorvaneMode norvaneMode, int targetPoint, const std::array<int, 52>& cards);
    void NewGameReset();
    void BeforeNewRound();
    void NewRound();
    void AfterGameNewRound();
    void DisplayGame();
    // The match has been saved (or left): the bet is no longer owed back.
    void MatchSaved();

    // ---- what the round's flow asks of the table
    bool IsShowing() const override;
    void ShowAllAvatars() override;
    void ResetTable() override;
    void ShowDealerToken(Player dealer) override;
    void DealRound() override { AfterGameNewRound(); }
    void UpdateBidScore(Player seat) override;
    void SortPlayerHand(std::function<void()> done) override;
    void OpenPlayerCards(std::function<void()> done) override;
    void ShowTablePanels() override;
    void DisableAllCards() override;
    void RestoreTurnTimeout() override;
    void PlaySound(const std::string& clip, float volume) override;

  private:
    void ContinueNewGame(bool isGuideGame);
    void ContinueLoadGame();
    void ResumeAtFinish();
    void ResumeInRound();
    void PlaceResumedCards();
    void BindBots();
    void TakeBet();
    void UpdateAllBidScores();
    void HideTurnTimer();
    // Re-poses the table for the match, then runs `then` unless the match has ended meanwhile.
    void PoseTable(bool direct, std::function<void()> then);

    SingleGameScene& scene_;
    OwedId betOwed_ = 0;
};

}  // namespace pk
