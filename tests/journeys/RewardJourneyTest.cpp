// A new player collects the lobby's rewards through the real game: the free coins, a week of daily
// bonuses moved along by the wall clock, and spins of the wheel, with the game killed in the middle
// of a payout; every balance is checked to the coin.
#include <gtest/gtest.h>

#include "app/drive/Driver.h"
#include "platform/ScratchFolder.h"

namespace pk {
namespace {

class RewardJourney : public testing::Test {
  protected:
    std::unique_ptr<Driver> Launch() {
        LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.seed = 11;
        options.now = "2026-01-05T10:00:00";
        std::string error;
        auto driver = Driver::Start(options, error);
        EXPECT_TRUE(driver) << error;
        return driver;
    }
    static nlohmann::json Run(Driver& driver, const std::string& line) {
        nlohmann::json answer = driver.Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump().substr(0, 300);
        return answer;
    }
    // Long values are stored as decimal text; an absent one reads as 0.
    static long long Long(Driver& driver, const std::string& key) {
        const nlohmann::json value = driver.Execute("get " + key)["value"];
        if (value.is_string()) return std::stoll(value.get<std::string>());
        return value.is_number() ? value.get<long long>() : 0;
    }
    static long long Coins(Driver& driver) { return Long(driver, "coin_count_long"); }
    // Past the lesson offer and the pointer that follows it.
    static void ToLobby(Driver& driver) {
        Run(driver, "until cancelBtn 10");
        Run(driver, "tap cancelBtn");
        Run(driver, "until bgBtn 5");
        Run(driver, "tap bgBtn");
        Run(driver, "wait 1");
    }

    test::ScratchFolder folder;
};

TEST_F(RewardJourney, FreeCoinsAWeekOfBonusesAndTheWheelPayToTheCoin) {
    long long expected = 500;
    {
        auto driver = Launch();
        ASSERT_TRUE(driver);
        ToLobby(*driver);
        Run(*driver, "tap freeCoinBtn");
        Run(*driver, "until collectBtn 5");
        Run(*driver, "tap collectBtn");
        Run(*driver, "wait 3");
        expected += 200;
        EXPECT_EQ(Coins(*driver), expected);

        const int week[] = {150, 300, 450, 600, 800, 1000, 1200};
        for (int day = 0; day < 7; ++day) {
            Run(*driver, "tap dailyBounsBtn");
            Run(*driver, "wait 2");
            Run(*driver, "tap day." + std::to_string(day + 1));
            Run(*driver, "wait 4");
            Run(*driver, "tap collect");
            Run(*driver, "wait 4");
            expected += week[day];
            EXPECT_EQ(Coins(*driver), expected) << "day " << day + 1;
            Run(*driver, "clock 86400");
            Run(*driver, "wait 1");
        }

        // The day's free spin, killed while the wheel turns: the prize is owed, not lost.
        Run(*driver, "tap luckyWheelBtn");
        Run(*driver, "wait 2");
        Run(*driver, "tap spinBtn");
        Run(*driver, "wait 2");
        const long long owed = Long(*driver, "coins_owed");
        EXPECT_GT(owed, 0);
        expected += owed;
        Run(*driver, "kill");
    }
    auto driver = Launch();
    ASSERT_TRUE(driver);
    Run(*driver, "wait 4");
    EXPECT_EQ(Coins(*driver), expected) << "paid at the next start";
    EXPECT_EQ(Long(*driver, "coins_owed"), 0);
}

}  // namespace
}  // namespace pk
