#include <gtest/gtest.h>

#include "ResultFixture.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/ExpBar.h"
#include "home/result/SettlementWidgets.h"
#include "home/rewards/FreeCoinDialog.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk::test {
namespace {

class SettlementDialogTest : public ResultTest {
  protected:
    // A won match's result screen, presented, with the ready free coins opened from it.
    FreeCoinDialog* FreeCoinsOverAWin() {
        CountDownUtility::Init();
        EXPECT_TRUE(CountDownUtility::TimeUP());
        Scores(2, 3, 4, 6);
        result = Open();
        Present(*result);
        result->freeCoinBtn->Press();
        Frames(2);
        return BaseDialog::Opened<FreeCoinDialog>();
    }
    SettlementDialog* result = nullptr;
};

// A win books the prize as owed in the same save as the experience; the balance only moves when
// the player leaves, and then by the prize exactly, once.
// The player's name is his own typing: its tags are drawn as written on his result seat.
TEST_F(SettlementDialogTest, ThePlayersNameIsDrawnAsTypedWithItsTags) {
    Scores(2, 3, 4, 6);
    GameData::Instance().SetPlayerName("<i>Ann</i>");
    SettlementDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Label& name = *dialog->playerAvatar->nameTxt.Get();
    EXPECT_EQ(name.Text(), "<i>Ann</i>");
    const float typed = name.PreferredWidth();
    name.SetText("Ann");
    EXPECT_GT(typed, 2.5f * name.PreferredWidth());
}

TEST_F(SettlementDialogTest, AWinPaysItsPrizeOnceWhenThePlayerLeaves) {
    Scores(2, 3, 4, 6);
    SettlementDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->PlayerWin());
    EXPECT_EQ(dialog->RewardCoinCount(), 260);
    EXPECT_EQ(Owed(), 260);
    EXPECT_EQ(Coins(), kStartCoins) << "nothing paid while the screen presents";
    EXPECT_EQ(dialog->rewardCoinTxt->Text(), "+260");
    EXPECT_EQ(GameData::Instance().PlayerExp(), kBet);
    Present(*dialog);
    EXPECT_EQ(dialog->rankNum[0]->GetNode().ActiveSelf(), true);
    EXPECT_TRUE(dialog->crownRtf->ActiveSelf());
    dialog->exitBtn->Press();
    dialog->continueBtn->Press();
    Frames(1);
    EXPECT_EQ(Coins(), kStartCoins + 260);
    EXPECT_EQ(Owed(), 0);
    ASSERT_TRUE(RunUntilClosed<SettlementDialog>(6));
    EXPECT_EQ(exitActions, 1);
    EXPECT_EQ(continueActions, 0) << "the first tap disabled the other ways out";
    EXPECT_EQ(Coins(), kStartCoins + 260);
}

// Killed before the payout, the next start pays the owed prize, once.
TEST_F(SettlementDialogTest, AGameKilledBeforeThePayoutPaysAtItsNextStart) {
    Scores(2, 3, 4, 6);
    ASSERT_NE(Open(), nullptr);
    Kill();
    EXPECT_EQ(Owed(), 260) << "the prize was saved as owed with the match";
    EXPECT_EQ(GameData::Instance().PayAllOwedCoins(), 260) << "as the next start pays it";
    Kill();
    EXPECT_EQ(Coins(), kStartCoins + 260);
    EXPECT_EQ(Owed(), 0);
    EXPECT_EQ(GameData::Instance().PayAllOwedCoins(), 0);
}

// Killed once the coins are flying, the payout has already been saved: nothing is owed.
TEST_F(SettlementDialogTest, AGameKilledDuringTheCoinFlightHasBeenPaid) {
    Scores(2, 3, 4, 6);
    SettlementDialog* dialog = Open();
    Present(*dialog);
    dialog->continueBtn->Press();
    Frames(1);
    Kill();
    EXPECT_EQ(Coins(), kStartCoins + 260);
    EXPECT_EQ(Owed(), 0);
    EXPECT_EQ(GameData::Instance().PayAllOwedCoins(), 0);
}

// The human is level with a bot that sorts ahead of him: that is a win, shown as place 1.
TEST_F(SettlementDialogTest, ATieOnTotalsIsAWinAtPlaceOne) {
    Scores(6, 3, 2, 6);
    ASSERT_NE(ScoreManager::Instance().PlayerRank(), 1) << "the fixture's tie sorts the bot first";
    SettlementDialog* dialog = Open();
    ASSERT_TRUE(dialog->PlayerWin());
    EXPECT_EQ(dialog->Place(), 1);
    Present(*dialog);
    EXPECT_TRUE(dialog->rankNum[0]->GetNode().ActiveSelf());
    EXPECT_FALSE(dialog->rankNum[1]->GetNode().ActiveSelf());
}

TEST_F(SettlementDialogTest, SecondPlaceLosesWithAQuarterOfThePotAndNoDouble) {
    Scores(7, 2, 1, 5);
    SettlementDialog* dialog = Open();
    EXPECT_FALSE(dialog->PlayerWin());
    EXPECT_EQ(dialog->RewardCoinCount(), 100);
    EXPECT_EQ(dialog->Place(), 2);
    Present(*dialog);
    RunSeconds(SettlementDialog::kCrownDelay + SettlementDialog::kRankSeconds + 0.1f);
    EXPECT_TRUE(dialog->loseText->ActiveSelf());
    EXPECT_FALSE(dialog->winText->ActiveSelf());
    EXPECT_FALSE(dialog->rewardVideoBtn->GetNode().ActiveSelf());
    EXPECT_FALSE(dialog->crownRtf->ActiveSelf());
    EXPECT_TRUE(dialog->rankNum[1]->GetNode().ActiveSelf());
    dialog->exitBtn->Press();
    ASSERT_TRUE(RunUntilClosed<SettlementDialog>(6));
    EXPECT_EQ(Coins(), kStartCoins + 100);
}

TEST_F(SettlementDialogTest, ThirdPlacePaysNothingAndStillLeaves) {
    Scores(7, 6, 1, 5);
    SettlementDialog* dialog = Open();
    EXPECT_EQ(dialog->RewardCoinCount(), 0);
    Present(*dialog);
    dialog->continueBtn->Press();
    ASSERT_TRUE(RunUntilClosed<SettlementDialog>(6));
    EXPECT_EQ(continueActions, 1);
    EXPECT_EQ(Coins(), kStartCoins);
}

// The double button was shown while an ad was ready; that ad is gone by the tap.
TEST_F(SettlementDialogTest, DoubleWithNoAdLeftSaysSoAndGivesTheButtonsBack) {
    Scores(2, 3, 4, 6);
    SettlementDialog* dialog = Open();
    Present(*dialog);
    dialog->OnRewardVideoBtnClick();
    Frames(1);
    EXPECT_EQ(toast->ShownText(), GameBehaviour::Language("reward_video_not_loaded"));
    EXPECT_TRUE(dialog->exitBtn->Interactable());
    EXPECT_TRUE(dialog->continueBtn->Interactable());
    EXPECT_EQ(Owed(), 260);
    EXPECT_EQ(Coins(), kStartCoins);
    dialog->continueBtn->Press();
    ASSERT_TRUE(RunUntilClosed<SettlementDialog>(6));
    EXPECT_EQ(Coins(), kStartCoins + 260);
}

// A watched video owes the second prize before the payout shows it, sets the skip flag for the
// interstitial that follows, and continues; the flag is consumed by that step.
TEST_F(SettlementDialogTest, AWatchedVideoDoublesThePrizeAndSkipsTheNextInterstitial) {
    Scores(2, 3, 4, 6);
    SettlementDialog* dialog = Open();
    Present(*dialog);
    NormalApp::isEditor = true;
    dialog->OnRewardVideoBtnClick();
    Frames(2);
    EXPECT_EQ(Coins(), kStartCoins + 520);
    EXPECT_EQ(Owed(), 0);
    EXPECT_TRUE(dialog->x2ImgRtf->ActiveSelf());
    ASSERT_TRUE(RunUntilClosed<SettlementDialog>(6));
    EXPECT_EQ(continueActions, 1);
    EXPECT_FALSE(ServiceRoles::Current().NoInterAdNextTime()) << "consumed by the step before closing";
    EXPECT_EQ(Coins(), kStartCoins + 520);
}

// The payout moves the prize alone into the balance, and the counter counts in just that; the level
// bonus stays owed by its own record for the level-up panel, which pays it next.
TEST_F(SettlementDialogTest, ALevelGainedOwesTheBonusAndThePayoutLeavesItOwed) {
    game->betRatio = static_cast<float>(NeedAt(1)) / kBet;
    Scores(2, 3, 4, 6);
    SettlementDialog* dialog = Open();
    ASSERT_TRUE(GameData::Instance().levelHasUp);
    const std::int64_t bonus = dialog->Booking()->levelBonus;
    ASSERT_GT(bonus, 0);
    EXPECT_EQ(Owed(), 260 + bonus);
    EXPECT_EQ(dialog->expBar->Level(), 1) << "the bar shows the level the match started at";
    Present(*dialog);
    dialog->exitBtn->Press();
    RunSeconds(2);
    EXPECT_EQ(Coins(), kStartCoins + 260);
    EXPECT_EQ(Owed(), bonus);
    EXPECT_EQ(dialog->coinCountView->CoinCount(), Coins());
    ASSERT_TRUE(RunUntilClosed<SettlementDialog>(6));
    EXPECT_EQ(exitActions, 1);
}

// A dialog taken away mid-presentation gives touch back and pays nothing (the record stays owed).
TEST_F(SettlementDialogTest, ADialogRemovedBeforeItsEndReleasesTouch) {
    Scores(2, 3, 4, 6);
    SettlementDialog* dialog = Open();
    ASSERT_NE(EatRaycasterEvt::SharedIfMade(), nullptr);
    EXPECT_TRUE(EatRaycasterEvt::SharedIfMade()->eat);
    dialog->GetNode().Destroy();
    Frames(2);
    EXPECT_FALSE(EatRaycasterEvt::SharedIfMade()->eat);
    EXPECT_EQ(Owed(), 260);
}

// The free coins taken on the result screen pay only themselves: the prize stays owed until the
// player leaves, and the counter then counts in the prize alone, to the balance the profile holds.
// When the free-coin dialog has gone, however it closed, the ways out come back.
TEST_F(SettlementDialogTest, FreeCoinsTakenFirstLeaveThePrizeToThePayout) {
    FreeCoinDialog* free = FreeCoinsOverAWin();
    ASSERT_NE(free, nullptr);
    SettlementDialog* dialog = result;
    EXPECT_EQ(FreeCoinDialog::showPlaceId, 2);
    EXPECT_FALSE(dialog->exitBtn->Interactable());
    free->OnCollectBtnClick();
    Frames(1);
    EXPECT_EQ(Coins(), kStartCoins + 200) << "the level income, and nothing of the prize";
    EXPECT_EQ(Owed(), 260);
    ASSERT_TRUE(RunUntilClosed<FreeCoinDialog>(4));
    Frames(1);
    EXPECT_TRUE(dialog->exitBtn->Interactable());
    EXPECT_TRUE(dialog->continueBtn->Interactable());
    EXPECT_EQ(dialog->coinCountView->CoinCount(), kStartCoins + 200);
    dialog->exitBtn->Press();
    const std::int64_t shown = LastShownWhileOpen<SettlementDialog>(*dialog->coinCountView, 6);
    EXPECT_EQ(Coins(), kStartCoins + 200 + 260);
    EXPECT_EQ(Owed(), 0);
    EXPECT_EQ(shown, Coins()) << "the prize is counted in once";
}

// Dismissed without collecting, the free-coin dialog still hands the screen back, and the coins
// stay ready for another try.
TEST_F(SettlementDialogTest, AFreeCoinDialogClosedUncollectedGivesTheButtonsBack) {
    FreeCoinDialog* free = FreeCoinsOverAWin();
    ASSERT_NE(free, nullptr);
    SettlementDialog* dialog = result;
    free->Close();
    ASSERT_TRUE(RunUntilClosed<FreeCoinDialog>(2));
    Frames(1);
    EXPECT_TRUE(dialog->exitBtn->Interactable());
    EXPECT_TRUE(dialog->continueBtn->Interactable());
    EXPECT_TRUE(dialog->freeCoinBtn->Interactable()) << "the coins are still ready";
    EXPECT_EQ(Coins(), kStartCoins);
    EXPECT_EQ(Owed(), 260);
}

// The ready free-coin offer stands clear of the stage whatever the window's shape: beside it when
// there is room, else below it.
TEST_F(SettlementDialogTest, TheFreeCoinOfferNeverCoversTheStage) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1920, 1080}, Size{1440, 1080}, Size{1280, 1024}, Size{2560, 1080}}) {
        Screen::Set(size.width, size.height);
        World::Instance().Touch();
        CountDownUtility::Init();
        ASSERT_TRUE(CountDownUtility::TimeUP());
        Scores(2, 3, 4, 6);
        SettlementDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        Present(*dialog);
        RunSeconds(SettlementDialog::kFreeCoinSlideSeconds + 0.2f);
        Node* stage = dialog->contentPanel.Get()->Find("stage");
        ASSERT_NE(stage, nullptr);
        const auto button = dialog->freeCoinBtn->GetNode().WorldCorners();
        const auto frame = stage->WorldCorners();
        const bool apart = button[2].x <= frame[0].x || button[0].x >= frame[2].x ||
                           button[2].y <= frame[0].y || button[0].y >= frame[2].y;
        EXPECT_TRUE(apart) << size.width << "x" << size.height;
        EXPECT_GE(button[0].x, 0) << size.width << "x" << size.height << ": on screen";
        EXPECT_GE(button[0].y, 0) << size.width << "x" << size.height << ": on screen";
        dialog->Dismiss();
        RunSeconds(1);
    }
    Screen::Set(1920, 1080);
}

TEST(SettlementCountUp, NeverShowsAValueAboveItsEnd) {
    using V = std::vector<std::int64_t>;
    EXPECT_EQ(SettlementDialog::CountUpValues(100, 105, 0), (V{101, 102, 103, 104, 105}));
    EXPECT_EQ(SettlementDialog::CountUpValues(0, 95, 9), (V{9, 18, 27, 36, 45, 54, 63, 72, 81, 90, 95}));
    EXPECT_EQ(SettlementDialog::CountUpValues(200, 200, 0), (V{200}));
}

}  // namespace
}  // namespace pk::test
