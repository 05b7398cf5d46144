// The house card: paused game under it, a reward only after five seconds of real time, one report
// however it ends. With PIKORA_SHOT_DIR set it also leaves screenshots to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "platform/async/Routines.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/window/Engine.h"
#include "services/HouseAdCard.h"
#include "services/ServiceRoles.h"

namespace pk::test {
namespace {

class WordsRoles : public ServiceRoles {
  public:
    bool NoInterAdNextTime() override { return false; }
    void SetNoInterAdNextTime(bool) override {}
    void MarkAdClose() override {}
    void ClearAdClose() override {}
    void SetAWeekNoAd() override {}
    int TutorialExperimentType() override { return -2; }
    void SetTutorialExperimentType(int) override {}
    int InstalledVersionCode() override { return -1; }
    std::string CountryCode() override { return ""; }
    std::string DeviceLanguage() override { return "en"; }
    std::string Text(const std::string& key) override {
        static const std::map<std::string, std::string> texts = {
            {"house_ad_title", "Card room tip"},
            {"house_ad_heading", "Play it like a pro"},
            {"house_ad_tip_1",
             "Count the spades as they fall: once the high ones are out, your small spade can win the last "
             "trick."},
            {"house_ad_reward_in", "Your reward in {0} s"},
            {"house_ad_collect", "Collect"},
        };
        auto it = texts.find(key);
        // An unknown key comes back unchanged, so a text missing from the table shows up as its
        // key. The {0} in the countdown is still in the returned string and is filled in by the
        // caller.
        return it == texts.end() ? key : it->second;
    }
    void Toast(const std::string&, float) override {}
};

class HouseAdCardTest : public testing::Test {
  protected:
    void SetUp() override {
        // Clock and routines outlive a single test, so a countdown or a held clock left by the
        // last one would carry over without these resets.
        Time::ResetForTests();
        Routines::StopAll();
        Engine::Start();
        Screen::Set(1920, 1080);
        ServiceRoles::Set(std::make_shared<WordsRoles>());
    }
    void TearDown() override {
        // A card still open reports when the world is cleared, and its callback writes to the
        // fixture's list, so this must happen while the fixture is alive.
        World::Instance().Clear();
        ServiceRoles::Set(nullptr);
        Time::SetTimeScale(1);
    }
    // Runs whole frames and drops any fraction: 2.5 seconds gives 150 frames.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) Engine::Frame(1.0 / 60);
    }
    // Does nothing unless PIKORA_SHOT_DIR is set, so ordinary runs need no renderer. The hidden
    // software renderer has the same size as the screen set in SetUp.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("PIKORA_SHOT_DIR");
        if (!dir) return;
        auto renderer = Renderer::CreateHidden(1920, 1080, Renderer::Backend::Software);
        ASSERT_TRUE(renderer);
        Presenter presenter(*renderer);
        presenter.Layout(1920, 1080);
        presenter.Draw(true, false);
        std::string error;
        EXPECT_TRUE(presenter.SaveShot(std::string(dir) + "/" + name, error)) << error;
    }
    static void Tap(const char* tail) {
        Node* node = World::Instance().KeptScene().FindByTail(tail);
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(node) << tail;
        node->GetComponent<Button>()->Press();
    }
    static std::string CountdownText() {
        Node* node = World::Instance().KeptScene().FindByTail("countdown");
        // A missing countdown gives an empty text, so the comparison fails with a readable message
        // instead of a null access.
        return node ? node->GetComponent<Label>()->Text() : "";
    }

    std::vector<bool> reports;
};

TEST_F(HouseAdCardTest, ARewardedCardPausesTheGameAndPaysOnlyAfterFiveSeconds) {
    Time::SetTimeScale(1);
    HouseAdCard::Open(host::HouseAdKind::RewardedVideo, 0, [this](bool r) { reports.push_back(r); });
    Engine::Frame(1.0 / 60);
    // One frame has already run with the card open, so the hold is in place when game time is
    // read. The next frame must leave it unchanged.
    const double gameTime = Time::GameTime();
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(Time::GameTime(), gameTime) << "game time goes on under the card";
    EXPECT_EQ(CountdownText(), "Your reward in 5 s");
    Shot("house_rewarded_countdown.png");
    Seconds(2.5f);
    // About 152 frames have passed since the card opened, or 2.53 seconds. That leaves 2.47, and
    // the card shows it rounded up to 3.
    EXPECT_EQ(CountdownText(), "Your reward in 3 s");
    Shot("house_rewarded_midway.png");
    // This brings the total to about 5.5 seconds, past the five the reward needs.
    Seconds(3);
    EXPECT_TRUE(HouseAdCard::Current()->Rewarded());
    Shot("house_rewarded_earned.png");
    Tap("continueBtn");
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_FALSE(Time::Held());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(HouseAdCard::Current(), nullptr);
}

TEST_F(HouseAdCardTest, ClosedSoonerItEarnsNothingAndReportsOnce) {
    HouseAdCard::Open(host::HouseAdKind::RewardedInterstitial, 0, [this](bool r) { reports.push_back(r); });
    // Four seconds is short of the five needed. The second tap comes before any frame has run, so
    // the button is still there to press, and it must not report again. The two seconds after that
    // pass the five-second mark and must not pay late.
    Seconds(4);
    Tap("closeBtn");
    Tap("closeBtn");
    Seconds(2);
    EXPECT_EQ(reports, std::vector<bool>{false});
}

// No button is pressed here: clearing the world destroys the card, and that alone has to send the
// report, with false.
TEST_F(HouseAdCardTest, TakenDownWithTheScenesItStillReportsOnce) {
    HouseAdCard::Open(host::HouseAdKind::RewardedVideo, 3, [this](bool r) { reports.push_back(r); });
    Seconds(1);
    World::Instance().Clear();
    EXPECT_EQ(reports, std::vector<bool>{false});
}

}  // namespace
}  // namespace pk::test

namespace pk::test {
namespace {

TEST_F(HouseAdCardTest, TheHouseBannerStandsAlongTheBottomUntilHidden) {
    HouseAdPresenterImpl presenter;
    EXPECT_EQ(presenter.BannerHeightPixels(), 120);
    presenter.SetBannerVisible(true);
    presenter.SetBannerVisible(true);
    Engine::Frame(1.0 / 60);
    int banners = 0;
    // Roots are counted by name because a search that returns one node could not show that the
    // second SetBannerVisible(true) had added another banner.
    for (std::size_t i = 0; i < World::Instance().KeptScene().RootCount(); ++i)
        banners += World::Instance().KeptScene().Root(i).Name() == "HouseBanner" ? 1 : 0;
    EXPECT_EQ(banners, 1);
    Shot("house_banner.png");
    presenter.SetBannerVisible(false);
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(World::Instance().KeptScene().FindByTail("HouseBanner"), nullptr);
}

}  // namespace
}  // namespace pk::test
