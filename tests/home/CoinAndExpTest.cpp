/*
 * Checks the coin counter and the experience bar while their reward animations run on simulated
 * time. Icons fly from a start node for 0.75 seconds, and then the figure or the bar moves to its
 * new value and a completion callback fires. CounterTest builds the canvas, the counter and the
 * start node, and ExpBarTest adds a bar to the same canvas. The waits are sums of flight time,
 * fill time and a small margin, so a change to either duration in the widgets must be followed
 * here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/GameData.h"
#include "foundation/WorldFixture.h"
#include "foundation/kit/Kit.h"
#include "foundation/kit/KitBar.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/ExpBar.h"
#include "platform/core/Locale.h"
#include "platform/scene/Canvas.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Label.h"

namespace pk::test {
namespace {

class CounterTest : public WorldTest {
  protected:
    // A device that groups thousands with commas, unless a case says otherwise.
    void SetUp() override {
        Locale::SetCurrent("en_US");
        WorldTest::SetUp();
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        canvas = &scene->AddRoot("Canvas");
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<Canvas>();
        // The canvas stays inactive while the references are set, so the view is not active before
        // it is fully wired.
        canvas->SetActive(false);
        Node& node = Kit::Box(*canvas, "coins", {400, 96});
        view = &node.AddComponent<CoinCountView>();
        text = &Kit::Text(node, "coinCountTxt", TextRole::Number, "", {300, 64});
        view->coinCountTxt.Reset(text);
        view->coinRtf.Reset(&Kit::Box(node, "coinRtf", {64, 64}));
        view->rtf.Reset(canvas);
        start = &Kit::Box(*canvas, "rewardSpot", {128, 128}, anchor::Center, {0, -300});
        canvas->SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        // The world goes first, so no widget is left when the store and the locale are swapped.
        World::Instance().Clear();
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        WorldTest::TearDown();
        Locale::UseEnvironment();
    }
    // Counts direct children of the canvas, which is why the widgets' `rtf` is set to it. Icons
    // already marked for destruction can still be in the child list and are left out.
    int FlyingIcons() const {
        int count = 0;
        for (std::size_t i = 0; i < canvas->ChildCount(); ++i)
            if (canvas->Child(i).Name() == "flyingIcon" && !canvas->Child(i).IsDestroying()) ++count;
        return count;
    }
    // Books `add` as the caller does, then shows it.
    void Win(std::int64_t add) {
        // The balance is booked before the animation starts, so the profile is already ahead of
        // the counter while the icons fly.
        GameData::Instance().SetCoinCount(GameData::Instance().CoinCount() + add);
        view->StartAddCoinAnim(*start, add, [this] { ++completed; });
        Frames(1);
    }

    Node* canvas = nullptr;
    Node* start = nullptr;
    CoinCountView* view = nullptr;
    Label* text = nullptr;
    int completed = 0;
};

TEST_F(CounterTest, TheCountEndsOnTheBookedBalance) {
    GameData::Instance().SetCoinCount(1000);
    view->autoUpdate = true;
    view->UpdateCoinCount();
    Win(1234);
    EXPECT_EQ(FlyingIcons(), 5);
    // Until the first coin lands the counter stands on the old balance, though the profile moved.
    EXPECT_EQ(view->CoinCount(), 1000);
    RunSeconds(0.75f + 0.05f);
    EXPECT_GT(view->CoinCount(), 1000);
    EXPECT_LT(view->CoinCount(), 2234);
    // The counter climbs in steps of 123, a tenth of 1234 rounded down. Ten steps would reach only
    // 2230, so the check for 2234 below proves that the end is set to the exact balance.
    EXPECT_EQ((view->CoinCount() - 1000) % 123, 0);
    RunSeconds(0.3f);
    EXPECT_EQ(view->CoinCount(), 2234);
    EXPECT_EQ(text->Text(), "2,234");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(FlyingIcons(), 0);
}

TEST_F(CounterTest, IconsFollowTheAmount) {
    for (auto [amount, icons] : {std::pair{5, 1}, {30, 3}, {250, 5}}) {
        Win(amount);
        EXPECT_EQ(FlyingIcons(), icons) << amount;
        // Long enough for the icons to land and go, so the next amount counts only its own.
        RunSeconds(1.2f);
    }
}

TEST_F(CounterTest, ASmallAmountShowsAtOnce) {
    GameData::Instance().SetCoinCount(500);
    Win(5);
    // Win runs a single frame, so the count is complete long before a flight of 0.75 seconds could
    // end.
    EXPECT_EQ(view->CoinCount(), 505);
    EXPECT_EQ(completed, 1);
}

// The balance is grouped as the device's culture groups figures, whatever the amount.
TEST_F(CounterTest, ThousandsAreGroupedAsTheDeviceGroupsThem) {
    struct Case {
        std::int64_t n;
        const char* locale;
        const char* shown;
    };
    for (const Case& c :
         {Case{1234567, "en_US", "1,234,567"}, Case{1234567, "de_DE", "1.234.567"}, Case{999, "en_US", "999"},
          Case{1000, "hi_IN", "1,000"}, Case{-1234, "en_US", "-1,234"}, Case{0, "en_US", "0"},
          Case{1234567, "ar_SA", "1,234,567"}}) {
        // The locale is set before the count because the text is formatted when SetCoinCount runs.
        Locale::SetCurrent(c.locale);
        view->SetCoinCount(c.n);
        EXPECT_EQ(text->Text(), c.shown) << c.n << " " << c.locale;
    }
}

class ExpBarTest : public CounterTest {
  protected:
    void SetUp() override {
        CounterTest::SetUp();
        // The canvas is already active here, unlike in the base SetUp, so the references are set
        // straight after AddComponent and before the first frame.
        Node& node = Kit::Box(*canvas, "expBar", {360, 96});
        bar = &node.AddComponent<ExpBar>();
        slider = &Kit::Bar(node, "expSlider", {304, 28}, 0);
        bar->expSlider.Reset(slider);
        bar->levelTxt.Reset(&Kit::Text(node, "levelTxt", TextRole::Heading, "", {360, 48}));
        // Level 1 needs 200 experience and other levels 300, so the tests can tell which level's
        // need was used.
        bar->needOfLevel = [](int level) { return level == 1 ? 200 : 300; };
        Frames(1);
    }
    ExpBar* bar = nullptr;
    KitBar* slider = nullptr;
};

TEST_F(ExpBarTest, TheBarShowsTheProfilesLevelAndFill) {
    GameData::Instance().SetPlayerLevel(1);
    // The two stored values give different fills of the 200 needed: 150 / 200 = 0.75 for the
    // present experience, and 50 / 200 = 0.25 for the value used with collectStart.
    GameData::Instance().SetPlayerExpThisLevel(50);
    GameData::Instance().SetPlayerExp(150);
    bar->UpdateExp();
    EXPECT_EQ(bar->Level(), 1);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.75f) << "the experience the player has now";
    EXPECT_EQ(bar->levelTxt.Get()->Text(), "level 1");
    // A bar that fills with a match's experience starts from where the match began.
    bar->collectStart = true;
    bar->UpdateExp();
    EXPECT_FLOAT_EQ(bar->Fill(), 0.25f);
}

TEST_F(ExpBarTest, ExperienceWithinTheLevelFillsInItsShareOfASecond) {
    bar->SetLevel(1);
    bar->SetExp(50, 200);
    bool done = false;
    bar->StartAddExpAnim(*start, 100, 1, [&] { done = true; });
    // The 100 gained is half of the 200 needed, so after the flight the fill takes half a second
    // and ends at 150 / 200 = 0.75.
    RunSeconds(0.75f + 0.5f + 0.05f);
    EXPECT_TRUE(done);
    EXPECT_EQ(bar->CurrentExp(), 150);
    EXPECT_NEAR(bar->Fill(), 0.75f, 0.01f);
}

TEST_F(ExpBarTest, ALevelUpCarriesTheRestIntoTheNextLevel) {
    bar->SetLevel(1);
    bar->SetExp(150, 200);
    bool done = false;
    bar->StartAddExpAnim(*start, 100, 2, [&] { done = true; });
    // Level 1 lacks 50 of 200, a quarter of a second. The other 50 go into level 2, where 50 / 300
    // takes about 0.17 seconds, covered by the 0.2.
    RunSeconds(0.75f + 0.25f + 0.2f + 0.1f);
    EXPECT_TRUE(done);
    EXPECT_EQ(bar->Level(), 2);
    EXPECT_EQ(bar->ExpToLevelUp(), 300);
    EXPECT_EQ(bar->CurrentExp(), 50);
    EXPECT_NEAR(bar->Fill(), 50.0f / 300, 0.01f);
}

TEST_F(ExpBarTest, OneIconFliesFromEachStartAndNoStartFliesNothing) {
    bar->rtf.Reset(canvas);
    bar->expRtf.Reset(&Kit::Box(bar->GetNode(), "expIcon", {64, 64}));
    bar->SetLevel(1);
    bar->SetExp(0, 200);
    bool done = false;
    // With no starts at all the animation does nothing and its callback is not called, so a caller
    // must not wait for it.
    bar->StartAddExpAnim(std::vector<const Node*>{}, 100, 1, [&] { done = true; });
    RunSeconds(2);
    EXPECT_FALSE(done);
    EXPECT_EQ(bar->CurrentExp(), 0);

    std::vector<const Node*> starts;
    for (int i = 0; i < 7; ++i)
        starts.push_back(
            &Kit::Box(*canvas, "row", {64, 64}, anchor::Center, {0, -100.0f * static_cast<float>(i)}));
    bar->StartAddExpAnim(starts, 100, 1, [&] { done = true; });
    Frames(1);
    // Seven starts are given, but at most five icons fly.
    EXPECT_EQ(FlyingIcons(), 5);
    RunSeconds(0.75f + 0.5f + 0.1f);
    EXPECT_TRUE(done);
    EXPECT_EQ(bar->CurrentExp(), 100);
    EXPECT_EQ(FlyingIcons(), 0);

    // A row that has gone (no start) flies nothing, and the bar still fills from the others.
    done = false;
    bar->SetExp(0, 200);
    bar->StartAddExpAnim(std::vector<const Node*>{nullptr, starts[1]}, 50, 1, [&] { done = true; });
    Frames(1);
    EXPECT_EQ(FlyingIcons(), 1);
    RunSeconds(0.75f + 0.5f + 0.1f);
    EXPECT_TRUE(done);
    EXPECT_EQ(bar->CurrentExp(), 50);
}

TEST_F(ExpBarTest, ACarryThatWouldFillTheNextLevelIsCut) {
    // A carry of 400 would fill a level of 300 and is cut to 285, which is 95 percent of it. One
    // of 299 falls just short and is kept whole, although it is more than 285.
    EXPECT_EQ(ExpBar::CappedCarry(400, 300), 285);
    EXPECT_EQ(ExpBar::CappedCarry(299, 300), 299);
}

}  // namespace
}  // namespace pk::test
