// Where one screen hands the player over to another, in the real game under the driver: the side
// menu's first table goes through the lobby's own start, the player's seat at the table opens his
// profile, and the score dialog brings the banner with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/drive/Driver.h"
#include "model/Game.h"
#include "platform/ScratchFolder.h"

namespace pk {
namespace {

using nlohmann::json;

constexpr const char* kHome = "HomeCanvas/HomeScene/background";

class HandOverJourney : public testing::Test {
  protected:
    // `banner` switches the house banner on; the other ad kinds stay as the config has them.
    std::unique_ptr<Driver> Launch(bool banner = false) {
        LaunchOptions options;
        options.dataDir = (folder.Path() / "data").string();
        options.seed = 7;
        options.now = "2026-01-05T10:00:00";
        if (banner) {
            options.configPath = (folder.Path() / "banner.json").string();
            std::ofstream(options.configPath) << json{{"ads", {{"banner", "house"}}}}.dump();
        }
        std::string error;
        auto driver = Driver::Start(options, error);
        EXPECT_TRUE(driver) << error;
        return driver;
    }
    static json Run(Driver& driver, const std::string& line) {
        json answer = driver.Execute(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump().substr(0, 400);
        return answer;
    }
    static bool DialogOpen(Driver& driver, const std::string& name) {
        const json dialogs = driver.Execute("screen")["dialogs"];
        return std::find(dialogs.begin(), dialogs.end(), name) != dialogs.end();
    }
    // From the third start on, free coins that are ready open their dialog over the lobby.
    static void CloseFreeCoins(Driver& driver) {
        if (DialogOpen(driver, "FreeCoinDialog")) {
            Run(driver, "tap FreeCoinDialog/frame/defaultCloseBtn");
            Run(driver, "wait 1");
        }
    }
    // A player past the lesson offer, in the lobby of his second start.
    std::unique_ptr<Driver> ReturningPlayer(const std::vector<std::string>& profile, bool banner = false) {
        {
            auto first = Launch(banner);
            if (!first) return nullptr;
            Run(*first, "set player_is_rookie int 0");
            for (const std::string& line : profile) Run(*first, line);
            Run(*first, "quit");
        }
        auto driver = Launch(banner);
        if (driver) {
            Run(*driver, std::string("until ") + kHome + " 10");
            Run(*driver, "wait 1");
        }
        return driver;
    }

    test::ScratchFolder folder;
};

// Declining the lesson in the side menu starts the first table the way its tile does: short of its
// bet, the player is offered coins and no match starts.
TEST_F(HandOverJourney, TheMenusFirstTableIsRefusedWhenTheBalanceIsShort) {
    auto driver = ReturningPlayer({"set coin_count_long text 60"});
    ASSERT_TRUE(driver);
    Run(*driver, "tap menuBtn");
    Run(*driver, "wait 1");
    Run(*driver, "tap guideBtn");
    Run(*driver, "until NewGuideDialog/cancelBtn 5");
    Run(*driver, "tap NewGuideDialog/cancelBtn");
    Run(*driver, "wait 2");
    EXPECT_TRUE(DialogOpen(*driver, "GetCoinDialog"));
    EXPECT_EQ(Run(*driver, "get coin_count_long")["value"], "60");
    EXPECT_TRUE(Run(*driver, "get Norvane.GameRecord")["value"].is_null()) << "no match was started";
}

// With the coins and a saved match, the same answer first offers to resume it.
TEST_F(HandOverJourney, TheMenusFirstTableOffersTheSavedMatchFirst) {
    auto driver = ReturningPlayer({});
    ASSERT_TRUE(driver);
    Run(*driver, "match 3 seed 3 stop-trick 2");
    Run(*driver, "kill");
    driver.reset();
    driver = Launch();
    ASSERT_TRUE(driver);
    Run(*driver, std::string("until ") + kHome + " 10");
    Run(*driver, "wait 1");
    CloseFreeCoins(*driver);
    Run(*driver, "tap menuBtn");
    Run(*driver, "wait 1");
    Run(*driver, "tap guideBtn");
    Run(*driver, "until NewGuideDialog/cancelBtn 5");
    Run(*driver, "tap NewGuideDialog/cancelBtn");
    Run(*driver, "wait 2");
    EXPECT_TRUE(DialogOpen(*driver, "AskYesNoDialog")) << "the resume offer";
}

// At the table the menu's lesson button asks first, above the menu; "cancel" goes back to the
// match, which books nothing and keeps its saved record.
TEST_F(HandOverJourney, TheTablesLessonQuestionIsAnsweredAboveTheMenu) {
    auto driver = ReturningPlayer({});
    ASSERT_TRUE(driver);
    Run(*driver, "match 3 seed 3 stop-trick 1");
    Run(*driver, "tap menuBtn");
    Run(*driver, "wait 1");
    Run(*driver, "tap guideBtn");
    Run(*driver, "until GuideEndDialog/cancelBtn 5");
    Run(*driver, "tap GuideEndDialog/cancelBtn");
    Run(*driver, "wait 2");
    EXPECT_TRUE(Run(*driver, "screen")["dialogs"].empty());
    EXPECT_EQ(Run(*driver, "screen")["paused"], false) << "the match goes on";
    EXPECT_EQ(Run(*driver, "get Norvane.GameRecord")["value"], 1);
}

// The player's own seat opens his profile while the cards are played, never over the bidding (the
// lesson's own journey holds it shut there too).
TEST_F(HandOverJourney, TheOwnSeatOpensTheProfileOnlyWhileCardsArePlayed) {
    auto driver = ReturningPlayer({});
    ASSERT_TRUE(driver);
    Run(*driver, "match 3 seed 3 stop-at bid");
    driver->Execute("tap playerAvatar/avatarImg");  // the bid panel may keep the finger off it
    Run(*driver, "wait 1");
    EXPECT_FALSE(DialogOpen(*driver, "StatisticDialog")) << "during the bid";
    Run(*driver, "match 3 seed 3 stop-trick 1");
    ASSERT_EQ(Game::Instance()->gameStep, Game::GameStep::PlayCard);
    Run(*driver, "tap playerAvatar/avatarImg");
    Run(*driver, "wait 1");
    EXPECT_TRUE(DialogOpen(*driver, "StatisticDialog")) << "during the play";
    EXPECT_EQ(Run(*driver, "screen")["paused"], true) << "the table waits under the profile";
    Run(*driver, "tap StatisticDialog/frame/defaultCloseBtn");
    Run(*driver, "wait 1");
    EXPECT_FALSE(DialogOpen(*driver, "StatisticDialog"));
    Run(*driver, "tap opponentAvatar.1/avatarImg");
    Run(*driver, "wait 1");
    EXPECT_TRUE(Run(*driver, "screen")["dialogs"].empty()) << "a bot's seat opens nothing";
}

// The card record's detail view holds game time at 0, so it holds the table's input too: only the
// board answers, and a tap beside it closes it and lets the match go on. A refill by video then
// shows the board again and leaves the match running.
TEST_F(HandOverJourney, TheCardRecordsDetailViewHoldsTheTableUntilItCloses) {
    auto driver = ReturningPlayer({"set note_board_count int 1"});
    ASSERT_TRUE(driver);
    Run(*driver, "match 3 seed 3 stop-trick 1");
    Run(*driver, "tap noteBoardBtn");  // spends the last charge
    Run(*driver, "wait 1");
    Run(*driver, "tap zoomInBtn");
    Run(*driver, "wait 1");
    json screen = Run(*driver, "screen");
    EXPECT_EQ(screen["paused"], true);
    for (const json& control : screen["controls"])
        EXPECT_NE(control["name"].get<std::string>().find("/noteBoard/"), std::string::npos)
            << control["name"];
    Run(*driver, "tap 1800 1000");
    Run(*driver, "wait 1");
    screen = Run(*driver, "screen");
    EXPECT_EQ(screen["paused"], false) << "closed beside the board";
    EXPECT_FALSE(screen["controls"].empty());

    Run(*driver, "tap noteBoardBtn");  // no charge left: the video refills three
    Run(*driver, "until HouseAdCard/card/continueBtn 10");
    Run(*driver, "tap HouseAdCard/card/continueBtn");
    Run(*driver, "wait 3");
    screen = Run(*driver, "screen");
    EXPECT_EQ(screen["paused"], false) << "after the refill";
    EXPECT_FALSE(screen["controls"].empty()) << "after the refill";
    EXPECT_EQ(Run(*driver, "get note_board_count")["value"], 2) << "three refilled, one spent";
    Run(*driver, "match 3 seed 3");  // and the match plays to its end
}

// The banner comes with the between-rounds scores and goes with their Continue.
TEST_F(HandOverJourney, TheScoreDialogBringsTheBanner) {
    auto driver = ReturningPlayer({}, true);
    ASSERT_TRUE(driver);
    Run(*driver, "match 3 seed 3 stop-at score");
    EXPECT_TRUE(Run(*driver, "until HouseBanner 2")["ok"]);
    Run(*driver, "tap continueBtn");
    Run(*driver, "wait 2");
    EXPECT_EQ(driver->Execute("until HouseBanner 0.1")["ok"], false);
}

}  // namespace
}  // namespace pk
