// The lobby's side of the rewards: the pointer after a declined lesson, the video button's coins,
// the way a short balance is sent to a reward, the reward buttons' countdowns, and the locked tile.
#include <gtest/gtest.h>

#include "foundation/PersistenceData.h"
#include "foundation/kit/Kit.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/CountDownUtility.h"
#include "home/DailyReward.h"
#include "home/HomeGuidance.h"
#include "home/LobbyFixture.h"
#include "home/LobbyRoles.h"
#include "home/rewards/ClockText.h"
#include "home/rewards/LobbyRewardButtons.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "services/DeviceBridges.h"

namespace pk::test {
namespace {

// Notes each call in one list, so a test can check the order of calls as well as their number.
// Only the button is real: the pointer needs a node with a place on screen.
class FakeMenu : public LobbyMenu {
  public:
    explicit FakeMenu(Node& button) : button_(&button) {}
    void ShowHomeMenu() override { calls.push_back("home"); }
    void ShowGameMenu() override { calls.push_back("game"); }
    void Hide() override { calls.push_back("hide"); }
    void AdjustSortingLayer(const std::string& layer) override { calls.push_back("layer " + layer); }
    Node* GuideButton() const override { return button_; }
    std::vector<std::string> calls;

  private:
    Node* button_;
};

// Opens nothing and notes what was asked, with the arguments written into the text.
class FakeDialogs : public LobbyDialogs {
  public:
    void OpenStatistic() override { opened.push_back("statistic"); }
    void OpenDailyReward() override { opened.push_back("daily"); }
    void OpenLuckyWheel() override { opened.push_back("wheel"); }
    void OpenFreeCoins(int place, bool anyway) override {
        // Place 1 with `anyway` set gives "free 1 anyway".
        opened.push_back("free " + std::to_string(place) + (anyway ? " anyway" : ""));
    }
    void OpenGetCoin(std::int64_t coins, std::function<void(bool)> answer) override {
        opened.push_back("get " + std::to_string(coins));
        // Kept so that the test can answer later, in the player's place. It is empty until the
        // first offer, and calling an empty std::function throws.
        getCoinAnswer = std::move(answer);
    }
    std::vector<std::string> opened;
    std::function<void(bool)> getCoinAnswer;
};

class LobbyRewardsTest : public LobbyTest {
  protected:
    void SetUp() override {
        // The clock is set and the dialogs are registered before the lobby is built, so that it
        // starts on the fixed day and finds them. The menu has to wait until after, since its
        // button needs the scene that the base SetUp makes.
        Clock::SetVirtualLocal(*Clock::ParseIso("2026-01-05T10:00:00"));
        LobbyDialogs::Register(&dialogs);
        LobbyTest::SetUp();
        Node& menuCanvas = scene->AddRoot("MenuCanvas");
        menuCanvas.AddComponent<CanvasScaler>();
        menuCanvas.AddComponent<Canvas>();
        guideButton = &Kit::Box(menuCanvas, "guideBtn", {464, 96}, anchor::TopLeft, {48, -416});
        menu = std::make_unique<FakeMenu>(*guideButton);
        LobbyMenu::Register(menu.get());
    }
    void TearDown() override {
        // Both roles point at members of this fixture and must be withdrawn before those go. The
        // editor flag and the virtual clock are global too and would leak into the next test.
        LobbyMenu::Register(nullptr);
        LobbyDialogs::Register(nullptr);
        NormalApp::isEditor = false;
        Clock::UseSystemClock();
        LobbyTest::TearDown();
    }
    FakeDialogs dialogs;
    std::unique_ptr<FakeMenu> menu;
    Node* guideButton = nullptr;
};

class PointerTest : public LobbyRewardsTest {
  public:
    // Set in the constructor because SetUp already reads it; the lesson offer is then open when
    // the test body starts.
    PointerTest() { rookie = true; }
};

TEST_F(PointerTest, ADeclinedLessonPointsAtTheMenusLessonButtonAndATapStartsTheFirstTable) {
    // No null check is made: the offer has to be open from SetUp's run.
    Opened<NewGuideDialog>()->cancelBtn.Get()->Press();
    RunSeconds(0.3f);
    // The player is at home: the menu opens in its home layout, lifted over the pointer's dimming.
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"layer Guidance", "home"}));
    HomeGuidance* guidance = home->homeGuidance.Get();
    ASSERT_NE(guidance, nullptr);
    EXPECT_FALSE(guidance->IsShowing()) << "not before the menu has slid in";
    RunSeconds(0.4f);
    ASSERT_TRUE(guidance->IsShowing());
    // World positions are compared because the spotlight and the button hang under different
    // canvases, where local positions would not match.
    const Vec3 light = guidance->spotlight->WorldPosition();
    const Vec3 target = guideButton->WorldPosition();
    EXPECT_NEAR(light.x, target.x, 0.5f);
    EXPECT_NEAR(light.y, target.y, 0.5f);
    EXPECT_EQ(guidance->guideTxt->Text(), GameBehaviour::Language("rewatch_guide"));

    Time::SetTimeScale(0);  // whatever paused game time, the first table starts with it running
    guidance->bgBtn.Get()->Press();
    Frames(2);
    EXPECT_FALSE(guidance->IsShowing());
    // The list grows over the whole test: the first two entries date from the opening, and the
    // press added "hide" and then the layer.
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"layer Guidance", "home", "hide", "layer UIAbove"}));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    ASSERT_EQ(table.started.size(), 1u);
    // This start is not read from the tiles: KnownPages has no 5-round bet of 100, its lowest
    // being 200.
    EXPECT_EQ(table.started[0].norvaneMode, Game::NorvaneMode::Round5);
    EXPECT_EQ(table.started[0].bet, 100);
    EXPECT_EQ(table.started[0].targetPoint, 200);
    EXPECT_FALSE(table.started[0].isGuideGame);
}

TEST_F(LobbyRewardsTest, TheVideoButtonPaysAHundredCoinsOnceTheVideoIsWatched) {
    // The editor flag is still off here, so no video can be had and the press ends in a toast.
    home->videoBtn.Get()->Press();
    Frames(2);
    EXPECT_EQ(GameData::Instance().CoinCount(), 500) << "no video, no coins";
    EXPECT_EQ(toast->ShownText(), GameBehaviour::Language("reward_video_not_loaded"));

    // With this flag on, the press pays without a real video.
    NormalApp::isEditor = true;
    // The cool-down has to pass again, or the second press could be swallowed.
    RunSeconds(HomeScene::kInteractionCoolDown + 0.1f);
    home->videoBtn.Get()->Press();
    Frames(3);
    EXPECT_EQ(GameData::Instance().CoinCount(), 600);
    // The coins pass from owed to balance; a rest here would mean that they were booked but not
    // yet paid in.
    EXPECT_EQ(GameData::Instance().OwedCoins(), 0);
    // Time for the counter to run up from 500 to 600, as the balance changes ahead of the display.
    RunSeconds(2);
    EXPECT_EQ(home->coinCountView->CoinCount(), 600) << "the counter ends on the new balance";
    // Presses are counted whether or not they pay, so the failed first one makes it 2.
    EXPECT_EQ(PersistenceData::GetInt("Button-Click-Homepage-Free100", 0), 2);
}

// Short of coins and without the video: the daily bonus while it waits, else the wheel while the
// free coins count down, else the free coins.
TEST_F(LobbyRewardsTest, AShortBalanceIsSentToTheRewardThatWaits) {
    // On page 0 the first column costs 100 for 3 rounds and 200 for 5, so 150 coins are short only
    // for the 5-round table.
    GameData::Instance().SetCoinCount(150);
    Tap(Grid().PickTeam(0));
    ASSERT_EQ(dialogs.opened, (std::vector<std::string>{"get 100"}));
    EXPECT_TRUE(table.started.empty());
    // Declining the offer moves on to the next reward. The store is new, so the daily bonus has
    // not been collected and comes first.
    dialogs.getCoinAnswer(false);
    EXPECT_EQ(dialogs.opened.back(), "daily");

    // Each case sets both conditions anew, so none depends on the one before. The last has the
    // countdown running and the bonus waiting, which shows that the bonus is asked about first.
    struct Case {
        bool collectedToday;
        bool countdownRuns;
        const char* opens;
    };
    for (const Case c :
         {Case{true, true, "wheel"}, Case{true, false, "free 1 anyway"}, Case{false, true, "daily"}}) {
        // The key holds a day in ticks, so one day's ticks less than today reads as collected
        // yesterday.
        PersistenceData::SetLong(DailyReward::kLastDateKey, c.collectedToday
                                                                ? Clock::TodayTicks()
                                                                : Clock::TodayTicks() - Clock::kTicksPerDay);
        if (c.countdownRuns)
            CountDownUtility::AfterRewardCoin();
        else
            KeyValueStore::Main().SetText(CountDownUtility::hourlyReward_Key, "1");
        // The branch above may have written to the store directly, and Read brings
        // CountDownUtility in line with it.
        CountDownUtility::Read();
        // Called directly, which skips the tile and the coin offer that the first part went
        // through. The list keeps growing, hence the look at its last entry.
        home->GetCoinFlow();
        EXPECT_EQ(dialogs.opened.back(), c.opens);
    }
}

TEST_F(LobbyRewardsTest, TheRewardButtonsCountDownOnceCollected) {
    FreeCoinBtnManager* free = home->freeCoinManager.Get();
    DailyRewardBtnCountDown* daily = home->dailyRewardCountDown.Get();
    ASSERT_TRUE(free && daily);
    CountDownUtility::Init();
    // The buttons take up a changed state on this call, so it is repeated after the rewards are
    // collected below.
    home->RefreshRewardButtons();
    EXPECT_TRUE(free->CanReward());
    EXPECT_FALSE(free->countDownObj->ActiveSelf());
    EXPECT_FALSE(daily->countDownObj->ActiveSelf());

    // Both rewards are now taken, but they wait differently: the free coins for four hours from
    // this moment, the daily bonus until the date changes.
    CountDownUtility::AfterRewardCoin();
    PersistenceData::SetLong(DailyReward::kLastDateKey, Clock::TodayTicks());
    home->RefreshRewardButtons();
    EXPECT_TRUE(free->countDownObj->ActiveSelf());
    // The lobby's clock stands a moment past 10:00 by now.
    EXPECT_EQ(free->countDownText->Text(), "04:00:00");
    EXPECT_TRUE(daily->countDownObj->ActiveSelf());
    // From 10:00 to midnight is 14 hours; the moment already gone leaves slightly less, and the
    // fraction of a second is dropped.
    EXPECT_EQ(daily->countDownText->Text(), "13:59:59") << "to midnight";
    // Frame by frame, each text shows its second.
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        // ASSERT rather than EXPECT, so a wrong text stops at its first frame instead of failing
        // on each one after it.
        ASSERT_EQ(daily->countDownText->Text(), ClockText(static_cast<std::int64_t>(daily->Timer())))
            << "frame " << frame;
    }
    EXPECT_EQ(daily->countDownText->Text(), "13:59:57");
    EXPECT_EQ(free->countDownText->Text(), "03:59:58");
}

TEST_F(LobbyRewardsTest, ALockedTileShowsItsLevelInPlaceOfTheBetCaption) {
    // The player is at level 1 and page 0 opens this column at level 4.
    HomeItem* locked = Grid().PickTeam(3);
    // The open tile is checked as the opposite case, so a tile that showed the same parts in both
    // states would fail.
    HomeItem* open = Grid().PickTeam(0);
    ASSERT_TRUE(locked->IsLocked());
    EXPECT_FALSE(locked->betCaption->ActiveSelf());
    EXPECT_TRUE(locked->levelTxt->GetNode().ActiveSelf());
    EXPECT_TRUE(open->betCaption->ActiveSelf());
    EXPECT_FALSE(open->levelTxt->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace pk::test
