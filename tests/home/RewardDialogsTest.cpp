// The lobby's reward dialogs driven through their buttons: every balance to the coin, also when the
// game dies between the moment a reward is earned and the moment it lands in the balance.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "foundation/kit/KitArt.h"
#include "foundation/motion/ButtonLoops.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/CountDownUtility.h"
#include "home/DailyReward.h"
#include "home/HomeDialogFixture.h"
#include "home/LuckyWheel.h"
#include "home/PropUtils.h"
#include "home/rewards/DailyRewardDialog.h"
#include "home/rewards/FreeCoinDialog.h"
#include "home/wheel/LuckyWheelDialog.h"
#include "home/wheel/WheelItem.h"
#include "platform/ScratchFolder.h"
#include "platform/core/Clock.h"
#include "platform/core/Locale.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/DeviceBridges.h"

namespace pk {
namespace {

class RewardDialogsTest : public test::HomeDialogTest {
  protected:
    void SetUp() override {
        test::HomeDialogTest::SetUp();
        scratch_ = std::make_unique<test::ScratchFolder>();
        dir_ = scratch_->Path();
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>((dir_ / "store.db").string()));
        Clock::SetVirtualLocal(*Clock::ParseIso("2026-01-05T10:00:00"));
        FreeCoinDialog::hasShowThisReward = false;
        CountDownUtility::roundCount = 0;
        LuckyWheelDialog::Wheel().ResetRewards();
        NormalApp::isEditor = false;
        PersistenceData::Save();
    }
    void TearDown() override {
        NormalApp::isEditor = false;
        Clock::UseSystemClock();
        test::HomeDialogTest::TearDown();
        scratch_.reset();
    }
    // Drops every write since the last save, as a killed game does, and pays what it owed as the
    // next start does.
    std::int64_t KillAndRestart() {
        auto saved = std::make_unique<KeyValueStore>((dir_ / "store.db").string());
        // What the dying objects would still write goes nowhere.
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        World::Instance().Clear();
        KeyValueStore::SetMain(std::move(saved));
        return GameData::Instance().PayAllOwedCoins();
    }
    static std::int64_t Coins() { return GameData::Instance().CoinCount(); }
    // Opens the wheel and, once its intro has played, taps the spin button.
    LuckyWheelDialog* OpenAndSpin() {
        LuckyWheelDialog* dialog = Open<LuckyWheelDialog>();
        if (!dialog) return nullptr;
        RunSeconds(1.5f);
        Press(dialog->spinBtn);
        return dialog;
    }
    static void Press(const Weak<Button>& button) {
        ASSERT_TRUE(button.Get());
        ASSERT_TRUE(button->IsInteractable());
        button->onClick.Invoke();
    }

    std::unique_ptr<test::ScratchFolder> scratch_;
    std::filesystem::path dir_;
};

TEST_F(RewardDialogsTest, FreeCoinsPayTheLevelIncomeOnceAndRestartTheCountdown) {
    CountDownUtility::Init();
    FreeCoinDialog* dialog = Open<FreeCoinDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->CanReward());
    EXPECT_FLOAT_EQ(dialog->Fill(), 1);
    Press(dialog->collectBtn);
    dialog->OnCollectBtnClick();
    EXPECT_EQ(Coins(), 700) << "paid at once, before the flight";
    EXPECT_FALSE(CountDownUtility::TimeUP());
    RunSeconds(2);
    EXPECT_EQ(BaseDialog::Opened<FreeCoinDialog>(), nullptr);
    EXPECT_EQ(Coins(), 700);

    // Reopened while the countdown runs: nothing to collect, a bar that grows with the wait.
    Clock::Advance(3600);
    dialog = Open<FreeCoinDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->CanReward());
    EXPECT_NEAR(dialog->Fill(), 0.25f, 0.01f);
    dialog->OnCollectBtnClick();
    EXPECT_EQ(Coins(), 700);
}

TEST_F(RewardDialogsTest, AWatchedVideoDoublesTheFreeCoins) {
    NormalApp::isEditor = true;  // the ad policy's stand-in: a video is always watched to the end
    CountDownUtility::Init();
    FreeCoinDialog* dialog = Open<FreeCoinDialog>();
    ASSERT_NE(dialog, nullptr);
    Press(dialog->videoBtn);
    RunSeconds(2);
    EXPECT_EQ(Coins(), 900);
}

TEST_F(RewardDialogsTest, FreeCoinsCollectedJustBeforeAKillAreKeptAndCannotBeTakenAgain) {
    CountDownUtility::Init();
    PersistenceData::Save();
    FreeCoinDialog* dialog = Open<FreeCoinDialog>();
    ASSERT_NE(dialog, nullptr);
    Press(dialog->collectBtn);
    KillAndRestart();
    CountDownUtility::Read();
    EXPECT_EQ(Coins(), 700);
    EXPECT_FALSE(CountDownUtility::TimeUP());
}

// The dialog's mascot is the lobby button's: the sheep for players of the listed countries, the
// pig for the others; it hops from the moment the dialog opens, also while the coins are not ready.
TEST_F(RewardDialogsTest, TheMascotShowsTheLookOfThePlayersCountryAndHops) {
    struct Case {
        const char* locale;
        const char* shown;
    };
    CountDownUtility::Init();
    for (const bool ready : {true, false}) {
        if (!ready) CountDownUtility::AfterRewardCoin();
        for (const Case c : {Case{"en_US", "free_coins_pig.svg"}, Case{"tr_TR", "free_coins_sheep.svg"},
                             Case{"hi_IN", "free_coins_pig.svg"}, Case{"ar_SA", "free_coins_sheep.svg"}}) {
            Locale::SetCurrent(c.locale);
            FreeCoinDialog* dialog = Open<FreeCoinDialog>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->CanReward(), ready);
            VideoBtnView* mascot = dialog->pigBtnView.Get();
            ASSERT_NE(mascot, nullptr);
            const Image* look = mascot->GetNode().GetComponent<Image>();
            ASSERT_NE(look, nullptr);
            EXPECT_EQ(look->GetSprite(), KitArt::Ui(c.shown)) << c.locale;
            EXPECT_TRUE(mascot->IsLooping()) << c.locale << (ready ? ", ready" : ", waiting");
            dialog->Close();
            Frames(2);
        }
    }
    Locale::UseEnvironment();
}

TEST_F(RewardDialogsTest, ShownOnceUntilCollectedUnlessAsked) {
    CountDownUtility::Init();
    FreeCoinDialog::Build({}, 1, false);
    Frames(2);
    ASSERT_NE(BaseDialog::Opened<FreeCoinDialog>(), nullptr);
    BaseDialog::Opened<FreeCoinDialog>()->Close();
    RunSeconds(1);
    FreeCoinDialog::Build({}, 1, false);
    Frames(2);
    EXPECT_EQ(BaseDialog::Opened<FreeCoinDialog>(), nullptr) << "the lobby's own opening waits for a collect";
    FreeCoinDialog::Build({}, 1, true);
    Frames(2);
    EXPECT_NE(BaseDialog::Opened<FreeCoinDialog>(), nullptr);
}

TEST_F(RewardDialogsTest, TheBannerFitShrinksThePanelOnlyWhenTheBannerDoesNotFit) {
    EXPECT_NEAR(FreeCoinDialog::BannerFitScale(1000, 100), 1 - 2.0f * 60 / 920, 1e-5f);
    EXPECT_FLOAT_EQ(FreeCoinDialog::BannerFitScale(1200, 100), 1);
    struct Case {
        float ratio;
        int shown;
    };
    for (const Case c :
         {Case{0, 0}, Case{0.349f, 0}, Case{0.35f, 1}, Case{0.7f, 2}, Case{0.99f, 2}, Case{1, 4}})
        EXPECT_EQ(FreeCoinDialog::CoinImagesFor(c.ratio, 4), c.shown) << c.ratio;
}

// Opens the daily bonus, opens today's reward and collects it; answers the coins it showed.
class DailyWeek : public RewardDialogsTest {
  protected:
    DailyRewardDialog* OpenToday() {
        DailyRewardDialog* dialog = Open<DailyRewardDialog>();
        if (!dialog) return nullptr;
        RunSeconds(2);
        const int day = dialog->collectDayIndex();
        if (day < 0) return dialog;
        dialog->days[static_cast<std::size_t>(day)].button->onClick.Invoke();
        RunSeconds(4);

        return dialog;
    }
};

TEST_F(DailyWeek, AWeekInARowPaysEachDayOnceAndStartsAgain) {
    std::int64_t expected = 500;
    for (int day = 0; day < 7; ++day) {
        DailyRewardDialog* dialog = OpenToday();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->collectDayIndex(), day);
        Press(dialog->collect);
        dialog->NormalCollect();
        RunSeconds(3);
        expected += DailyReward::Reward(day);
        EXPECT_EQ(Coins(), expected) << "day " << day + 1;
        EXPECT_EQ(BaseDialog::Opened<DailyRewardDialog>(), nullptr);

        dialog = Open<DailyRewardDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->collectDayIndex(), -1) << "once a day";
        dialog->Dismiss();
        RunSeconds(1);
        Clock::Advance(86400);
    }
    EXPECT_EQ(expected, 500 + 150 + 300 + 450 + 600 + 800 + 1000 + 1200);
    DailyRewardDialog* dialog = Open<DailyRewardDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->collectDayIndex(), 0) << "the eighth day is day 1 again";
}

TEST_F(DailyWeek, AWatchedVideoDoublesTheDayAndASecondTapTakesNothing) {
    NormalApp::isEditor = true;
    DailyRewardDialog* dialog = OpenToday();
    ASSERT_NE(dialog, nullptr);
    Press(dialog->dbCollect);
    dialog->NormalCollect();
    dialog->DoubleCollect();
    RunSeconds(4);
    EXPECT_EQ(Coins(), 500 + 300);
}

// The doubled amounts stand on the pile and the bag while the coins fly from them.
TEST_F(DailyWeek, TheDoubledAmountsShowOnThePileAndTheBagWhileTheCoinsFly) {
    NormalApp::isEditor = true;
    DailyRewardDialog* dialog = OpenToday();
    ASSERT_NE(dialog, nullptr);
    const int pile = std::stoi(dialog->rewardCoinText->Text());
    const int bag = std::stoi(dialog->rewardBagText->Text());
    Press(dialog->dbCollect);
    RunSeconds(0.3f);
    ASSERT_TRUE(BaseDialog::Opened<DailyRewardDialog>()) << "still flying";
    for (const auto& [label, amount] :
         {std::pair{dialog->rewardCoinText.Get(), pile}, {dialog->rewardBagText.Get(), bag}}) {
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->GetNode().ActiveInHierarchy());
        EXPECT_EQ(label->Text(), std::to_string(2 * amount));
    }
}

// Five coins from the pile and five from the bag shrink to the counter's coin at take-off, bend
// along the collect curve one tenth of a second apart, and the count starts as the first lands.
TEST_F(DailyWeek, TheCoinsShrinkAtOnceAndTheCountStartsAsTheFirstLands) {
    DailyRewardDialog* dialog = OpenToday();
    ASSERT_NE(dialog, nullptr);
    CoinCountView* counter = dialog->coinNums.Get();
    ASSERT_TRUE(counter && counter->rtf && counter->coinRtf);
    auto flying = [&] {
        std::vector<Node*> copies;
        for (std::size_t i = 0; i < counter->rtf->ChildCount(); ++i)
            if (Node& child = counter->rtf->Child(i);
                child.Name() == "flyingIcon" && child.ActiveInHierarchy())
                copies.push_back(&child);
        return copies;
    };
    Press(dialog->collect);
    RunSeconds(0.15f);
    ASSERT_EQ(flying().size(), 4u) << "the first two of the pile and of the bag";
    for (Node* first : {flying()[0], flying()[1]})
        EXPECT_EQ(first->SizeDelta(), counter->coinRtf->SizeDelta()) << "the first of each has shrunk";
    RunSeconds(0.3f);
    EXPECT_EQ(counter->CoinCount(), 500) << "nothing has landed yet";
    RunSeconds(0.15f);
    EXPECT_GT(counter->CoinCount(), 500) << "the first has landed";
    RunSeconds(0.5f);
    EXPECT_TRUE(flying().empty());
    RunSeconds(3);
    EXPECT_EQ(Coins(), 500 + 150);
}

TEST_F(DailyWeek, ACollectCutShortByAKillIsPaidAtTheNextStartAndNotOfferedAgain) {
    DailyRewardDialog* dialog = OpenToday();
    ASSERT_NE(dialog, nullptr);
    Press(dialog->collect);
    Frames(3);
    EXPECT_EQ(Coins(), 500) << "paid once the coins have landed";
    EXPECT_EQ(KillAndRestart(), 150);
    EXPECT_EQ(Coins(), 650);
    DailyReward reward(GameData::Instance());
    reward.Open();
    EXPECT_EQ(reward.CurrentState(), DailyReward::State::NothingToday);
}

TEST_F(RewardDialogsTest, TwelveSpinsWinEverySectorOnceAndPayEachPrize) {
    NormalApp::isEditor = true;  // after the free spin, each spin is a watched video
    std::int64_t total = 0;
    for (int spin = 0; spin < LuckyWheel::kSegments; ++spin) {
        LuckyWheelDialog* dialog = Open<LuckyWheelDialog>();
        ASSERT_NE(dialog, nullptr);
        RunSeconds(1.5f);
        Press(dialog->spinBtn);
        Frames(2);
        EXPECT_TRUE(dialog->IsSpinning());
        const std::int64_t prize = dialog->RewardCoinCount();
        EXPECT_GT(prize, 0);
        EXPECT_EQ(GameData::Instance().OwedCoins(), prize) << "owed from the moment it is won";
        RunSeconds(6);
        Press(dialog->collectBtn);
        RunSeconds(4);
        total += prize;
        EXPECT_EQ(Coins(), 500 + total) << "spin " << spin + 1;
        EXPECT_EQ(GameData::Instance().OwedCoins(), 0);
        dialog->Dismiss();
        RunSeconds(1);
    }
    EXPECT_EQ(total, 3000 + 3 * 1000 + 3 * 500 + 2 * 200 + 3 * 100);
    EXPECT_EQ(LuckyWheelDialog::Wheel().Remaining(), LuckyWheel::kSegments) << "refilled";
    EXPECT_EQ(PersistenceData::GetInt(LuckyWheel::kSpinCountKey, 0), 12);
}

TEST_F(RewardDialogsTest, APrizeWonBeforeAKillIsPaidAtTheNextStart) {
    LuckyWheelDialog* dialog = OpenAndSpin();
    ASSERT_NE(dialog, nullptr);
    const std::int64_t prize = dialog->RewardCoinCount();
    RunSeconds(2);
    EXPECT_EQ(KillAndRestart(), prize);
    EXPECT_EQ(Coins(), 500 + prize);
    EXPECT_EQ(PropUtils::NumDailyProp(LuckyWheel::kDailyKey), 0) << "the free spin is spent";
}

TEST_F(RewardDialogsTest, ClosingTheWheelBeforeCollectingPaysThePrize) {
    LuckyWheelDialog* dialog = OpenAndSpin();
    ASSERT_NE(dialog, nullptr);
    const std::int64_t prize = dialog->RewardCoinCount();
    RunSeconds(6);
    dialog->Dismiss();
    RunSeconds(1);
    EXPECT_EQ(Coins(), 500 + prize);
    EXPECT_EQ(GameData::Instance().OwedCoins(), 0);
}

TEST_F(RewardDialogsTest, WithoutAFreeSpinOrAVideoTheWheelDoesNotTurn) {
    PersistenceData::SetLong(LuckyWheel::kDailyKey, Clock::NowTicks());
    LuckyWheelDialog* dialog = Open<LuckyWheelDialog>();
    ASSERT_NE(dialog, nullptr);
    RunSeconds(1.5f);
    EXPECT_FALSE(dialog->spinBtn->IsInteractable());
    dialog->OnButtonClick();
    EXPECT_FALSE(dialog->IsSpinning());
    EXPECT_EQ(GameData::Instance().OwedCoins(), 0);
}

// Every spin of one opening winds the face up the same short step backwards from where it stands,
// however many turns the spins before it made.
TEST_F(RewardDialogsTest, EverySpinInOneOpeningWindsUpAShortStepFromWhereTheFaceStands) {
    NormalApp::isEditor = true;  // after the free spin, each spin is a watched video
    LuckyWheelDialog* dialog = Open<LuckyWheelDialog>();
    ASSERT_NE(dialog, nullptr);
    RunSeconds(1.5f);
    for (int spin = 0; spin < 3; ++spin) {
        Press(dialog->spinBtn);
        // The turn so far, frame by frame, each step taken the short way round; its peak is the
        // wind-up, before the long turn forwards.
        float turned = 0, windUp = 0, last = dialog->FaceAngle();
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            turned += std::remainder(dialog->FaceAngle() - last, 360.0f);
            last = dialog->FaceAngle();
            windUp = std::max(windUp, turned);
        }
        EXPECT_NEAR(windUp, 30, 0.5f) << "spin " << spin + 1;
        RunSeconds(LuckyWheelDialog::kSpin + 3);
        Press(dialog->collectBtn);
        RunSeconds(4);
    }
}

// The check for a video goes on while the wheel stays open: past midnight it offers the new day's
// free spin.
TEST_F(RewardDialogsTest, TheOpenWheelKeepsCheckingAndOffersTheNextDaysFreeSpin) {
    Clock::SetVirtualLocal(*Clock::ParseIso("2026-01-05T23:59:00"));
    PersistenceData::SetLong(LuckyWheel::kDailyKey, Clock::NowTicks());
    LuckyWheelDialog* dialog = Open<LuckyWheelDialog>();
    ASSERT_NE(dialog, nullptr);
    RunSeconds(1.5f);
    EXPECT_FALSE(dialog->spinBtn->IsInteractable());
    NormalApp::isEditor = true;  // a video is loaded
    RunSeconds(LuckyWheelDialog::kAdRecheck);
    EXPECT_TRUE(dialog->spinBtn->IsInteractable());
    EXPECT_EQ(dialog->spinTxt->Text(), GameBehaviour::Language("wheel_video_spin_btn"));
    Clock::Advance(120);
    RunSeconds(LuckyWheelDialog::kAdRecheck);
    EXPECT_EQ(dialog->spinTxt->Text(), GameBehaviour::Language("wheel_free_spin"));
}

// The prize's coins fly in on bent paths of 1.5 s; from the first landing the balance counts up
// over 2 s, and the prize is paid when the last coin is home.
TEST_F(RewardDialogsTest, CollectingFliesTheCoinsInAndCountsTheBalanceUpOverTwoSeconds) {
    LuckyWheelDialog* dialog = OpenAndSpin();
    ASSERT_NE(dialog, nullptr);
    const std::int64_t prize = dialog->RewardCoinCount();
    RunSeconds(6);
    Press(dialog->collectBtn);
    CoinCountView* counter = dialog->coinNums.Get();
    ASSERT_NE(counter, nullptr);
    RunSeconds(1);
    EXPECT_EQ(counter->CoinCount(), 500) << "no coin has landed yet";
    RunSeconds(1.5f);
    EXPECT_GT(counter->CoinCount(), 500) << "half way through the count";
    EXPECT_LT(counter->CoinCount(), 500 + prize);
    EXPECT_EQ(Coins(), 500);
    RunSeconds(1.2f);
    EXPECT_EQ(Coins(), 500 + prize);
    EXPECT_EQ(GameData::Instance().OwedCoins(), 0);
}

// Finished matches take ten minutes each off the wait; the dialog floats the cut away while its
// bar runs from where it stood before the matches to where it stands now.
TEST_F(RewardDialogsTest, TheMinutesOfFinishedMatchesFloatAwayAndTheBarRunsForward) {
    CountDownUtility::Init();
    CountDownUtility::AfterRewardCoin();
    Clock::Advance(3600);
    for (int match = 0; match < 5; ++match) {
        ++CountDownUtility::roundCount;
        CountDownUtility::UpdateTime(10 * 60 * CountDownUtility::kSecond);
    }
    FreeCoinDialog* dialog = Open<FreeCoinDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->animeText->GetNode().ActiveSelf());
    EXPECT_EQ(dialog->animeText->Text(), "- 00:50:00");
    EXPECT_EQ(CountDownUtility::roundCount, 0) << "shown once";
    // 3 h 10 min long, 1 h gone: the bar stood at 10 / 190 and runs to 60 / 190.
    EXPECT_NEAR(dialog->Fill(), 10.0f / 190, 0.01f);
    RunSeconds(1.5f);
    EXPECT_NEAR(dialog->Fill(), 60.0f / 190, 0.01f);
    EXPECT_NEAR(dialog->animeText->Alpha(), 0, 0.05f);
    EXPECT_FALSE(dialog->CanReward());
}

// Wherever the face stood, the spin stops with the won sector under the pointer, blinks it, and
// marks it collected.
TEST_F(RewardDialogsTest, EachSpinStopsWithTheWonSectorUnderThePointer) {
    NormalApp::isEditor = true;
    for (int spin = 0; spin < 4; ++spin) {
        LuckyWheelDialog* dialog = Open<LuckyWheelDialog>();
        ASSERT_NE(dialog, nullptr);
        RunSeconds(1.5f);
        Press(dialog->spinBtn);
        Frames(2);
        const std::int64_t prize = dialog->RewardCoinCount();
        RunSeconds(LuckyWheelDialog::kWindUp + LuckyWheelDialog::kSpin + 0.1f);
        const float angle = dialog->FaceAngle();
        const int under = static_cast<int>(std::lround(-angle / 30)) % LuckyWheel::kSegments;
        EXPECT_NEAR(std::fmod(-angle, 30.0f), 0, 0.01f) << "a sector's middle under the pointer";
        EXPECT_LE(angle, -1080) << "three turns at least";
        const LuckyWheel::RewardItem& won =
            LuckyWheelDialog::Wheel().Rewards()[static_cast<std::size_t>(under)];
        EXPECT_EQ(won.rewardValue, prize);
        EXPECT_EQ(won.rewardWeight, 0);
        WheelItem* sector = dialog->items[static_cast<std::size_t>(under)].Get();
        ASSERT_NE(sector, nullptr);
        EXPECT_TRUE(sector->IsBlinking());
        RunSeconds(1);
        EXPECT_FALSE(sector->IsBlinking());
        EXPECT_TRUE(sector->collected->ActiveSelf());
        RunSeconds(1);
        Press(dialog->collectBtn);
        RunSeconds(4);
        dialog->Dismiss();
        RunSeconds(1);
    }
}

TEST_F(RewardDialogsTest, ASectorBlinksThreeTimesInNineTenthsOfASecond) {
    Node& node = scene->AddRoot("sector");
    WheelItem& item = node.AddComponent<WheelItem>();
    Image& overlay = node.AddChild("hit").AddComponent<Image>();
    item.hitMask.Reset(&overlay);
    Node& mark = node.AddChild("collected");
    item.collected.Reset(&mark);
    LuckyWheel wheel;
    LuckyWheel::RewardItem record = wheel.Rewards()[0];
    record.rewardWeight = 0;
    item.UpdateReward(record);
    EXPECT_TRUE(mark.ActiveSelf()) << "a won sector shows its mark";
    record.rewardWeight = 1;
    item.UpdateReward(record);
    EXPECT_FALSE(mark.ActiveSelf());

    int done = 0;
    int doneAtFrame = -1;
    int greyRuns = 0;
    int greyFrames = 0;
    bool wasGrey = false;
    item.PlayHitAnimation([&] { ++done; });
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        const bool isGrey = overlay.Tint() == WheelItem::kHitGrey;
        greyRuns += isGrey && !wasGrey;
        greyFrames += isGrey;
        wasGrey = isGrey;
        if (done && doneAtFrame < 0) doneAtFrame = frame;
    }
    EXPECT_EQ(greyRuns, 3);
    EXPECT_NEAR(greyFrames, 24, 2) << "grey for 0.2 + 0.1 + 0.1 s";
    EXPECT_EQ(done, 1);
    // 0.9 s, give or take the frame on which each of its six steps lands.
    EXPECT_GE(doneAtFrame, 54);
    EXPECT_LE(doneAtFrame, 60);
}

}  // namespace
}  // namespace pk
