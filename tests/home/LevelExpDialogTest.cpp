/*
 * Follows the experience dialog from opening to closing, with the flow's callback standing for
 * whatever comes next. The dialog lists the round's items, waits, flies an icon per item into the
 * bar, lets the bar fill, pauses and closes; the callback then runs once. The tests step through
 * these stages by time, so the waits build on one another and their order matters.
 */
#include <gtest/gtest.h>

#include "foundation/PersistenceData.h"
#include "home/ExpBar.h"
#include "home/GameExpItems.h"
#include "home/ResultFixture.h"
#include "home/result/LevelExpDialog.h"
#include "model/SpadeStatistic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk::test {
namespace {

class LevelExpDialogTest : public ResultTest {
  protected:
    // Icons that have landed may still hang under the bar while they are being destroyed, so those
    // are left out. A bar without its node counts as 0.
    static int FlyingIcons(LevelExpDialog& dialog) {
        const Node* layer = dialog.expBar->rtf.Get();
        int count = 0;
        for (std::size_t i = 0; layer && i < layer->ChildCount(); ++i)
            if (layer->Child(i).Name() == "flyingIcon" && !layer->Child(i).IsDestroying()) ++count;
        return count;
    }
};

// The last round of a three-round match with the bid made exactly, the third in a row: three items.
TEST_F(LevelExpDialogTest, TheRoundsItemsFlyIntoTheBarAndTheDialogClosesBeforeWhatFollows) {
    game->norvaneMode = Game::NorvaneMode::Round3;
    GameData::Instance().SetPlayerLevel(1);
    GameData::Instance().SetPlayerExp(0);
    Scores(2, 2, 2, 3);
    ScoreManager& scores = ScoreManager::Instance();
    // Adds the two further rounds of the three-round match, with bid and tricks equal for all four
    // seats, so that the round shown is the last.
    for (int round = 1; round < 3; ++round)
        for (Player seat : {Player::Opponent1, Player::Opponent2, Player::Opponent3, Player::Player})
            scores.AddScore(seat, SpadeScore(3, 3));
    // The streak is read from storage, so it is written there directly instead of playing three
    // matches.
    PersistenceData::SetInt(SpadeStatistic::Key("BidMetStreakKey.{}", Game::NorvaneMode::Round3), 3);
    int followed = 0;
    bool openWhenFollowed = true;
    flow.ShowExpDialog(*game, [&] {
        ++followed;
        // Looks at the moment of the call: the next screen must not open on top of this dialog.
        openWhenFollowed = BaseDialog::Opened<LevelExpDialog>() != nullptr;
    });
    Frames(2);
    LevelExpDialog* dialog = BaseDialog::Opened<LevelExpDialog>();
    ASSERT_NE(dialog, nullptr);
    // 15 for the match, 10 for the exact bid and the remaining 5 for the streak make 30.
    EXPECT_EQ(dialog->TotalExp(), 30);
    EXPECT_TRUE(dialog->itemRows[2]->ActiveSelf());
    EXPECT_FALSE(dialog->itemRows[3]->ActiveSelf());
    EXPECT_EQ(dialog->itemNameTxt[0]->Text(), GameBehaviour::Language("exp_item_match_complete"));
    EXPECT_EQ(dialog->itemScoreTxt[0]->Text(), "+15");
    EXPECT_EQ(dialog->itemNameTxt[1]->Text(), GameBehaviour::Language("exp_item_bid_exact"));
    EXPECT_EQ(dialog->itemScoreTxt[1]->Text(), "+10");
    EXPECT_EQ(dialog->itemNameTxt[2]->Text(), GameBehaviour::LanFormat("exp_item_bid_streak", 3));

    RunSeconds(LevelExpDialog::kPauseBeforeFlight + 0.1f);
    // One icon flies for each item row, and the callback must still be waiting.
    EXPECT_EQ(FlyingIcons(*dialog), 3);
    EXPECT_EQ(followed, 0);
    // The flight, the bar's fill and the pause after it.
    RunSeconds(0.75f + 0.1f);
    // Flight and fill are over by now, but the closing pause is not, so the same dialog must still
    // be open.
    EXPECT_EQ(BaseDialog::Opened<LevelExpDialog>(), dialog);
    RunSeconds(LevelExpDialog::kPauseAfterFill + 1);
    EXPECT_EQ(followed, 1);
    EXPECT_FALSE(openWhenFollowed);
    // It only shows the items: nothing is booked.
    EXPECT_EQ(GameData::Instance().PlayerExp(), 0);
}

TEST_F(LevelExpDialogTest, ClosedByHandWhatFollowsRunsOnce) {
    Scores(2, 2, 2, 3);
    game->norvaneMode = Game::NorvaneMode::Round5;
    int followed = 0;
    flow.ShowExpDialog(*game, [&] { ++followed; });
    Frames(2);
    LevelExpDialog* dialog = BaseDialog::Opened<LevelExpDialog>();
    ASSERT_NE(dialog, nullptr);
    // One round of a five-round match does not end it, so the first item names the round and not
    // the match.
    EXPECT_EQ(dialog->itemNameTxt[0]->Text(), GameBehaviour::Language("exp_item_round_complete"));
    dialog->defaultCloseBtn->onClick.Invoke();
    // Long enough for the dialog's own timed steps to come due: if closing by hand left them
    // running, the callback would be counted twice.
    RunSeconds(5);
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(BaseDialog::Opened<LevelExpDialog>(), nullptr);
}

}  // namespace
}  // namespace pk::test
