// The result screen under the driver: a finished match's prize reaches the balance exactly once,
// whichever moment of the payout the game is killed at.
#include <gtest/gtest.h>

#include "app/drive/Driver.h"
#include "home/PlayerLevelManager.h"
#include "platform/ScratchFolder.h"

#include <string>
#include <vector>

namespace pk {
namespace {

class ResultJourney : public testing::Test {
  protected:
    static std::unique_ptr<Driver> Launch(const test::ScratchFolder& folder) {
        LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.seed = 7;
        options.now = "2026-01-05T10:00:00";
        options.dev = true;
        std::string error;
        auto driver = Driver::Start(options, error);
        EXPECT_TRUE(driver) << error;
        return driver;
    }
    static nlohmann::json Run(Driver& driver, const std::string& line) {
        nlohmann::json answer = driver.Execute(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
        return answer;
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
        // A long is kept as text in the store; compare the digits.
        const nlohmann::json coins = Run(*driver, "get coin_count_long")["value"];
        EXPECT_EQ(coins.is_string() ? coins.get<std::string>() : coins.dump(), "760") << c.name;
        EXPECT_TRUE(Run(*driver, "get coins_owed")["value"].is_null()) << c.name;
        Run(*driver, "quit");
    }
}

// A match that gains a level owes its bonus with the prize; the level-up chain shows it. Killed at
// any step of either payout, the balance ends on the prize plus one bonus.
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
        const nlohmann::json coins = Run(*driver, "get coin_count_long")["value"];
        EXPECT_EQ(coins.is_string() ? coins.get<std::string>() : coins.dump(), std::to_string(760 + bonus))
            << "killed after " << script[killAt - 1] << " (step " << killAt << ")";
        EXPECT_EQ(Run(*driver, "get player_level")["value"], 2);
        Run(*driver, "quit");
    }
    EXPECT_GT(bonus, 0);
}

}  // namespace
}  // namespace pk
