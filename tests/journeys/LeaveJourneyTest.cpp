// A match left from the table's menu is booked as lost, in the profile's counters and in the
// statistics file, and its round with it only when one was in play: not while the human bids.
// Neither counts as played on the statistics dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/drive/Driver.h"
#include "model/Game.h"
#include "platform/ScratchFolder.h"
#include "platform/storage/Files.h"

namespace pk {
namespace {

using nlohmann::json;
using Step = Game::GameStep;

class LeaveJourney : public testing::Test {
  protected:
    void Launch() {
        LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.seed = 3;
        std::string error;
        driver = Driver::Start(options, error);
        ASSERT_TRUE(driver) << error;
    }
    json Run(const std::string& line) {
        json answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump().substr(0, 300);
        return answer;
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += 0.1) driver->RunSeconds(0.1);
        return done();
    }
    // Past the lesson offer and the lobby's pointer, which starts the first table, to the human's
    // bid; the touch block of the bid panel's first second is over.
    void ToTheHumansBid() {
        Run("until cancelBtn 10");
        Run("tap cancelBtn");
        Run("until bgBtn 5");
        Run("tap bgBtn");
        Run("until bidUI/confirm 40");
        Run("wait 1.5");
    }
    // Quit from the side menu and answer yes; then, unless told not to, let the lobby come back.
    void LeaveByTheMenu(bool thenWait = true) {
        Run("tap menuBtn");
        Run("wait 1");
        Run("tap quitBtn");
        Run("until AskYesNoDialog/okBtn 5");
        Run("wait 1");
        Run("tap AskYesNoDialog/okBtn");
        if (thenWait) Run("wait 3");
    }
    json Stored(const std::string& key) { return Run("get " + key)["value"]; }
    // The statistics file, without its byte-order mark.
    json StatisticFile() const {
        const auto text = Files::ReadText(folder / "Tessolt_Statistic");
        if (!text) return nullptr;
        const std::string body = text->rfind("\xEF\xBB\xBF", 0) == 0 ? text->substr(3) : *text;
        return json::parse(body, nullptr, false);
    }
    std::string ShownText(const std::string& tail) {
        const json screen = Run("screen");
        for (const json& t : screen["texts"]) {
            const std::string name = t["name"];
            if (name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
                return t["text"];
        }
        ADD_FAILURE() << "no text " << tail;
        return {};
    }

    test::ScratchFolder folder;
    std::unique_ptr<Driver> driver;
};

class LeaveAt : public LeaveJourney, public testing::WithParamInterface<bool> {};

TEST_P(LeaveAt, BooksTheMatchAndOnlyARoundInPlay) {
    const bool inPlay = GetParam();
    Launch();
    ToTheHumansBid();
    if (inPlay) {
        // With the bots' bids of one or more, seven makes a total above nine: the cards are played.
        Run("tap scores/bid7");
        Run("tap bidUI/confirm");
        ASSERT_TRUE(RunUntil([] { return Game::Instance()->gameStep == Step::PlayCard; }, 20));
    }
    ASSERT_EQ(Game::Instance()->gameStep == Step::Bid, !inPlay);
    LeaveByTheMenu();

    const json round = inPlay ? json(1) : json(nullptr);
    EXPECT_EQ(Stored("round_count"), round);
    EXPECT_EQ(Stored("round_lose_streak"), round);
    EXPECT_EQ(Stored("game_count"), 1);
    EXPECT_EQ(Stored("lose_streak"), 1);
    EXPECT_EQ(Stored("win_streak"), 0);
    const json file = StatisticFile();
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file["roundCount"], inPlay ? 1 : 0);
    EXPECT_EQ(file["gameCount"], 1);
    EXPECT_EQ(file["winStreak"], 0);

    // The player's own figures count only what was played to its score.
    Run("tap avatarBtn");
    Run("until totalRoundPlayedRow/totalRoundPlayed 5");
    Run("wait 1");
    EXPECT_EQ(ShownText("totalRoundPlayed"), "0");
    EXPECT_EQ(ShownText("totalLast5"), "-");
}

// The bet of a match left before its first save is lost for good: a kill straight after leaving
// does not give it back at the next start.
TEST_F(LeaveJourney, ABetLostByLeavingStaysLostWhenTheGameIsKilledAtOnce) {
    Launch();
    ToTheHumansBid();
    const json afterBet = Stored("coin_count_long");
    LeaveByTheMenu(false);
    Run("kill");
    driver.reset();
    Launch();
    Run("wait 4");
    EXPECT_EQ(Stored("coin_count_long"), afterBet);
}

INSTANTIATE_TEST_SUITE_P(Moments, LeaveAt, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& moment) {
                             return moment.param ? "DuringCardPlay" : "WhileBidding";
                         });

}  // namespace
}  // namespace pk
