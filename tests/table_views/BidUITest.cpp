// The bid panel: its opening block, the suggestion, the lesson's forced bid, one bid per opening,
// the time bar, and an opening cut short by the end of its match.
#include "bots/SpadeUtils.h"
#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "table_views/BidUI.h"
#include "table_views/BidUILayout.h"
#include "table_views/TableFixture.h"

namespace pk::test {
namespace {

// Holds a built bid panel over a full hand, on the human's turn in the bid step. SetUp does not
// call Open(), so a test can first set the suggestion, the lesson or the win count that the
// opening depends on.
class BidUITest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // Thirteen cards strong in spades and hearts, so that SpadeUtils::CallBetterBid has a real
        // bid to give.
        for (const char* card :
             {"sA", "sK", "sQ", "hA", "hK", "c5", "c7", "d2", "d3", "d9", "h4", "h6", "c9"})
            View(card);
        game->gameStep = Game::GameStep::Bid;
        game->currentTurn = Player::Player;
        panel = &BidUILayout::Build(*table.tablePanel, "bidUI");
    }
    // The frame run here counts towards the opening's time: a test that then runs 0.9375 seconds
    // stands one frame later than that, still short of a second.
    void Open() {
        panel->GetNode().SetActive(true);
        Frames(1);
    }
    void Wins(int count) { PersistenceData::SetInt("GameWin.Round3", count); }

    BidUI* panel = nullptr;
};

TEST_F(BidUITest, TheSuggestionIsChosenOneFrameAfterTheOpeningSecond) {
    GameData::Instance().SetSuggestBid(true);
    const int suggestion = SpadeUtils::CallBetterBid(Player::Player);
    // Minus one means no choice and slot 0 holds no toggle, so a suggestion below 1 would make the
    // checks below meaningless.
    ASSERT_GE(suggestion, 1);
    Open();
    EXPECT_TRUE(panel->Blocking());
    RunSeconds(0.9375f);
    EXPECT_TRUE(panel->Blocking()) << "touches stay blocked for the first second";
    EXPECT_EQ(panel->selectedBid, -1);
    // Brings the time to 1.0625 seconds plus the opening frame, just past the block.
    RunSeconds(0.125f);
    EXPECT_FALSE(panel->Blocking());
    EXPECT_EQ(panel->selectedBid, suggestion);
    EXPECT_TRUE(panel->IsChosen(suggestion));
    EXPECT_TRUE(panel->confirm->Interactable());
}

TEST_F(BidUITest, WithoutTheSuggestionNothingIsChosenButTheBlockStillLastsASecond) {
    GameData::Instance().SetSuggestBid(false);
    Open();
    RunSeconds(0.9375f);
    EXPECT_TRUE(panel->Blocking());
    RunSeconds(0.125f);
    EXPECT_FALSE(panel->Blocking());
    EXPECT_EQ(panel->selectedBid, -1);
    EXPECT_FALSE(panel->confirm->Interactable());
    panel->scores[9]->Press();
    EXPECT_TRUE(panel->IsChosen(9));
    EXPECT_TRUE(panel->confirm->Interactable());
}

TEST_F(BidUITest, EveryBidFromOneToThirteenIsOffered) {
    // The toggles are indexed by the bid itself, scores[9] being the nine, which leaves slot 0
    // empty.
    ASSERT_EQ(panel->scores.size(), 14u);
    EXPECT_FALSE(panel->scores[0]);
    GameData::Instance().SetSuggestBid(false);
    Open();
    RunSeconds(1.1f);
    for (int bid = 1; bid <= 13; ++bid) {
        panel->scores[bid]->Press();
        EXPECT_EQ(panel->selectedBid, bid);
        EXPECT_TRUE(panel->IsChosen(bid));
        // Looks at some other toggle: 2 while bidding 1, otherwise 1. At bid 2 that is the one
        // pressed just before, so a new choice is seen to clear the old.
        EXPECT_FALSE(panel->IsChosen(bid == 1 ? 2 : 1));
    }
}

TEST_F(BidUITest, ConfirmingTwiceSendsOneBid) {
    GameData::Instance().SetSuggestBid(false);
    Open();
    RunSeconds(1.1f);
    panel->scores[4]->Press();
    panel->Confirm();
    // The first confirm has already stored the bid and hidden the panel; the second must not
    // update the seat again.
    panel->Confirm();
    EXPECT_EQ(game->bidValues[3], 4);
    EXPECT_EQ(table.updatedSeats.size(), 1u);
    EXPECT_TRUE(table.idleHintStopped);
    EXPECT_FALSE(panel->GetNode().ActiveSelf());
}

TEST_F(BidUITest, AConfirmWithoutABidIsIgnoredButStopsTheIdleHint) {
    GameData::Instance().SetSuggestBid(false);
    Open();
    panel->Confirm();
    EXPECT_EQ(game->bidValues[3], -1);
    EXPECT_TRUE(table.idleHintStopped);
    EXPECT_TRUE(panel->GetNode().ActiveSelf());
}

TEST_F(BidUITest, InTheLessonEveryToggleBidsSixAndNothingIsPreselected) {
    GameData::Instance().SetSuggestBid(true);
    // The lesson outranks the suggestion switched on above, and the 2 pressed below turns into
    // tutorialScore.
    game->isTutorialDeal_2 = true;
    Open();
    RunSeconds(1.1f);
    EXPECT_EQ(panel->selectedBid, -1);
    EXPECT_EQ(table.guidance.selectBidShown, 1);
    panel->scores[2]->Press();
    EXPECT_EQ(panel->selectedBid, BidUI::tutorialScore);
    EXPECT_TRUE(panel->IsChosen(BidUI::tutorialScore));
    EXPECT_EQ(table.guidance.confirmBidShown, 1);
}

TEST_F(BidUITest, TheTimeBarRunsFromTheThirdWinAndBidsTheSuggestionAtSixtySeconds) {
    GameData::Instance().SetSuggestBid(false);
    const std::pair<int, bool> cases[] = {{2, false}, {3, true}};
    for (const auto& [wins, bar] : cases) {
        Wins(wins);
        // Both cases share one game, so the seat goes back to -1, not yet bid, before each
        // opening.
        game->bidValues[3] = -1;
        Open();
        EXPECT_EQ(panel->notOnlyHint->ActiveSelf(), bar) << wins;
        RunSeconds(2);
        panel->scores[11]->Press();
        // 2 + 58.5 seconds and the opening frame pass the sixty. The 11 was pressed but not
        // confirmed, so the bar bids the hand's suggestion instead; with two wins there is no bar
        // and the bid stays -1.
        RunSeconds(58.5f);
        EXPECT_EQ(game->bidValues[3], bar ? SpadeUtils::CallBetterBid(Player::Player) : -1) << wins;
        panel->GetNode().SetActive(false);
    }
}

TEST_F(BidUITest, ADimmedDialogStopsTheTimeBar) {
    Wins(5);
    Open();
    Time::SetTimeScale(0);
    // On real time these ninety seconds would be past the limit; at time scale 0 the bar gains
    // nothing.
    RunSeconds(90);
    EXPECT_EQ(game->bidValues[3], -1);
    Time::SetTimeScale(1);
    RunSeconds(61);
    EXPECT_NE(game->bidValues[3], -1);
}

// The opening's wait belongs to the match: once the match is over it chooses nothing, and the
// touch block is lifted all the same.
TEST_F(BidUITest, AnOpeningOutlivedByItsMatchChoosesNothingAndFreesTheTouches) {
    GameData::Instance().SetSuggestBid(true);
    Open();
    RunSeconds(0.5f);
    game->selectDealerSource.Cancel();
    RunSeconds(1);
    EXPECT_FALSE(panel->Blocking());
    EXPECT_EQ(panel->selectedBid, -1);

    // Gives the second opening a live match again, so that the lifted block below is owed to
    // hiding the panel and not to the cancelled wait.
    game->selectDealerSource = MatchCancellation();
    panel->GetNode().SetActive(false);
    Open();
    panel->GetNode().SetActive(false);
    EXPECT_FALSE(panel->Blocking()) << "hiding the panel lifts its block";
}

}  // namespace
}  // namespace pk::test
