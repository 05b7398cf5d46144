// The house cards in the window's shapes and in both reading directions: the rewarded card's
// words stay inside its gold line, and the banner keeps its tip on screen on a narrow window.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/BootFixture.h"

namespace pk {
namespace {

using nlohmann::json;

struct Shape {
    const char* locale;
    int width;
};

class HouseCardJourney : public testing::TestWithParam<Shape> {
  protected:
    void Start(const std::string& ads) {
        options = test::DriveOptions(data.Path(), "2026-12-20T10:00:00", GetParam().width, 1080);
        options.locale = GetParam().locale;
        options.configPath = (settings.Path() / "config.json").string();
        std::ofstream(options.configPath) << R"({"ads":)" << ads << "}";
        std::string error;
        driver = Driver::Start(options, error);
        ASSERT_TRUE(driver) << error;
        Play("until cancelBtn 10");
        Play("tap cancelBtn");
        Play("until bgBtn 5");
        Play("tap bgBtn");
        Play("wait 3");
    }
    // Leaves the first table for the lobby by the menu, past the card that leaving may bring.
    void ToLobby() {
        for (const char* step : {"tap menuBtn", "wait 1", "tap quitBtn", "until AskYesNoDialog/okBtn 5",
                                 "wait 1", "tap AskYesNoDialog/okBtn", "wait 3"})
            Play(step);
        if (driver->FindShown("HouseAdCard/card/continueBtn")) Play("tap HouseAdCard/card/continueBtn");
        Play("wait 1");
    }
    json Play(const std::string& line) {
        json answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump().substr(0, 300);
        return answer;
    }
    // The screen rectangle [x, y, w, h] of the first shown text or control whose name ends in `tail`.
    static json Rect(const json& screen, const std::string& tail) {
        for (const char* list : {"texts", "controls"})
            for (const json& item : screen[list]) {
                const std::string name = item["name"];
                if (name.size() >= tail.size() &&
                    name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
                    return item["rect"];
            }
        ADD_FAILURE() << "nothing shown named " << tail;
        return json::array({0, 0, 0, 0});
    }
    static double Right(const json& rect) { return rect[0].get<double>() + rect[2].get<double>(); }

    test::ScratchFolder data, settings;
    LaunchOptions options;
    std::unique_ptr<Driver> driver;
};

// The lobby's video button brings the rewarded card; its close cross stands in the card's corner,
// inside the gold line, and no line of words may reach past it.
TEST_P(HouseCardJourney, TheRewardedCardsWordsStayInsideItsFrame) {
    Start(R"({"rewardedVideo":"house"})");
    ToLobby();
    Play("tap videoBtn");
    Play("wait 1");
    const json screen = Play("screen");
    const double inner = Right(Rect(screen, "HouseAdCard/card/closeBtn"));
    for (const char* words : {"HouseAdCard/card/heading", "HouseAdCard/card/tip"})
        EXPECT_LE(Right(Rect(screen, words)), inner) << words;
}

// The banner stands under the score dialog between rounds.
TEST_P(HouseCardJourney, TheBannersTipStaysOnTheScreen) {
    Start(R"({"banner":"house"})");
    Play("autoplay round");
    Play("wait 2");
    const json rect = Rect(Play("screen"), "HouseBanner/strip/tip");
    EXPECT_GE(rect[0].get<double>(), 0);
    EXPECT_LE(Right(rect), GetParam().width);
}

// The result screen lifts its content above the banner, but its level bar and coin counter keep to
// the window's top edge, where the prize is seen to arrive.
TEST_P(HouseCardJourney, TheResultsCountersStayOnTheScreenAboveTheBanner) {
    Start(R"({"banner":"house"})");
    for (int tries = 0; tries < 6 && !driver->FindShown("SettlementDialog/contentPanel/continueBtn");
         ++tries) {
        driver->Execute("autoplay match");
        Play("wait 3");
    }
    Play("wait 16");
    const json screen = Play("screen");
    ASSERT_TRUE(driver->FindShown("SettlementDialog/contentPanel/continueBtn"));
    ASSERT_TRUE(driver->FindShown("HouseBanner/strip/tip"));
    for (const char* counter : {"topLeftGO/expBar/levelTxt", "topRightGO/coinCountView/coinCountTxt"}) {
        const json rect = Rect(screen, counter);
        EXPECT_GE(rect[1].get<double>(), 0) << counter;
        EXPECT_LE(rect[1].get<double>() + rect[3].get<double>(), 1080) << counter;
    }
}

// Between rounds an interstitial card comes when the player continues. The next round waits under
// it, whatever the dialogs beneath do with the game's pace, and the card takes the player's taps
// at once, also while the table holds every other touch.
TEST_P(HouseCardJourney, AnInterstitialCardHoldsTheTableUntilItIsClosed) {
    Start(R"({"interstitial":"house"})");
    Play("autoplay round");
    Play("wait 2");
    Play("wait 14");  // past the interval since the first start's card
    Play("tap continueBtn");
    Play("wait 2");
    const json before = Play("match");
    Play("wait 10");
    const json under = Play("match");
    EXPECT_EQ(under["step"], before["step"]);
    EXPECT_EQ(under["bids"], before["bids"]) << "the bots bid under the card";
    EXPECT_TRUE(Play("screen")["paused"].get<bool>());
    Play("tap HouseAdCard/card/continueBtn");
    Play("wait 20");
    const json bids = Play("match")["bids"];
    EXPECT_GT(std::count_if(bids.begin(), bids.end(), [](const json& bid) { return bid.get<int>() >= 0; }), 0)
        << "the round goes on once the card is closed";
}

// The result's continue brings the interstitial card, and the next match starts behind it: its
// dealer draw holds every touch of the game, but the card still takes the player's.
TEST_P(HouseCardJourney, TheCardAfterAMatchTakesTheTapWhileTheTableHoldsTouches) {
    Start(R"({"interstitial":"house"})");
    ToLobby();
    Play("tap soloToggle");
    Play("wait 1");
    Play("tap tile.3.0");
    Play("wait 6");
    // Between rounds the cards come too; the player closes each at once.
    for (int tries = 0; tries < 6 && !driver->FindShown("SettlementDialog/contentPanel/continueBtn");
         ++tries) {
        driver->Execute("autoplay match");
        Play("wait 3");
        if (driver->FindShown("HouseAdCard/card/continueBtn")) Play("tap HouseAdCard/card/continueBtn");
    }
    Play("wait 16");
    Play("tap SettlementDialog/contentPanel/continueBtn");
    for (int step = 1; step <= 16; ++step) {
        Play("wait 0.25");
        const json controls = Play("screen")["controls"];
        EXPECT_TRUE(std::any_of(controls.begin(), controls.end(),
                                [](const json& c) { return c["name"] == "HouseAdCard/card/continueBtn"; }))
            << "out of the finger's reach " << step * 0.25 << " s after the tap";
    }
    Play("tap HouseAdCard/card/continueBtn");
    Play("wait 1");
    EXPECT_FALSE(driver->FindShown("HouseAdCard/card"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, HouseCardJourney,
                         testing::Values(Shape{"en_US", 1920}, Shape{"en_US", 1440}, Shape{"ar_SA", 1920},
                                         Shape{"ar_SA", 1440}),
                         [](const testing::TestParamInfo<Shape>& shape) {
                             return std::string(shape.param.locale).substr(0, 2) + "_" +
                                    std::to_string(shape.param.width);
                         });

}  // namespace
}  // namespace pk
