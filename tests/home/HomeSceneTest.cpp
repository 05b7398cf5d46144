/*
 * Drives the lobby through its tiles, page buttons, swipes and back key, and checks what reaches
 * the table, the coin balance, the toast and the dialogs. The table is a recorder: a start lands
 * in `started`, a resume raises `loaded`, and `showing` tells whether it has taken over from the
 * lobby. Derived fixtures choose the player's state in their constructors, which gtest runs before
 * SetUp. Nothing moves until a test advances time with Frames or RunSeconds, so each wait has to
 * outlast the slide, cool-down or ad it covers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/AnalyticsSink.h"
#include "foundation/PersistenceData.h"
#include "foundation/motion/ButtonLoops.h"
#include "home/CountDownUtility.h"
#include "home/GameModeControl.h"
#include "home/LobbyFixture.h"
#include "home/dialogs/MessageDialog.h"
#include "home/rewards/LobbyRewardButtons.h"
#include "platform/core/Locale.h"
#include "platform/scene/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "services/AdManager.h"
#include "services/AdStrategy.h"
#include "services/DummyConfigUtilityClient.h"
#include "services/RewardedInterstitialAdManager.h"
#include "services/ServiceRoles.h"

namespace pk::test {
namespace {

// ---- locks

struct LockCase {
    int level;
    std::array<bool, 4> locked;  // columns 0..3 of page 0
};

class LockByLevelTest : public LobbyTest, public testing::WithParamInterface<LockCase> {
  public:
    // gtest makes the parameter available before it constructs the fixture, so the level is
    // already chosen when SetUp runs.
    LockByLevelTest() { level = GetParam().level; }
};

// Both rows must agree in each column, and a locked tile must also refuse presses, so the lock is
// more than a picture.
TEST_P(LockByLevelTest, TilesOpenFromTheirLevelOn) {
    for (int column = 0; column < 4; ++column)
        for (HomeItem* item : {Grid().Pick(column), Grid().PickTeam(column)}) {
            const bool locked = GetParam().locked[static_cast<std::size_t>(column)];
            EXPECT_EQ(item->IsLocked(), locked) << "column " << column;
            EXPECT_EQ(item->btn.Get()->Interactable(), !locked) << "column " << column;
        }
}

// Levels 3 and 4 stand on either side of the step: at 3 the columns 2 and 3 are still locked, at 4
// the whole page is open.
INSTANTIATE_TEST_SUITE_P(Levels, LockByLevelTest,
                         testing::Values(LockCase{1, {false, false, true, true}},
                                         LockCase{3, {false, false, true, true}},
                                         LockCase{4, {false, false, false, false}}));

TEST_F(LobbyTest, ALockedTileStartsNothing) {
    Tap(Grid().PickTeam(3));
    EXPECT_TRUE(table.started.empty());
}

// ---- rows and pages

TEST_F(LobbyTest, TheToggleSlidesTheOtherRowIn) {
    // The lobby comes up with the five-round row in view; its first tile costs 200.
    EXPECT_FALSE(Grid().CurButtonR3());
    EXPECT_EQ(Grid().InView(0)->bet, 200);
    home->gameModeControl.Get()->soloToggle.Get()->Press();
    Frames(1);
    EXPECT_TRUE(home->gameModeControl.Get()->switching);
    // A page turn waits for the rows.
    home->NextPageSwitch();
    // The page must still be 0 here: a turn during the slide would move tiles that the row switch
    // is also moving.
    EXPECT_EQ(home->currentPage, 0);
    // The columns start one delay apart, so the fourth ends three delays after the first; the
    // extra 0.1 s is margin.
    RunSeconds(ButtonGrid::kSwitchSeconds + 3 * ButtonGrid::kColumnDelay + 0.1f);
    EXPECT_FALSE(home->gameModeControl.Get()->switching);
    EXPECT_TRUE(Grid().CurButtonR3());
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(Grid().InView(column)->norvaneMode, Game::NorvaneMode::Round3);
        // The rows have traded places completely: the row in view sits in slot 0, the other in
        // slot 1 at full scale, ready to slide back in.
        EXPECT_EQ(Grid().InView(column)->GetNode().AnchoredPosition(), Grid().SlotPosition(column, 0));
        EXPECT_EQ(Grid().Waiting(column)->GetNode().AnchoredPosition(), Grid().SlotPosition(column, 1));
        EXPECT_FLOAT_EQ(Grid().Waiting(column)->GetNode().LocalScale().x, 1);
    }
}

TEST_F(LobbyTest, ASecondSwitchReplacesTheFirst) {
    int finished = 0;
    // The two callbacks add different amounts so that the total tells which ran: 10 means the
    // second alone, while 1 or 11 would mean the replaced one was still called.
    Grid().SwitchGameMode([&] { ++finished; });
    RunSeconds(0.2f);
    Grid().SwitchGameMode([&] { finished += 10; });
    RunSeconds(1.5f);
    EXPECT_EQ(finished, 10);
    // Two calls from the five-round row still end on the three-round row: the second call restarts
    // the same switch and does not turn it back.
    EXPECT_TRUE(Grid().CurButtonR3());
}

TEST_F(LobbyTest, PageButtonsStopAtBothEnds) {
    Button& pre = *home->prePageBtn.Get();
    Button& next = *home->nextPageBtn.Get();
    EXPECT_FALSE(pre.Interactable());
    EXPECT_TRUE(next.Interactable());
    // Called directly, past the disabled button, so the page limit has to hold in the method
    // itself.
    home->PrePageSwitch();
    EXPECT_EQ(home->currentPage, 0);
    // Nine turns lead from page 0 to page 9, the last one. The first bet grows by 200 a page, so
    // page 9 shows 200 * 10 = 2000. Each 0.6 s wait lets a turn finish before the next is asked
    // for.
    for (int page = 1; page <= 9; ++page) {
        home->NextPageSwitch();
        RunSeconds(0.6f);
        EXPECT_EQ(home->currentPage, page);
        EXPECT_EQ(Grid().InView(0)->bet, 200 * (page + 1)) << "page " << page;
    }
    EXPECT_TRUE(pre.Interactable());
    EXPECT_FALSE(next.Interactable());
    home->NextPageSwitch();
    RunSeconds(0.6f);
    EXPECT_EQ(home->currentPage, 9);
}

class LaterPageTest : public LobbyTest {
  public:
    // At level 7 the first tile of page 1 is open; a lower level could leave it locked and the tap
    // without effect.
    LaterPageTest() { level = 7; }
};

TEST_F(LaterPageTest, ATileOfALaterPageStartsItsOwnTable) {
    GameData::Instance().SetCoinCount(10'000);
    home->NextPageSwitch();
    RunSeconds(0.6f);
    Tap(Grid().InView(0));
    ASSERT_EQ(table.started.size(), 1u);
    // The difficulty equals the page index, and the bet is that page's 200 * (1 + 1) = 400, so a
    // tile still holding page 0's values would fail here.
    EXPECT_EQ(table.started[0].difficulty, 1);
    EXPECT_EQ(table.started[0].bet, 400);
    EXPECT_EQ(table.started[0].norvaneMode, Game::NorvaneMode::Round5);
}

// `dx` is the horizontal travel in pixels; a negative one moves left, towards the next page.
struct SwipeCase {
    int startPage;
    float dx;
    int endPage;
};

class SwipeTest : public LobbyTest, public testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTest, OnlyASwipeOfMoreThan100PixelsTurnsThePage) {
    for (int i = 0; i < GetParam().startPage; ++i) {
        home->NextPageSwitch();
        RunSeconds(0.6f);
    }
    const Vec2 from{960, 540};
    const Vec2 to{960 + GetParam().dx, 540};
    EventSystem& events = EventSystem::Instance();
    // Press, move and release each get a frame of their own, so the scene sees a drag and not
    // three events at once.
    events.PointerDown(from);
    Frames(1);
    events.PointerMove(to);
    Frames(1);
    events.PointerUp(to);
    Frames(1);
    RunSeconds(0.6f);
    EXPECT_EQ(home->currentPage, GetParam().endPage);
}

// The limit is exclusive: -101 turns to the next page and -100 does not, and likewise 101 and 100
// on the way back. A long swipe to the right on page 0 stays there, since no page comes before it.
INSTANTIATE_TEST_SUITE_P(Swipes, SwipeTest,
                         testing::Values(SwipeCase{0, -101, 1}, SwipeCase{0, -100, 0}, SwipeCase{0, 101, 0},
                                         SwipeCase{1, 101, 0}, SwipeCase{1, 100, 1}));

// ---- the start of a match

TEST_F(LobbyTest, ATileHandsItsTableToTheTable) {
    Tap(Grid().PickTeam(1));
    ASSERT_EQ(table.started.size(), 1u);
    const TableStart& start = table.started[0];
    EXPECT_EQ(start.bet, 400);
    EXPECT_EQ(start.targetPoint, 200);
    EXPECT_EQ(start.norvaneMode, Game::NorvaneMode::Round5);
    EXPECT_FALSE(start.isGuideGame);
    EXPECT_TRUE(table.showing);
    EXPECT_FALSE(home->homeRoot.Get()->ActiveSelf());
    // The bet is taken as the match starts: 500 - 400 leaves 100.
    EXPECT_EQ(GameData::Instance().CoinCount(), 100);
    // The lobby is hidden; a second start while the table shows is ignored.
    Tap(Grid().PickTeam(0));
    EXPECT_EQ(table.started.size(), 1u);
}

struct BalanceCase {
    std::int64_t balance;
    bool starts;
};

class BalanceTest : public LobbyTest, public testing::WithParamInterface<BalanceCase> {};

TEST_P(BalanceTest, AMatchStartsOnlyWhenTheBetIsCovered) {
    GameData::Instance().SetCoinCount(GetParam().balance);
    Tap(Grid().PickTeam(0));  // bet 200
    EXPECT_EQ(table.started.size(), GetParam().starts ? 1u : 0u);
    if (GetParam().starts) {
        EXPECT_EQ(GameData::Instance().CoinCount(), GetParam().balance - 200);
        // The checks below describe a refusal and would fail for a match that started.
        return;
    }
    EXPECT_EQ(GameData::Instance().CoinCount(), GetParam().balance);
    // One refused tap leaves the stored count at 2. The default of 0 makes this fail if nothing
    // was stored.
    EXPECT_EQ(PersistenceData::GetInt("CoinNotEnoughCount", 0), 2);
    EXPECT_EQ(toast->ShownText(), "toast_not_enough_coins");
    EXPECT_TRUE(home->homeRoot.Get()->ActiveSelf());
}

// A balance equal to the bet is enough: 200 starts and leaves 0, while 199 is refused and stays
// 199.
INSTANTIATE_TEST_SUITE_P(Balances, BalanceTest,
                         testing::Values(BalanceCase{200, true}, BalanceCase{199, false},
                                         BalanceCase{0, false}));

TEST_F(LobbyTest, ASavedMatchIsOfferedFirst) {
    table.savedGame = true;
    Tap(Grid().PickTeam(0));
    // With a saved match the tap opens the question and starts nothing until it is answered.
    EXPECT_TRUE(table.started.empty());
    ASSERT_NE(Opened<AskYesNoDialog>(), nullptr);
    Answer(true);
    EXPECT_EQ(table.loaded, 1);
    // Resuming counts as a load, so the table and bet that were tapped are dropped.
    EXPECT_TRUE(table.started.empty());
    EXPECT_TRUE(table.showing);
    EXPECT_FALSE(home->homeRoot.Get()->ActiveSelf());
}

TEST_F(LobbyTest, DecliningTheSavedMatchStartsTheTappedTable) {
    table.savedGame = true;
    Tap(Grid().PickTeam(0));
    Answer(false);
    EXPECT_EQ(table.loaded, 0);
    // The tapped table is remembered across the question: declining starts it without a second
    // tap.
    ASSERT_EQ(table.started.size(), 1u);
    EXPECT_EQ(table.started[0].bet, 200);
}

TEST_F(LobbyTest, TapsWithinTheCoolDownAreIgnored) {
    GameData::Instance().SetCoinCount(10'000);
    // PlayBtnClick returns the callback a tile would run. Keeping it lets the test repeat the very
    // same tap without going through the tile.
    auto tap = home->PlayBtnClick(0, Game::GameMode::SOLO, Game::NorvaneMode::Round3, 100, 200, 1, 1);
    tap();
    // The table is put away and the lobby shown again by hand, so that the cool-down is what
    // refuses the next tap and not the table still showing.
    table.showing = false;
    home->Show();
    RunSeconds(HomeScene::kInteractionCoolDown - 0.1f);
    tap();
    EXPECT_EQ(table.started.size(), 1u);
    // The two later taps fall 0.1 s before and 0.1 s after the end of the cool-down.
    RunSeconds(0.2f);
    tap();
    EXPECT_EQ(table.started.size(), 2u);
}

TEST_F(LobbyTest, WithNoTableATileSaysSoAndStartsNothing) {
    TableLauncher::Register(nullptr);
    // The balance is read before the tap because a match that cannot start must not cost its bet.
    const std::int64_t balance = GameData::Instance().CoinCount();
    Tap(Grid().PickTeam(0));
    EXPECT_EQ(toast->ShownText(), "home_table_not_ready");
    EXPECT_TRUE(home->homeRoot.Get()->ActiveSelf());
    EXPECT_EQ(GameData::Instance().CoinCount(), balance);
}

// A lobby button whose screen is not in this build says so in the message dialog.
TEST_F(LobbyTest, AButtonWithoutItsScreenSaysItIsComingSoon) {
    // The template has to be registered before the press, or there would be no message dialog to
    // open.
    MessageDialog::RegisterTemplate();
    home->menuBtn.Get()->Press();
    Frames(2);
    auto* message = Opened<MessageDialog>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->contentTxt->Text(), GameBehaviour::Language("comming_soon_msg"));
}

// ---- the free-coin button's mascot

struct MascotCase {
    const char* locale;
    bool sheep;
};

class MascotTest : public LobbyTest, public testing::WithParamInterface<MascotCase> {
  public:
    // The locale is set before SetUp builds the lobby, because the button picks its look from it.
    // The setting is global, so the destructor gives it back for the tests that follow.
    MascotTest() { Locale::SetCurrent(GetParam().locale); }
    ~MascotTest() override { Locale::UseEnvironment(); }
};

TEST_P(MascotTest, TheFreeCoinButtonShowsOneLookAndItHopsWhileTheCoinsAreReady) {
    FreeCoinBtnManager& manager = *home->freeCoinManager.Get();
    VideoBtnView* pig = manager.pigBtnView.Get();
    VideoBtnView* sheep = manager.sheepBtnView.Get();
    ASSERT_TRUE(pig && sheep);
    const bool wantSheep = GetParam().sheep;
    EXPECT_EQ(sheep->GetNode().ActiveSelf(), wantSheep) << GetParam().locale;
    EXPECT_EQ(pig->GetNode().ActiveSelf(), !wantSheep) << GetParam().locale;
    // BtnView must return the look that is visible; the loop checks below go through it and would
    // otherwise watch the hidden one.
    EXPECT_EQ(manager.BtnView(), wantSheep ? sheep : pig);
    // A first start finds the coins ready.
    ASSERT_TRUE(manager.CanReward());
    EXPECT_TRUE(manager.BtnView()->IsLooping());
    // Taking the reward starts the wait for the next coins, but the button goes on hopping until
    // SetBtnState reads the new state.
    CountDownUtility::AfterRewardCoin();
    manager.SetBtnState();
    EXPECT_FALSE(manager.BtnView()->IsLooping());
}

INSTANTIATE_TEST_SUITE_P(Countries, MascotTest,
                         testing::Values(MascotCase{"en_US", false}, MascotCase{"ar_SA", true},
                                         MascotCase{"tr_TR", true}, MascotCase{"hi_IN", false}));

// ---- the interstitial before a match

// An ad client whose interstitials always show; it counts them.
class ShowingInterstitials : public DummyConfigUtilityClient {
  public:
    // Static because the client is created inside the factory, where a test has no handle on it.
    // The count therefore outlives a test and SetUp must zero it.
    static inline int shown = 0;
    // Counts the request and reports success in one expression: the first call makes `shown` 1,
    // and 1 > 0 is true.
    bool ShowInterstitial(int) override { return ++shown > 0; }
};

class EntryAdTest : public LobbyTest {
  protected:
    // The base SetUp comes first because it provides the scene. The client factory is set before
    // AdManager is added, so that the manager gets the counting client, and two frames let it
    // start.
    void SetUp() override {
        LobbyTest::SetUp();
        ShowingInterstitials::shown = 0;
        AdStrategy::Instance().ResetForTests();
        ServiceRoles::Current().SetNoInterAdNextTime(false);
        AdManager::SetClientFactory([] { return std::make_shared<ShowingInterstitials>(); });
        AdManager& ads = scene->AddRoot("Ads").AddComponent<AdManager>();
        AdStrategy::Instance().SetQvAdManager(&ads);
        AdStrategy::Instance().SetHostCtx(&ads);
        Frames(2);
        GameData::Instance().SetCoinCount(10'000);
    }
    // These singletons outlive the test, so the skip flag, the factory and the ad state are put
    // back here; otherwise the next test would inherit them.
    void TearDown() override {
        ServiceRoles::Current().SetNoInterAdNextTime(false);
        LobbyTest::TearDown();
        AdManager::SetClientFactory(nullptr);
        AdStrategy::Instance().ResetForTests();
        RewardedInterstitialAdManager::Instance().ResetForTests();
    }
    // Sets the two counts the entry rule looks at: launches through their stored key, rounds
    // through GameData.
    static void Played(int launches, int rounds) {
        PersistenceData::SetInt("Norvane.SoldLaunchCount", launches);
        GameData::Instance().SetRoundCount(rounds);
    }
};

TEST_F(EntryAdTest, TheMatchStartsOnceTheInterstitialIsOver) {
    // Two launches and one round are the smallest counts that bring an ad; the cases further down
    // show none for 1 launch or for 0 rounds.
    Played(2, 1);
    Tap(Grid().PickTeam(0));
    EXPECT_EQ(ShowingInterstitials::shown, 1);
    EXPECT_TRUE(table.started.empty()) << "the table waits for the ad";
    EXPECT_TRUE(home->homeRoot.Get()->ActiveSelf());
    // The ad policy closes a shown interstitial within a second of real time.
    RunSeconds(1.1f);
    ASSERT_EQ(table.started.size(), 1u);
    EXPECT_EQ(table.started[0].bet, 200);
    EXPECT_FALSE(home->homeRoot.Get()->ActiveSelf());
}

// `shown` is the number of ads expected, and `name` serves both the failure messages and the
// generated test name.
struct EntryAdCase {
    const char* name;
    int launches;
    int rounds;
    bool skipNext;
    int shown;
};

class EntryAdRuleTest : public EntryAdTest, public testing::WithParamInterface<EntryAdCase> {};

TEST_P(EntryAdRuleTest, AnInterstitialComesFromTheSecondLaunchOnceARoundWasPlayed) {
    const EntryAdCase& c = GetParam();
    Played(c.launches, c.rounds);
    ServiceRoles::Current().SetNoInterAdNextTime(c.skipNext);
    Tap(Grid().PickTeam(0));
    RunSeconds(1.1f);
    EXPECT_EQ(ShowingInterstitials::shown, c.shown) << c.name;
    // The match starts exactly once whether or not an ad came first; the rule decides about the ad
    // alone.
    EXPECT_EQ(table.started.size(), 1u) << c.name;
    EXPECT_FALSE(ServiceRoles::Current().NoInterAdNextTime()) << c.name << ": the skip is used up";
}

INSTANTIATE_TEST_SUITE_P(Rules, EntryAdRuleTest,
                         testing::Values(EntryAdCase{"first launch", 1, 5, false, 0},
                                         EntryAdCase{"no round yet", 2, 0, false, 0},
                                         EntryAdCase{"skip pending", 2, 1, true, 0},
                                         EntryAdCase{"later launch", 3, 1, false, 1}),
                         [](const testing::TestParamInfo<EntryAdCase>& param) {
                             // gtest accepts letters, digits and underscores in a test name, so
                             // "first launch" becomes "first_launch".
                             std::string name = param.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(EntryAdTest, TheResumeOfferUsesUpTheSkipAndTheNewMatchAsksAgain) {
    Played(2, 1);
    table.savedGame = true;
    ServiceRoles::Current().SetNoInterAdNextTime(true);
    Tap(Grid().PickTeam(0));
    Answer(false);
    // The answer took the skip; the new match's own check finds it clear and asks for the ad.
    EXPECT_EQ(ShowingInterstitials::shown, 1);
    RunSeconds(1.1f);
    ASSERT_EQ(table.started.size(), 1u);
}

TEST_F(EntryAdTest, AResumeAsksForTheInterstitialFirst) {
    // With no round played a new match would show no ad, so the one counted below must come from
    // the resume.
    Played(2, 0);
    table.savedGame = true;
    Tap(Grid().PickTeam(0));
    auto* dialog = Opened<AskYesNoDialog>();
    ASSERT_NE(dialog, nullptr);
    // The button is pressed directly so that the moment between the answer and the load can be
    // checked while the ad is still up.
    dialog->okBtn.Get()->Press();
    Frames(2);
    EXPECT_EQ(ShowingInterstitials::shown, 1) << "the resume asks whatever the rounds played";
    EXPECT_EQ(table.loaded, 0);
    RunSeconds(1.6f);
    EXPECT_EQ(table.loaded, 1);
    EXPECT_TRUE(table.started.empty());
}

// ---- back key

TEST_F(LobbyTest, TheBackKeyAsksBeforeTheGameCloses) {
    int quits = 0;
    // Replaces the real exit with a counter, so that a confirmed quit can be checked without
    // ending the test run.
    HomeScene::quitApplication = [&] { ++quits; };
    EventSystem::Instance().Back();
    Frames(2);
    ASSERT_NE(Opened<AskYesNoDialog>(), nullptr);
    // A second press while the question stands opens no second one.
    EventSystem::Instance().Back();
    Frames(2);
    EXPECT_EQ(BaseDialog::OpenedNames().size(), 1u);
    // Declining must also clear the way for the next press: if the question still counted as open,
    // the last Answer would find no dialog.
    Answer(false);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(Opened<AskYesNoDialog>(), nullptr);
    EventSystem::Instance().Back();
    Frames(2);
    Answer(true);
    EXPECT_EQ(quits, 1);
}

TEST_F(LobbyTest, TheBackKeyIsIgnoredWhileLoadingOrAtTheTable) {
    int quits = 0;
    HomeScene::quitApplication = [&] { ++quits; };
    HomeSceneState::sceneLoading = true;
    EventSystem::Instance().Back();
    Frames(2);
    EXPECT_EQ(Opened<AskYesNoDialog>(), nullptr);
    // Loading has to be switched off before the second half, or it would hide whether the table
    // alone blocks the key.
    HomeSceneState::sceneLoading = false;
    Tap(Grid().PickTeam(0));
    EventSystem::Instance().Back();
    Frames(2);
    EXPECT_EQ(Opened<AskYesNoDialog>(), nullptr);
}

// ---- first launch

class FirstLaunchTest : public LobbyTest, public AnalyticsSink {
  public:
    FirstLaunchTest() { rookie = true; }
    void SetUp() override {
        LobbyTest::SetUp();
        // Set after the base SetUp, so events sent while the lobby is being built are not
        // recorded.
        AnalyticsSink::Set(this);
    }
    void TearDown() override {
        // Detached before the base TearDown, so nothing sent during the teardown reaches this
        // fixture.
        AnalyticsSink::Set(nullptr);
        LobbyTest::TearDown();
    }
    void SendEvent(const std::string& name, const AnalyticsParams& params) override {
        // Other events and other shapes pass by unrecorded. A "Select" that held no string would
        // make std::get throw, which fails the test.
        if (name == "Popover-Guide" && params.size() == 1 && params[0].first == "Select")
            answers.push_back(std::get<std::string>(params[0].second));
    }
    std::vector<std::string> answers;  // the "Select" of each lesson-offer event
};

TEST_F(FirstLaunchTest, TheLessonIsOfferedWithoutAClose) {
    auto* offer = Opened<NewGuideDialog>();
    ASSERT_NE(offer, nullptr);
    // With no close button the offer can end only in an answer, which is what the rookie flag and
    // the event depend on.
    EXPECT_EQ(offer->defaultCloseBtn.Get(), nullptr);
    offer->okBtn.Get()->Press();
    RunSeconds(0.6f);
    ASSERT_EQ(table.started.size(), 1u);
    const TableStart& lesson = table.started[0];
    EXPECT_TRUE(lesson.isGuideGame);
    EXPECT_EQ(lesson.norvaneMode, Game::NorvaneMode::Round5);
    EXPECT_EQ(lesson.bet, 100);
    EXPECT_EQ(lesson.targetPoint, 200);
    // Accepting keeps the player a rookie, and the lesson's bet of 100 is not taken: the balance
    // stays at 500.
    EXPECT_TRUE(GameData::Instance().PlayerIsRookie());
    EXPECT_EQ(GameData::Instance().CoinCount(), 500);
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});
}

TEST_F(FirstLaunchTest, DecliningLeavesThePlayerAtTheTables) {
    ASSERT_NE(Opened<NewGuideDialog>(), nullptr);
    auto* offer = Opened<NewGuideDialog>();
    offer->cancelBtn.Get()->Press();
    RunSeconds(0.6f);
    // Declining ends the rookie state at once, though no match has been played.
    EXPECT_FALSE(GameData::Instance().PlayerIsRookie());
    EXPECT_TRUE(table.started.empty());
    EXPECT_TRUE(home->homeRoot.Get()->ActiveSelf());
    EXPECT_EQ(answers, std::vector<std::string>{"cancel"});
}

}  // namespace
}  // namespace pk::test
