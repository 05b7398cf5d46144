#pragma once
// A whole match without a window: the table's side of every step, answered at once or after the
// table's own pauses on the match's scheduler. Seats 0-2 are the bots; the human's seat is played
// by the same tree and bid evaluation, as the developer hint and the timed-out bid would play it.
// Used by the tests and by anyone who wants a match run as data.

#include <functional>
#include <optional>

#include "bots/BotTable.h"
#include "model/DealerDrawTable.h"
#include "model/Game.h"
#include "model/ManualScheduler.h"
#include "model/MatchTable.h"

namespace pk {

class TablelessMatch : public MatchTable, public DealerDrawTable, public BotTable {
  public:
    // Hooks a test can set: the human's turn (bid or play) begins; a round was scored; the match ended.
    std::function<void()> onHumanTurn;
    std::function<void()> onRoundScored;
    std::function<void()> onMatchOver;
    // Entry of the draw row the human picks; none lets the 5 s time-out pick.
    std::optional<int> humanDrawPick = 0;

    TablelessMatch(Game& game, ManualScheduler& scheduler);
    ~TablelessMatch() override;

    // A match from the home screen: settings, a cleared last dealer, and the first round.
    void StartMatch(Game::NorvaneMode mode, int bet);
    // The table's answer to the model's step event.
    void OnStep(const struct GameStepChangeEvt&);
    bool MatchOver() const { return matchOver_; }
    int Redeals() const { return redeals_; }
    int EndsByNine() const { return endsByNine_; }

    // MatchTable
    bool IsShowing() const override { return true; }
    void ShowAllAvatars() override {}
    void ResetTable() override {}
    void ShowDealerToken(Player) override {}
    void DealRound() override;
    void UpdateBidScore(Player) override {}
    void SortPlayerHand(std::function<void()> done) override { done(); }
    void OpenPlayerCards(std::function<void()> done) override;
    void ShowTablePanels() override {}
    void DisableAllCards() override {}
    void RestoreTurnTimeout() override {}
    void PlaySound(const std::string&, float) override {}

    // DealerDrawTable
    void LayOutAce(int, const CardPtr&) override {}
    void TurnDown(const CardPtr&) override {}
    void Gather(const CardPtr&) override {}
    void Spread(int, const CardPtr&) override {}
    void StartPick(double seconds) override;
    void EndPick() override {}
    void RevealPlayerCard(const CardPtr&) override {}
    void RevealBotCards(const std::array<CardPtr, 4>&) override {}
    void MoveDealerToken(Player, const CardPtr&) override {}
    void ClearDrawCards(Player) override {}

    // BotTable
    bool IsActive() const override { return true; }
    void SayBid(Player, int) override {}
    void StopTurnTimer() override {}
    void FlyToTrick(Player seat, const CardPtr& card, std::function<void()> landed) override;
    void DimCard(const CardPtr&) override {}
    std::vector<std::string> Avatars(bool male) const override;
    std::string PlayerAvatar() const override { return "B1"; }

  private:
    void After(double seconds, WaitClock clock, std::function<void()> work);
    void HumanBid();
    void HumanPlay();
    void ScoreRound();

    Game& game_;
    ManualScheduler& scheduler_;
    bool matchOver_ = false;
    int redeals_ = 0;
    int endsByNine_ = 0;
};

}  // namespace pk
