/*
 * Walks the seven-day reward through days in a row, missed days, a doubled reward, a killed game
 * and odd stored values, on a clock the tests set themselves. Open decides which day is offered,
 * Collect or the BeginDouble and EndDouble pair books the coins as owed, and Pay moves them to the
 * balance. The dialog's progress lives in the store, so a test can also write the keys directly.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "home/DailyReward.h"

namespace pk {
namespace {

class DailyRewardTest : public test::EconomyTest {
  protected:
    // Opens the dialog and answers the day offered (1 to 7, 0 for none).
    int DayOffered() {
        // collectDayIndex counts from zero and is -1 when nothing is offered, which gives 0 here.
        reward.Open();
        return reward.collectDayIndex() + 1;
    }
    void NextDay() { Hours(24); }
    DailyReward reward{profile};
};

TEST_F(DailyRewardTest, SevenDaysInARowPayTheWeekAndStartAgain) {
    const int amounts[] = {150, 300, 450, 600, 800, 1000, 1200};
    std::int64_t paid = 0;
    for (int day = 1; day <= 7; ++day) {
        ASSERT_EQ(DayOffered(), day);
        EXPECT_EQ(reward.Collect(), amounts[day - 1]);
        paid += reward.Pay();
        EXPECT_TRUE(DailyReward::CollectedToday());
        // The clock stays on the seventh day after the last collect, so the reopening below
        // happens on the same day.
        if (day < 7) NextDay();
    }
    EXPECT_EQ(paid, 4500);
    // The week pays 4500 on top of the 500 that an empty store reads as the balance.
    EXPECT_EQ(profile.CoinCount(), 5000);
    EXPECT_EQ(DayOffered(), 0) << "the seventh day reopened offers nothing";
    for (int d = 0; d < 7; ++d) EXPECT_EQ(reward.Tile(d), DailyReward::TileState::Collected);
    NextDay();
    EXPECT_EQ(DayOffered(), 1);
    EXPECT_EQ(PersistenceData::GetInt(DailyReward::kCountKey, 0), 7);
}

TEST_F(DailyRewardTest, AMissedDayStartsTheWeekAgain) {
    // NextDay also runs after the third collect, so the loop ends on the morning of day 4. Tiles
    // count from zero, so Tile(3) is that day.
    for (int day = 1; day <= 3; ++day, NextDay()) {
        ASSERT_EQ(DayOffered(), day);
        reward.Collect();
    }
    EXPECT_EQ(DayOffered(), 4);
    EXPECT_EQ(reward.Tile(2), DailyReward::TileState::Collected);
    EXPECT_EQ(reward.Tile(3), DailyReward::TileState::Collecting);
    EXPECT_EQ(reward.Tile(4), DailyReward::TileState::Uncollected);
    // Day 4 was offered but not collected, which breaks the row.
    NextDay();
    EXPECT_EQ(DayOffered(), 1);
    EXPECT_EQ(reward.Collect(), 150);
}

TEST_F(DailyRewardTest, TheCalendarDayCountsNotTwentyFourHours) {
    SetNow("2026-01-05T23:59:00");
    DayOffered();
    reward.Collect();
    // Two minutes later, but past midnight.
    SetNow("2026-01-06T00:01:00");
    EXPECT_FALSE(DailyReward::CollectedToday());
    EXPECT_EQ(DayOffered(), 2);
}

// Whatever is tapped while the double's ad is pending, the day is collected once: twice the coins
// when the video was watched, once when it was not.
TEST_F(DailyRewardTest, TheRewardIsCollectedOnceWhileItsAdIsPending) {
    DayOffered();
    ASSERT_TRUE(reward.BeginDouble());
    EXPECT_FALSE(reward.BeginDouble());
    // While the ad is pending Collect gives 0, so the day cannot be taken twice. EndDouble(true)
    // then books 2 * 150 = 300 and ends the pending state.
    EXPECT_EQ(reward.Collect(), 0);
    EXPECT_EQ(reward.EndDouble(true), 300);
    EXPECT_EQ(reward.EndDouble(true), 0);
    EXPECT_EQ(reward.Collect(), 0);
    EXPECT_EQ(profile.OwedCoins(), 300);

    NextDay();
    DayOffered();
    reward.BeginDouble();
    EXPECT_EQ(reward.EndDouble(false), 300) << "a declined video pays day 2 once";
    EXPECT_EQ(PersistenceData::GetInt(DailyReward::kCountKey, 0), 2);
}

TEST_F(DailyRewardTest, AKilledGameKeepsTheDayAndTheCoinsTogether) {
    UseFileStore();
    DayOffered();
    reward.Collect();
    // Nothing here saves explicitly, so the day and the 150 owed survive only because Collect
    // saved them.
    Kill();
    EXPECT_EQ(DayOffered(), 0);
    EXPECT_EQ(profile.OwedCoins(), 150);
}

TEST_F(DailyRewardTest, StrangeStoredDatesAreSafe) {
    KeyValueStore::Main().SetText(DailyReward::kLastDateKey, "yesterday");
    EXPECT_EQ(DayOffered(), 1) << "a date that is no number reads as never";
    PersistenceData::SetLong(DailyReward::kLastDateKey, At("2026-01-08T00:00:00"));
    PersistenceData::SetInt(DailyReward::kAccumulateKey, 3);
    EXPECT_EQ(DayOffered(), 0) << "a date ahead of the clock offers nothing today";
    EXPECT_FALSE(DailyReward::CollectedToday()) << "while the button shows it waiting";
    // The stored date is yesterday, which would continue the row, so the index of 12 alone causes
    // the restart.
    PersistenceData::SetLong(DailyReward::kLastDateKey, At("2026-01-04T00:00:00"));
    PersistenceData::SetInt(DailyReward::kAccumulateKey, 12);
    EXPECT_EQ(DayOffered(), 1) << "a cycle index out of range starts the week";
}

}  // namespace
}  // namespace pk
