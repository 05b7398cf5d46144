// A new player's way from the home screen through a match to a level-up and an unlock, played
// through the real game: the match starts from the lobby, the result screen pays the prize, the
// level-up chain its bonus, the lobby shows the tables opened and the wheel's free spin pays its
// prize. The game is killed after every step of the payouts in turn, and each restart must hold
// the same balance, to the coin; each counter on the way counts in only its own payout.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "app/drive/Driver.h"
#include "foundation/dialog/BaseDialog.h"
#include "home/ExpBar.h"
#include "home/HomeScene.h"
#include "home/PlayerLevelManager.h"
#include "home/TableUnlocks.h"
#include "home/levelup/LevelUpPanels.h"
#include "home/result/SettlementDialog.h"
#include "journeys/FreshStart.h"
#include "model/Game.h"
#include "model/MatchReward.h"
#include "platform/ScratchFolder.h"
#include "support/CoinJourney.h"
#include "table_scene/SingleGameScene.h"

namespace pk {
namespace {

using nlohmann::json;

constexpr int kBet = 100;       // the table the lobby's pointer starts
constexpr int kStartLevel = 3;  // one level short of the second pair of tables

class ProgressJourney : public testing::Test {
  protected:
    static std::unique_ptr<Driver> Launch(const test::ScratchFolder& folder) {
        // Each start is a new process.
        std::string error;
        auto driver = test::StartFresh(folder.Path().string(), error);
        EXPECT_TRUE(driver) << error;
        return driver;
    }
    static json Run(Driver& driver, const std::string& line) {
        json answer = driver.Execute(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump().substr(0, 400);
        return answer;
    }
    // Long values are kept as decimal text; an absent one reads as 0.
    static long long Long(Driver& driver, const std::string& key) {
        const json value = driver.Execute("get " + key)["value"];
        if (value.is_string()) return std::stoll(value.get<std::string>());
        return value.is_number() ? value.get<long long>() : 0;
    }

    // The new player declines the lesson and is one experience point short of level 4 when the
    // pointer's tap starts the lobby's first table; the match is then played to its result screen.
    static std::vector<std::string> Script() {
        const long long need = PlayerLevelManager::Instance().GetExpToLevelUp(kStartLevel);
        return {"until cancelBtn 10", "tap cancelBtn", "until bgBtn 5",
                fmt::format("set player_level int {}", kStartLevel),
                fmt::format("set player_exp text {}", need - 1), "tap bgBtn", "match 5 seed 1 stop-at result",
                // the result screen: presenting, then left by Home while the prize flies in
                "wait 4", "tap exitBtn", "wait 0.3", "wait 1",
                // the level-up panel: its bonus collected and counted in
                "wait 5", "tap collectBtn", "wait 0.5", "wait 0.6", "wait 3.4",
                // the income panel, the unlock panel, then the lobby's unlock animation
                "tap emptyBtn", "wait 3", "tap emptyBtn", "wait 1", "wait 3",
                // the wheel's free spin of the day, its prize collected and counted in
                "tap luckyWheelBtn", "wait 2", "tap spinBtn", "wait 6", "tap collectBtn", "wait 0.5",
                "wait 4", "tap defaultCloseBtn", "wait 1"};
    }
    // The new player declines the lesson; at `level` with `short` experience points short of
    // `levels` more levels and the tables up to `announced` shown, he starts the lobby's first
    // table, plays it to the result screen and leaves it by `exit` (Home) or Continue.
    static std::vector<std::string> LevelUpScript(int level, int levels, int announced,
                                                  const std::string& exit) {
        long long exp = 0;
        for (int k = level; k < level + levels; ++k) exp += PlayerLevelManager::Instance().GetExpToLevelUp(k);
        return {"until cancelBtn 10", "tap cancelBtn", "until bgBtn 5",
                fmt::format("set player_level int {}", level), fmt::format("set player_exp text {}", exp - 1),
                fmt::format("set Norvane.UnlockedMaxIndex int {}", announced), "tap bgBtn",
                "match 5 seed 1 stop-at result", "wait 4", "tap " + exit, "wait 1.3",
                // the level-up panel's bonus, then the income panel
                "wait 5", "tap collectBtn", "wait 4.5", "tap emptyBtn", "wait 3"};
    }
    static bool AtHome() {
        const HomeScene* home = HomeScene::Instance();
        const SingleGameScene* table = SingleGameScene::Instance();
        return home && home->homeRoot && home->homeRoot->ActiveInHierarchy() && !(table && table->Showing());
    }
    static bool NextMatchOn() {
        const SingleGameScene* table = SingleGameScene::Instance();
        return table && table->isInGame && table->Showing();
    }
    static constexpr std::size_t kFirstPayoutStep = 7;  // the steps before it play the match
    static constexpr const char* kSpin = "tap spinBtn";
};

TEST_F(ProgressJourney, APrizeABonusAndAnUnlockArePaidOnceWhereverTheGameIsKilled) {
    // The whole way once, without a kill: the balance every restart must show before the spin;
    // after it, that and the wheel's prize (which differs from run to run), owed from the spin.
    long long beforeSpin = 0;
    const std::vector<std::string> script = [] {
        const test::ScratchFolder probe;
        auto driver = Launch(probe);
        return driver ? Script() : std::vector<std::string>{};
    }();
    ASSERT_FALSE(script.empty());
    {
        const test::ScratchFolder folder;
        auto driver = Launch(folder);
        ASSERT_TRUE(driver);
        // The counters that the payouts fly into, two steps after each tap that pays: each shows the
        // balance the profile holds, so the prize alone on the result screen and the bonus alone
        // on its panel; the lobby's at the end.
        const auto after = [&](const std::string& line) {
            return static_cast<std::size_t>(std::find(script.begin(), script.end(), line) - script.begin()) +
                   2;
        };
        const std::map<std::size_t, std::string> counters{{after("tap exitBtn"), "SettlementDialog"},
                                                          {after("tap collectBtn"), "LevelUpPanel"},
                                                          {script.size() - 1, "HomeScene"}};
        long long wheelPrize = 0;
        for (std::size_t i = 0; i < script.size(); ++i) {
            if (script[i] == kSpin) beforeSpin = Long(*driver, "coin_count_long");
            Run(*driver, script[i]);
            if (script[i] == kSpin) wheelPrize = test::OwedInStore(*driver);
            if (const auto found = counters.find(i); found != counters.end()) {
                EXPECT_EQ(test::CounterShown(*driver, found->second), Long(*driver, "coin_count_long"))
                    << "the counter of " << found->second << " once its coins have landed";
            }
        }
        const long long expected = Long(*driver, "coin_count_long");
        EXPECT_GT(wheelPrize, 0) << "the spin owes its prize";
        EXPECT_EQ(expected, beforeSpin + wheelPrize) << "the wheel paid its prize alone";
        EXPECT_EQ(Run(*driver, "get player_level")["value"], kStartLevel + 1);
        EXPECT_EQ(Run(*driver, "get Norvane.UnlockedMaxIndex")["value"], 1) << "tables 3 and 4 opened";
        EXPECT_EQ(test::OwedInStore(*driver), 0);
        // The bet less, the place's prize and the new level's bonus, whatever place the match gave.
        const long long bonus = PlayerLevelManager::Instance().GetLevelBonus(kStartLevel + 1);
        bool known = false;
        for (int place = 1; place <= 4; ++place)
            known = known || beforeSpin == 500 - kBet + MatchReward::Prize(kBet, place) + bonus;
        EXPECT_TRUE(known) << beforeSpin << " is no place's prize plus the bonus of " << bonus;
        EXPECT_GT(bonus, 0);
        Run(*driver, "quit");
    }
    for (std::size_t killAt = kFirstPayoutStep; killAt <= script.size(); ++killAt) {
        SCOPED_TRACE(fmt::format("killed after step {}", killAt));
        long long wheelPrize = 0;
        const test::ScratchFolder folder;
        {
            auto driver = Launch(folder);
            ASSERT_TRUE(driver);
            for (std::size_t i = 0; i < killAt; ++i) {
                Run(*driver, script[i]);
                if (script[i] == kSpin) wheelPrize = test::OwedInStore(*driver);
            }
            Run(*driver, "kill");
        }
        auto driver = Launch(folder);
        ASSERT_TRUE(driver);
        Run(*driver, "wait 1");
        const std::string where = fmt::format("killed after {} (step {})", script[killAt - 1], killAt);
        const bool spun = std::find(script.begin(), script.begin() + static_cast<long>(killAt), kSpin) !=
                          script.begin() + static_cast<long>(killAt);
        EXPECT_EQ(Long(*driver, "coin_count_long"), beforeSpin + (spun ? wheelPrize : 0)) << where;
        EXPECT_EQ(test::OwedInStore(*driver), 0) << where;
        EXPECT_EQ(Run(*driver, "get player_level")["value"], kStartLevel + 1) << where;
        Run(*driver, "quit");
    }
}

// Left by continue, the result screen's level-up panels end in the next match at the same table,
// not on the home screen.
TEST_F(ProgressJourney, AfterALevelGainedOnContinueTheNextMatchStarts) {
    const test::ScratchFolder folder;
    auto driver = Launch(folder);
    ASSERT_TRUE(driver);
    for (std::string line : Script()) {
        if (line == "tap luckyWheelBtn") break;  // the next match is on the table by then
        if (line == "tap exitBtn") line = "tap continueBtn";
        Run(*driver, line);
    }
    Run(*driver, "wait 2");
    EXPECT_EQ(Run(*driver, "get player_level")["value"], kStartLevel + 1);
    EXPECT_TRUE(Run(*driver, "screen")["dialogs"].empty());
    const SingleGameScene* table = SingleGameScene::Instance();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isInGame);
    EXPECT_TRUE(table->Showing());
    ASSERT_TRUE(table->game);
    EXPECT_EQ(table->game->bet, kBet);
    Run(*driver, "quit");
}

// Until the level-up panel has shown the new level, the result screen's bar keeps the level the
// match began at, filled as far as the match began.
TEST_F(ProgressJourney, TheResultScreensBarKeepsTheLevelUntilTheLevelUpIsShown) {
    const test::ScratchFolder folder;
    auto driver = Launch(folder);
    ASSERT_TRUE(driver);
    for (const std::string& line : Script()) {
        if (line == "tap exitBtn") break;  // presented, and not left yet
        Run(*driver, line);
    }
    EXPECT_EQ(Run(*driver, "get player_level")["value"], kStartLevel + 1) << "the match is booked";
    const SettlementDialog* result = BaseDialog::Opened<SettlementDialog>();
    ASSERT_TRUE(result && result->expBar.Get());
    const ExpBar& bar = *result->expBar.Get();
    EXPECT_EQ(bar.Level(), kStartLevel);
    const long long need = PlayerLevelManager::Instance().GetExpToLevelUp(kStartLevel);
    EXPECT_EQ(bar.ExpToLevelUp(), need);
    EXPECT_EQ(bar.CurrentExp(), need - 1);
    Run(*driver, "quit");
}

// From level 3 past 7 in one match: one unlock panel for indices 1 and 2, showing index 2; its Home
// button goes home although the player had chosen to play on.
TEST_F(ProgressJourney, AJumpOverTwoThresholdsAnnouncesBothAndItsHomeButtonGoesHome) {
    const test::ScratchFolder folder;
    auto driver = Launch(folder);
    ASSERT_TRUE(driver);
    for (const std::string& line : LevelUpScript(kStartLevel, 4, 0, "continueBtn")) Run(*driver, line);
    EXPECT_GE(Run(*driver, "get player_level")["value"], 7);
    const UnlockPanel* unlock = BaseDialog::Opened<UnlockPanel>();
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->ShownIndex(), 2);
    EXPECT_EQ(TableUnlocks::unplayedUnlockAnim, (std::vector<int>{1, 2}));
    EXPECT_EQ(Run(*driver, "get Norvane.UnlockedMaxIndex")["value"], 2);
    Run(*driver, "tap UnlockPanel/exitBtn");
    Run(*driver, "wait 2");
    EXPECT_TRUE(AtHome());
    EXPECT_FALSE(NextMatchOn());
    Run(*driver, "quit");
}

// No new threshold: the chain ends after the income panel, where the result screen was left.
TEST_F(ProgressJourney, WithoutANewThresholdTheChainEndsWhereThePlayerChose) {
    for (const char* exit : {"exitBtn", "continueBtn"}) {
        SCOPED_TRACE(exit);
        const bool home = exit == std::string("exitBtn");
        const test::ScratchFolder folder;
        auto driver = Launch(folder);
        ASSERT_TRUE(driver);
        for (const std::string& line : LevelUpScript(5, 1, 1, exit)) Run(*driver, line);
        Run(*driver, "wait 1");
        EXPECT_EQ(Run(*driver, "get player_level")["value"], 6);
        EXPECT_EQ(BaseDialog::Opened<UnlockPanel>(), nullptr);
        EXPECT_EQ(Run(*driver, "get Norvane.UnlockedMaxIndex")["value"], 1);
        EXPECT_EQ(AtHome(), home);
        EXPECT_EQ(NextMatchOn(), !home);
        Run(*driver, "quit");
    }
}

}  // namespace
}  // namespace pk
