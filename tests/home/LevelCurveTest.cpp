/*
 * Checks the numbers of the level curve, then what a match does with them. PlayerLevelConfig
 * derives need, bonus and income from the table bets by a level index that starts at 0;
 * PlayerLevelManager takes levels from 1 and applies a match's experience to the profile.
 * MatchSettlement builds on the manager and records the prize and the level bonus as owed coins,
 * which reach the balance in a separate payout. The fixture logs the events in order, so a test
 * can compare them as one string.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "EconomyFixture.h"
#include "foundation/EventBusEx.h"
#include "home/MatchSettlement.h"
#include "home/PlayerLevelManager.h"

namespace pk {
namespace {

class LevelCurveTest : public test::EconomyTest {
  protected:
    LevelCurveTest() {
        // The bus is a singleton and outlives the fixture, so the destructor must remove both
        // listeners or later events would call into a destroyed object.
        EventBusEx::Instance().AddListener(this, &LevelCurveTest::OnLevelUp);
        EventBusEx::Instance().AddListener(this, &LevelCurveTest::OnExp);
    }
    ~LevelCurveTest() override {
        EventBusEx::Instance().RemoveListener(this, &LevelCurveTest::OnLevelUp);
        EventBusEx::Instance().RemoveListener(this, &LevelCurveTest::OnExp);
    }
    // Reads the level when the event arrives, so "L2L3E" also proves that each level was stored
    // before it was announced.
    void OnLevelUp(const PlayerLevelUpEvt&) { events += "L" + std::to_string(profile.PlayerLevel()); }
    void OnExp(const PlayerExpUpdateEvt&) { events += "E"; }

    // Every 3-round bet 1000, so the curve's own factors show.
    TableConfigPages flat = PagesWithBets(std::vector<int>(8, 1000));
    std::string events;
};

TEST_F(LevelCurveTest, NeedBonusAndIncomeAtLowAndMiddleLevels) {
    const PlayerLevelConfig config(flat);
    struct Case {
        int levelIndex, need, bonus, income;
    };
    // With a bet of 1000 the need follows 1000 * (1.055^(index + 2) + 1.6): index 10 gives 1.901 +
    // 1.6, so 3501. Income is 200 * (index + 1), which makes 2200 there. The bonus grows by about
    // half a percent a level and is cut down to a multiple of ten: 1051 becomes 1050.
    for (const Case& c :
         {Case{0, 2713, 1000, 200}, Case{10, 3501, 1050, 2200}, Case{50, 17785, 1280, 10200}}) {
        EXPECT_EQ(config.GetExpToLevelUP(c.levelIndex), c.need) << c.levelIndex;
        EXPECT_EQ(config.GetLevelBonus(c.levelIndex), c.bonus) << c.levelIndex;
        EXPECT_EQ(config.GetLevelIncome(c.levelIndex), c.income) << c.levelIndex;
    }
    PlayerLevelManager levels(flat, profile);
    // The manager's level is one more than the config's index: level 10 is index 9 and earns 200 *
    // 10 = 2000.
    EXPECT_EQ(levels.GetLevelIncome(1), 200);
    EXPECT_EQ(levels.GetLevelIncome(10), 2000);
}

// Levels 1-3 read column 1 of page 0, 4-6 column 3, 7-9 column 1 of page 1; past the last page the
// last page's columns 1 and 3 alternate; a level below 1 reads the first.
TEST_F(LevelCurveTest, TheBetOfALevelComesFromItsUnlockedTables) {
    const TableConfigPages pages = PagesWithBets({100, 200, 300, 400, 500, 600, 800, 1000});
    const PlayerLevelConfig config(pages);
    struct Case {
        int levelIndex, bet;
    };
    // Three indexes share a bet, so index / 3 picks the step. 9 / 3 = 3 is column 3 of page 1, the
    // bet of 1000. Index 12 gives step 4, past the last page, where even steps read column 1 (600)
    // and odd ones column 3 (1000); 600 / 3 = 200 is even.
    for (const Case& c : {Case{0, 200}, Case{2, 200}, Case{3, 400}, Case{5, 400}, Case{6, 600}, Case{9, 1000},
                          Case{12, 600}, Case{15, 1000}, Case{600, 600}, Case{-7, 200}})
        EXPECT_EQ(config.BetOfLevel(c.levelIndex), c.bet) << c.levelIndex;
}

TEST_F(LevelCurveTest, AnswersSaturateAndANeedIsNeverBelowOne) {
    const TableConfigPages top = PagesWithBets(std::vector<int>(4, 1'000'000));
    const PlayerLevelConfig config(top);
    EXPECT_EQ(config.GetExpToLevelUP(400), INT_MAX);
    EXPECT_EQ(config.GetExpToLevelUP(std::numeric_limits<int>::max()), INT_MAX);
    // The bonus is capped first and cut to a multiple of ten afterwards, so its ceiling is
    // 2147483640 and not INT_MAX.
    EXPECT_EQ(config.GetLevelBonus(100000), INT_MAX / 10 * 10);
    EXPECT_EQ(config.GetLevelIncome(std::numeric_limits<int>::max()), INT_MAX);

    const TableConfigPages none;
    const PlayerLevelConfig empty(none);
    // With no pages the bet counts as 0, yet the need stays at 1. A need of 0 would let a level
    // pass without using up experience, and the level loop could not run dry.
    EXPECT_EQ(empty.GetExpToLevelUP(0), 1);
    EXPECT_EQ(empty.GetLevelBonus(0), 0);
    const TableConfigPages free = PagesWithBets(std::vector<int>(4, 0));
    const PlayerLevelConfig zero(free);
    EXPECT_EQ(zero.GetExpToLevelUP(3), 1);
}

TEST_F(LevelCurveTest, ReachingTheNeedExactlyRaisesTheLevel) {
    PlayerLevelManager levels(flat, profile);
    // 713 + 2000 is exactly the 2713 that level 1 needs, so the comparison must include equality
    // and nothing is left over.
    profile.SetPlayerExp(713);
    EXPECT_EQ(levels.OnGameEnd(2000), 1);
    EXPECT_EQ(profile.PlayerLevel(), 2);
    EXPECT_EQ(profile.PlayerExp(), 0);
    // Keeps the experience held before the match, not the remainder after it.
    EXPECT_EQ(profile.PlayerExpThisLevel(), 713);
    EXPECT_TRUE(profile.levelHasUp);
    EXPECT_EQ(events, "L2E");
}

TEST_F(LevelCurveTest, AMatchWorthTwoLevelsRaisesTwiceAndAnnouncesExperienceOnce) {
    PlayerLevelManager levels(flat, profile);
    profile.SetPlayerExp(100);
    // 2713 for level 1, 2806 for level 2 (1.055^3 + 1.6 = 2.774... x 1000 in single precision).
    const std::int64_t needTwo = levels.GetExpToLevelUp(1) + levels.GetExpToLevelUp(2);
    // The 100 already held count towards the two needs, so this gain leaves exactly 7 in level 3.
    EXPECT_EQ(levels.OnGameEnd(needTwo - 100 + 7), 2);
    EXPECT_EQ(profile.PlayerLevel(), 3);
    EXPECT_EQ(profile.PlayerExp(), 7);
    EXPECT_EQ(profile.PlayerExpThisLevel(), 100);
    EXPECT_EQ(events, "L2L3E");
}

TEST_F(LevelCurveTest, AMatchWithoutALevelClearsTheFlagOfAnEarlierOne) {
    PlayerLevelManager levels(flat, profile);
    // Set by hand as if an earlier match had raised the level; OnGameEnd must reset it even when
    // it has no level to give.
    profile.levelHasUp = true;
    EXPECT_EQ(levels.OnGameEnd(100), 0);
    EXPECT_FALSE(profile.levelHasUp);
    EXPECT_EQ(profile.PlayerExp(), 100);
    EXPECT_EQ(events, "E");
}

// A damaged store (a vast experience, no pages so that every need is 1) cannot keep the loop
// going or overflow the sum: the level stops at the cap and the experience saturates.
TEST_F(LevelCurveTest, TheLevelLoopEndsWhateverIsStored) {
    const TableConfigPages none;
    PlayerLevelManager levels(none, profile);
    profile.SetPlayerExp(std::numeric_limits<std::int64_t>::max() - 5);
    profile.SetPlayerLevel(-3);
    // The sum saturates at the maximum instead of wrapping. The stored level -3 counts as 1, so
    // reaching the cap takes kMaxLevel - 1 steps at 1 experience each, which is the amount
    // subtracted below.
    levels.OnGameEnd(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(profile.PlayerLevel(), PlayerLevelManager::kMaxLevel);
    EXPECT_EQ(profile.PlayerExp(),
              std::numeric_limits<std::int64_t>::max() - (PlayerLevelManager::kMaxLevel - 1));
}

// Several levels at once pay one bonus, that of the level reached, owed with the prize in the same
// save as the experience; the countdown loses ten minutes. Doubling either owes it once more.
TEST_F(LevelCurveTest, AMultiLevelGainOwesOneBonusWithThePrize) {
    // The file store lets the checks after Kill() see what was really saved, not what was merely
    // in memory.
    UseFileStore();
    CountDownUtility::Init();
    const std::int64_t lengthBefore = CountDownUtility::LengthTicks();
    PlayerLevelManager levels(flat, profile);
    MatchSettlement settlement(levels, profile);
    MatchReward reward;
    reward.place = 1;
    reward.won = true;
    reward.prize = 2600;
    // Exactly the needs of levels 1 to 3, so the player lands on level 4 with nothing over.
    reward.exp = levels.GetExpToLevelUp(1) + levels.GetExpToLevelUp(2) + levels.GetExpToLevelUp(3);
    const auto booking = settlement.Book(reward);
    Kill();
    EXPECT_EQ(booking.levelsGained, 3);
    EXPECT_EQ(profile.PlayerLevel(), 4);
    EXPECT_EQ(booking.levelBonus, levels.GetLevelBonus(4));
    EXPECT_EQ(profile.OwedCoins(), 2600 + levels.GetLevelBonus(4)) << "one bonus, not three";
    // Prize and bonus are owed under separate ids, so that each can be paid by its own screen
    // without touching the other.
    EXPECT_EQ(profile.OwedCoins(booking.prizeOwed), 2600);
    EXPECT_EQ(profile.OwedCoins(booking.bonusOwed), levels.GetLevelBonus(4));
    EXPECT_EQ(profile.CoinCount(), 500) << "paid only when the coins fly in";
    CountDownUtility::Read();
    EXPECT_EQ(CountDownUtility::LengthTicks(), lengthBefore - 600 * CountDownUtility::kSecond);
    const OwedId prizeAgain = settlement.OweDoubledPrize(booking);
    const OwedId bonusAgain = settlement.OweDoubledBonus(booking);
    Kill();
    EXPECT_EQ(profile.PayOwedCoins({booking.prizeOwed, prizeAgain}), 2 * 2600)
        << "the doubles were saved before their payout";
    EXPECT_EQ(profile.OwedCoins(), 2 * levels.GetLevelBonus(4)) << "the bonus is the level-up's to pay";
    EXPECT_EQ(profile.PayOwedCoins({booking.bonusOwed, bonusAgain}), 2 * levels.GetLevelBonus(4));
    // Paying an id settles it: asking again with the same ids yields 0, so a repeated payout
    // cannot add coins twice.
    EXPECT_EQ(profile.PayOwedCoins({booking.prizeOwed, booking.bonusOwed}), 0) << "never paid twice";
    EXPECT_EQ(profile.CoinCount(), 500 + 2 * (2600 + levels.GetLevelBonus(4)));
}

TEST_F(LevelCurveTest, TheScoreMultiplierStepsEveryTwentyPoints) {
    struct Case {
        float player, opponent;
        int ratio;
    };
    // The ratio is 1 plus the full twenties of the lead, held between 1 and 4: a lead of 19.9
    // gives 1, 20 gives 2, 59 gives 3 and 60 gives 4. A player who is behind still gets 1.
    for (const Case& c : {Case{0, 0, 1}, Case{10, 30, 1}, Case{39.9f, 20, 1}, Case{40, 20, 2},
                          Case{79, 20, 3}, Case{80, 20, 4}, Case{500, 0, 4}})
        EXPECT_EQ(GameExpConfig::GetExpRatio(c.player, c.opponent), c.ratio) << c.player << "-" << c.opponent;
}

TEST_F(LevelCurveTest, TheLevelTableIsKeptAndAMalformedOneIgnored) {
    PlayerLevelConfig config(flat);
    config.Load(R"({"allLevelList": [{"level": 1, "level_up_exp": 500, "level_coin_bonus": "x"}]})");
    ASSERT_EQ(config.levelConfigList().size(), 1u);
    EXPECT_EQ(config.levelConfigList()[0].level_up_exp, 500);
    // A bonus that is not a number reads as 0 and does not cost the row its other values.
    EXPECT_EQ(config.levelConfigList()[0].level_coin_bonus, 0);
    config.Load("[1, 2]");
    EXPECT_EQ(config.levelConfigList().size(), 1u);
    config.Load("");
    // The need still comes from the curve: the loaded row says 500 for level 1, but the answer
    // stays 2713.
    EXPECT_EQ(config.GetExpToLevelUP(0), 2713);
}

}  // namespace
}  // namespace pk
