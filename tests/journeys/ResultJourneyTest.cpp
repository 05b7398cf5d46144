// The result screen under the driver: a finished match's prize reaches the balance exactly once,
// and its experience and level are kept, whichever moment of the payout the game is killed at.
#include <gtest/gtest.h>

#include "app/drive/Driver.h"
#include "home/PlayerLevelManager.h"
#include "platform/ScratchFolder.h"
#include "support/CoinJourney.h"

#include <string>
#include <vector>

namespace pk {
namespace {

class ResultJourney : public testing::Test {
  protected:
    // With the developer's commands: the made-up finished matches open from them.
    static std::unique_ptr<Driver> Launch(const test::ScratchFolder& folder) {
        return test::StartOn(folder, 7, true);
    }
    static nlohmann::json Run(Driver& driver, const std::string& line) {
        nlohmann::json answer = driver.Execute(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
        return answer;
    }
    // A long is kept as text in the store; the digits either way.
    static std::string Stored(Driver& driver, const std::string& key) {
        const nlohmann::json value = Run(driver, "get " + key)["value"];
        return value.is_string() ? value.get<std::string>() : value.dump();
    }
};

// The developer's finished match is a win at the first table: a prize of 260 on 500 coins.
TEST_F(ResultJourney, APrizeIsPaidOnceWhereverTheGameIsKilled) {
    struct Case {
        const char* name;
        std::vector<std::string> before;  // what runs between opening the screen and the kill
    };
    const std::vector<Case> cases{
        {"while presenting", {"wait 1"}},
        {"before leaving", {"wait 4"}},
        {"as the coins fly", {"wait 4", "tap exitBtn", "wait 0.3"}},
        {"as the count ends", {"wait 4", "tap exitBtn", "wait 1"}},
        {"once it has closed", {"wait 4", "tap exitBtn", "wait 4"}},
    };
    std::string expAfter;  // the experience of the match, as a run to the end books it
    {
        const test::ScratchFolder folder;
        auto driver = Launch(folder);
        ASSERT_TRUE(driver);
        for (const char* line : {"wait 1", "dialog settlement", "wait 4", "tap exitBtn", "wait 4"})
            Run(*driver, line);
        expAfter = Stored(*driver, "player_exp");
        Run(*driver, "quit");
    }
    ASSERT_NE(expAfter, "null");
    ASSERT_NE(expAfter, "0");
    for (const Case& c : cases) {
        const test::ScratchFolder folder;
        {
            auto driver = Launch(folder);
            ASSERT_TRUE(driver);
            Run(*driver, "wait 1");
            Run(*driver, "dialog settlement");
            for (const std::string& line : c.before) Run(*driver, line);
            Run(*driver, "kill");
        }
        auto driver = Launch(folder);
        ASSERT_TRUE(driver);
        Run(*driver, "wait 1");
        EXPECT_EQ(Stored(*driver, "coin_count_long"), "760") << c.name;
        EXPECT_EQ(Stored(*driver, "player_exp"), expAfter) << c.name;
        EXPECT_EQ(test::OwedInStore(*driver), 0) << c.name;
        Run(*driver, "quit");
    }
}

// A match that gains a level owes its bonus with the prize; the level-up chain shows it. Killed at
// any step of either payout, the balance ends on the prize plus one bonus, at the level gained
// with the experience left over.
TEST_F(ResultJourney, ALevelBonusIsPaidOnceWhereverTheGameIsKilled) {
    const std::vector<std::string> script{"wait 1",         "dialog settlement-levelup",
                                          "wait 4",         "tap exitBtn",
                                          "wait 3",         "wait 2.8",
                                          "tap collectBtn", "wait 0.5",
                                          "wait 2",         "wait 2.5",
                                          "tap emptyBtn",   "wait 1"};
    std::int64_t bonus = 0;
    for (std::size_t killAt = 2; killAt <= script.size(); ++killAt) {
        const test::ScratchFolder folder;
        {
            auto driver = Launch(folder);
            ASSERT_TRUE(driver);
            for (std::size_t i = 0; i < killAt; ++i) Run(*driver, script[i]);
            bonus = PlayerLevelManager::Instance().GetLevelBonus(2);
            Run(*driver, "kill");
        }
        auto driver = Launch(folder);
        ASSERT_TRUE(driver);
        Run(*driver, "wait 1");
        const std::string step =
            "killed after " + script[killAt - 1] + " (step " + std::to_string(killAt) + ")";
        EXPECT_EQ(Stored(*driver, "coin_count_long"), std::to_string(760 + bonus)) << step;
        EXPECT_EQ(Stored(*driver, "player_level"), "2") << step;
        // The match earned exactly the first level's need.
        EXPECT_EQ(Stored(*driver, "player_exp"), "0") << step;
        Run(*driver, "quit");
    }
    EXPECT_GT(bonus, 0);
}

// A match played from the lobby and won at the first table (a prize of 260 on 400 coins), then
// the free coins taken on its result screen (the level's income, 200) before leaving it. Each pays
// only itself: the free coins do not pay the prize early, and the exit counts the prize in once,
// so every counter on the way shows the balance the store holds. Killed after each step in turn,
// the next start holds the prize and, once they were collected, the free coins.
TEST_F(ResultJourney, FreeCoinsTakenOnTheResultScreenLeaveThePrizeToItsPayout) {
    struct Step {
        std::string line;
        long long afterKill;  // the balance the next start shows when killed after this step
        std::string counter;  // the screen whose counter then shows the stored balance
    };
    const std::vector<Step> steps{
        {"match 3 seed 1 stop-at result", 660, ""},
        {"wait 4", 660, ""},
        {"tap SettlementDialog/contentPanel/freeCoinBtn", 660, ""},
        {"wait 1.5", 660, ""},
        {"tap collectBtn", 860, ""},
        {"wait 4", 860, "SettlementDialog"},  // the free coins have gone; the prize is still owed
        {"tap exitBtn", 860, ""},
        {"wait 1.3", 860, "SettlementDialog"},  // the prize has flown in
        {"wait 4", 860, "HomeScene"},
    };
    for (std::size_t killAfter = 1; killAfter <= steps.size(); ++killAfter) {
        const std::string where =
            "killed after " + steps[killAfter - 1].line + " (step " + std::to_string(killAfter) + ")";
        const test::ScratchFolder folder;
        {
            auto driver = Launch(folder);
            ASSERT_TRUE(driver);
            for (const char* line : {"until cancelBtn 10", "tap cancelBtn", "until bgBtn 5", "tap bgBtn"})
                Run(*driver, line);
            for (std::size_t i = 0; i < killAfter; ++i) {
                const Step& step = steps[i];
                Run(*driver, step.line);
                if (!step.counter.empty()) {
                    EXPECT_EQ(test::CounterShown(*driver, step.counter),
                              std::stoll(Stored(*driver, "coin_count_long")))
                        << step.counter << "'s counter after " << step.line;
                }
            }
            if (killAfter == 6) {
                EXPECT_EQ(Stored(*driver, "coin_count_long"), "600") << "the free coins alone";
                EXPECT_EQ(test::OwedInStore(*driver), 260) << "the prize waits for its payout";
            }
            Run(*driver, "kill");
        }
        auto driver = Launch(folder);
        ASSERT_TRUE(driver);
        Run(*driver, "wait 1");
        EXPECT_EQ(Stored(*driver, "coin_count_long"), std::to_string(steps[killAfter - 1].afterKill))
            << where;
        EXPECT_EQ(test::OwedInStore(*driver), 0) << where;
        Run(*driver, "quit");
    }
}

}  // namespace
}  // namespace pk
