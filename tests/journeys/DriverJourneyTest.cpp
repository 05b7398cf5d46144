// The driver as a library: the real game under the virtual clock, answered line by line.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/drive/Driver.h"
#include "model/Card.h"
#include "platform/ScratchFolder.h"

namespace pk {
namespace {

// Checks the driver's command language against a real game: saving across runs, refusals, screen
// answers and automatic play. Each test launches on the fixture's scratch folder, sends lines
// through Run and reads the JSON that comes back. Launching again within a test reopens the same
// saved data, which is how the tests tell what quit and kill leave behind. Run only demands that
// an answer has an "ok" field, since some tests expect a refusal; whether it is true is for the
// caller to check.
class DriverJourney : public testing::Test {
  protected:
    std::unique_ptr<Driver> Launch() {
        LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.seed = 7;
        options.now = "2026-01-05T10:00:00";
        std::string error;
        auto driver = Driver::Start(options, error);
        EXPECT_TRUE(driver) << error;
        return driver;
    }
    static nlohmann::json Run(Driver& driver, const std::string& line) {
        nlohmann::json answer = driver.Execute(line);
        EXPECT_TRUE(answer.contains("ok")) << line;
        return answer;
    }

    test::ScratchFolder folder;
};

TEST_F(DriverJourney, ASecondLaunchFindsWhatTheFirstSaved) {
    {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        // The text value holds spaces, so the rest of the line has to be taken as one value.
        EXPECT_TRUE(Run(*driver, "set player_name text Ada of Lovelace")["ok"]);
        EXPECT_TRUE(Run(*driver, "set coin_count_long int 1234")["ok"]);
        EXPECT_TRUE(Run(*driver, "quit")["ok"]);
    }
    auto driver = Launch();
    ASSERT_TRUE(driver);
    EXPECT_EQ(Run(*driver, "get player_name")["value"], "Ada of Lovelace");
    EXPECT_EQ(Run(*driver, "get coin_count_long")["value"], 1234);
    // A key that was never set answers null, which sets it apart from a stored 0 or empty text.
    EXPECT_TRUE(Run(*driver, "get no_such_key")["value"].is_null());
}

TEST_F(DriverJourney, AKilledRunSavesNothingMore) {
    {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        // This run ends with quit and the next with kill, so the third finds "kept" at 1 and no
        // "lost". Both keys are needed: a folder that saved nothing would also lack "lost".
        Run(*driver, "set kept int 1");
        Run(*driver, "quit");
    }
    {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        Run(*driver, "set lost int 2");
        EXPECT_TRUE(Run(*driver, "kill")["ok"]);
        EXPECT_TRUE(driver->Finished());
    }
    auto driver = Launch();
    ASSERT_TRUE(driver);
    EXPECT_EQ(Run(*driver, "get kept")["value"], 1);
    EXPECT_TRUE(Run(*driver, "get lost")["value"].is_null());
}

TEST_F(DriverJourney, RefusesWhatItCannotDo) {
    auto driver = Launch();
    ASSERT_TRUE(driver);
    // Each error is only a part of the expected message, so its wording around that part may
    // change. 99999999999 is well formed but above 2147483647, the largest 32-bit int, and so gets
    // an error of its own instead of the usage line.
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"fly away", "unknown command"},
        {"wait", "usage: wait"},
        {"wait -1", "usage: wait"},
        {"set key float 1.5", "usage: set"},
        {"set key int 99999999999", "not a 32-bit"},
        {"tap nowhereButton", "no shown node"},
        {"until nowhereButton 0.5", "not shown within 0.5 s"},
        {"resize 10 10", "usage: resize"},
        {"drag 1 2 3", "usage: drag"},
    };
    // All the lines go to one driver, so a refusal must leave it able to answer the next.
    for (const Case& c : cases) {
        const auto answer = Run(*driver, c.line);
        EXPECT_FALSE(answer["ok"]) << c.line;
        EXPECT_NE(answer.value("error", "").find(c.error), std::string::npos)
            << c.line << ": " << answer.dump();
    }
}

TEST_F(DriverJourney, AnswersTheScreenAndTakesAShot) {
    auto driver = Launch();
    ASSERT_TRUE(driver);
    const auto screen = Run(*driver, "screen");
    ASSERT_TRUE(screen["ok"]);
    for (const char* field : {"dialogs", "controls", "texts", "blocked", "paused"})
        EXPECT_TRUE(screen.contains(field)) << field;
    const std::string shot = (folder / "shot.png").string();
    EXPECT_TRUE(Run(*driver, "shot " + shot)["ok"]);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(Run(*driver, "pause")["ok"]);
    // The screen still answers while the game is paused, and the flag follows both pause and
    // resume.
    EXPECT_TRUE(Run(*driver, "screen")["paused"]);
    EXPECT_TRUE(Run(*driver, "resume")["ok"]);
    EXPECT_FALSE(Run(*driver, "screen")["paused"]);
}

// "match" answers what stands on the table; "autoplay turn" plays the human's one turn by taps,
// "round" stops at the score dialog and "match" at the result screen.
TEST_F(DriverJourney, AnswersTheMatchAndPlaysTheHumansSeatByTheTurnTheRoundOrTheMatch) {
    auto driver = Launch();
    ASSERT_TRUE(driver);
    EXPECT_FALSE(Run(*driver, "match")["ok"]) << "no match on the table yet";
    // Each "until" comes before its tap because a tap on a node that is not shown is refused. A
    // failure here ends the test, as the rest needs a match that has reached the human's bid.
    for (const char* line : {"until cancelBtn 10", "tap cancelBtn", "until bgBtn 5", "tap bgBtn",
                             "until bidUI/confirm 40", "wait 1.5"})
        ASSERT_TRUE(Run(*driver, line)["ok"]) << line;
    constexpr int kHuman = Index(Player::Player);  // seats are answered in the model's order
    nlohmann::json state = Run(*driver, "match");
    ASSERT_TRUE(state["ok"]);
    EXPECT_EQ(state["step"], "Bid");
    EXPECT_EQ(state["round"], 1);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(state["hands"][seat].size(), 13u) << seat;

    // The human's first turn is his bid, so no card leaves his hand yet.
    ASSERT_TRUE(Run(*driver, "autoplay turn")["ok"]);
    state = Run(*driver, "match");
    EXPECT_GE(state["bids"][kHuman].get<int>(), 1) << "the human has bid";
    EXPECT_NE(state["turn"], kHuman) << "and the turn has passed";

    // The turn had passed to another seat, so this call has to run the game on until the human may
    // play. A card can go by a tap or a drag; the sum of 1 allows either but not both.
    const nlohmann::json play = Run(*driver, "autoplay turn");
    ASSERT_TRUE(play["ok"]);
    EXPECT_EQ(play["taps"].get<int>() + play["drags"].get<int>(), 1) << "one card";
    state = Run(*driver, "match");
    EXPECT_EQ(state["hands"][kHuman].size(), 12u) << "the card has left the hand";

    // Starts in the middle of the round, with 12 cards in the human's hand, and plays it to the
    // end.
    ASSERT_TRUE(Run(*driver, "autoplay round")["ok"]);
    const nlohmann::json dialogs = Run(*driver, "screen")["dialogs"];
    EXPECT_NE(std::find(dialogs.begin(), dialogs.end(), "ScoreDialog"), dialogs.end()) << dialogs.dump();
    state = Run(*driver, "match");
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(state["hands"][seat].empty()) << seat;

    // Goes on from the open ScoreDialog without the test closing it.
    ASSERT_TRUE(Run(*driver, "autoplay match")["ok"]);
    const nlohmann::json last = Run(*driver, "screen")["dialogs"];
    EXPECT_NE(std::find(last.begin(), last.end(), "SettlementDialog"), last.end()) << last.dump();
}

}  // namespace
}  // namespace pk
