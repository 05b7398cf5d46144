// The lobby's reward buttons through every way their ad can end: a rewarded card watched to its
// reward or closed early, the offer of a rewarded interstitial watched or turned down, and nothing
// to show. Each button pays its own share once, to the coin, and gives the lobby back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/BootFixture.h"
#include "journeys/FreshStart.h"

namespace pk {
namespace {

using nlohmann::json;

// How the ad ends, and the house kinds that bring it.
struct Ending {
    const char* name;
    const char* ads;
    std::vector<std::string> steps;
    bool rewarded;
};

// A button, the way to it from the lobby, and what it pays unrewarded and rewarded.
struct RewardButton {
    const char* name;
    std::vector<std::string> open;
    const char* tap;
    long long plain, rewarded;
};

const Ending kEndings[] = {
    {"VideoWatched", "{}", {"wait 6", "tap HouseAdCard/card/continueBtn"}, true},
    {"VideoClosedEarly", "{}", {"wait 2", "tap HouseAdCard/card/closeBtn"}, false},
    {"OfferWatched", R"({"rewardedVideo":"none"})", {"wait 11", "tap HouseAdCard/card/continueBtn"}, true},
    {"OfferTurnedDown",
     R"({"rewardedVideo":"none"})",
     {"wait 2", "tap RewardedInterstitialAdDialog/cancelBtn"},
     false},
    {"OfferClosedEarly", R"({"rewardedVideo":"none"})", {"wait 7", "tap HouseAdCard/card/closeBtn"}, false},
};

const RewardButton kButtons[] = {
    {"Free100", {}, "videoBtnSlot/videoBtn", 0, 100},
    {"FreeCoinsDoubled", {"tap freeCoinBtn", "wait 2"}, "FreeCoinDialog/frame/buttons/videoBtn", 200, 400},
    {"DailyBonusDoubled",
     {"tap dailyBounsBtn", "wait 2", "tap day.1", "wait 4"},
     "DailyRewardDialog/frame/buttons/dbCollect",
     150,
     300},
};

class RewardButtonsJourney : public testing::Test {
  protected:
    // Each start is a new player on a folder of its own, and the ad layer as a new process has it.
    void Start(const std::string& ads) {
        test::FreshAdLayer();
        data = std::make_unique<test::ScratchFolder>();
        LaunchOptions options = test::DriveOptions(data->Path(), "2026-12-20T10:00:00");
        options.configPath = (settings.Path() / "config.json").string();
        std::ofstream(options.configPath) << R"({"ads":)" << ads << "}";
        std::string error;
        driver = Driver::Start(options, error);
        ASSERT_TRUE(driver) << error;
        // Past the lesson offer and the first table its pointer starts, back to the lobby.
        for (const char* step :
             {"until cancelBtn 10", "tap cancelBtn", "until bgBtn 5", "tap bgBtn", "wait 3", "tap menuBtn",
              "wait 1", "tap quitBtn", "until AskYesNoDialog/okBtn 5", "wait 1", "tap AskYesNoDialog/okBtn",
              "wait 3"})
            Play(step);
    }
    json Play(const std::string& line) {
        json answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump().substr(0, 300);
        return answer;
    }
    long long Coins() {
        const json value = Play("get coin_count_long")["value"];
        return value.is_string() ? std::stoll(value.get<std::string>()) : value.get<long long>();
    }
    std::vector<std::string> Dialogs() { return Play("screen")["dialogs"].get<std::vector<std::string>>(); }
    bool Shows(const std::string& text) {
        const json screen = Play("screen");
        for (const json& item : screen["texts"])
            if (item["text"] == text) return true;
        return false;
    }

    void Quit() {
        driver->Execute("quit");
        driver.reset();
    }

    std::unique_ptr<test::ScratchFolder> data;
    test::ScratchFolder settings;
    std::unique_ptr<Driver> driver;
};

TEST_F(RewardButtonsJourney, EveryButtonPaysItsShareOnceHoweverItsAdEnds) {
    for (const RewardButton& button : kButtons)
        for (const Ending& ending : kEndings) {
            SCOPED_TRACE(std::string(button.name) + " " + ending.name);
            Start(ending.ads);
            for (const std::string& step : button.open) Play(step);
            const long long before = Coins();
            Play(std::string("tap ") + button.tap);
            for (const std::string& step : ending.steps) Play(step);
            Play("wait 6");
            EXPECT_EQ(Coins(), before + (ending.rewarded ? button.rewarded : button.plain));
            EXPECT_TRUE(Dialogs().empty()) << "the lobby is given back";
            EXPECT_FALSE(Play("screen")["paused"].get<bool>());
            Play("wait 10");
            EXPECT_EQ(Coins(), before + (ending.rewarded ? button.rewarded : button.plain))
                << "and paid once";
            Quit();
        }
}

// With no ad of either kind, the video button says so and pays nothing, and the dialogs offer no
// doubling.
TEST_F(RewardButtonsJourney, WithNothingToShowNoButtonPromisesAReward) {
    Start(R"({"rewardedVideo":"none","rewardedInterstitial":"none"})");
    const long long before = Coins();
    Play("tap videoBtnSlot/videoBtn");
    Play("wait 0.5");
    EXPECT_TRUE(Shows("No video right now. Please try again later."));
    Play("wait 3");
    EXPECT_EQ(Coins(), before);
    for (const RewardButton& button : kButtons) {
        if (button.open.empty()) continue;
        for (const std::string& step : button.open) Play(step);
        EXPECT_FALSE(driver->FindShown(button.tap)) << button.name;
        Play("tap defaultCloseBtn");
        Play("wait 1");
        EXPECT_EQ(Coins(), before);
    }
}

// Short of coins for a table, the player asks for a video: an offer he turns down leads on to the
// lobby's next way to coins, the daily bonus; a card he closes early leads nowhere.
TEST_F(RewardButtonsJourney, ShortOfCoinsATurnedDownOfferLeadsOnAndAClosedCardDoesNot) {
    const struct {
        const char* ads;
        std::vector<std::string> steps;
        bool leadsOn;
    } cases[] = {
        {R"({"rewardedVideo":"none"})", {"wait 2", "tap RewardedInterstitialAdDialog/cancelBtn"}, true},
        {"{}", {"wait 2", "tap HouseAdCard/card/closeBtn"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ads);
        Start(c.ads);
        Play("set coin_count_long text 50");
        Play("tap soloToggle");
        Play("wait 1");
        Play("tap tile.3.0");
        Play("wait 1");
        ASSERT_EQ(Dialogs(), std::vector<std::string>{"GetCoinDialog"});
        Play("tap GetCoinDialog/frame/watchBtn");
        for (const std::string& step : c.steps) Play(step);
        Play("wait 3");
        EXPECT_EQ(Dialogs(),
                  c.leadsOn ? std::vector<std::string>{"DailyRewardDialog"} : std::vector<std::string>{});
        EXPECT_EQ(Coins(), 50);
        Quit();
    }
}

}  // namespace
}  // namespace pk
