/*
 * Checks the prize wheel from the draw to the payout. CalculateReward only picks an index; Spin
 * also uses up the segment and the means of payment and books the coins as owed; Collection then
 * pays them into the balance and tells whether the cycle is complete. The weights are kept as text
 * under one key, so a test reaches a given wheel by writing that text and calling LoadWheel. Draws
 * are seeded where shares are measured, which makes them repeat from run to run.
 */
#include <gtest/gtest.h>

#include <map>

#include "EconomyFixture.h"
#include "home/LuckyWheel.h"
#include "home/PropUtils.h"
#include "platform/core/Random.h"

namespace pk {
namespace {

class LuckyWheelTest : public test::EconomyTest {
  protected:
    // Shares of each coin value over `draws` draws from the wheel as it stands.
    std::map<int, double> DrawShares(int draws) {
        // Segments of equal value add up in one entry. A value that was not drawn has no entry, so
        // at() throws for it and count() gives 0.
        std::map<int, double> shares;
        for (int i = 0; i < draws; ++i)
            shares[wheel.Rewards()[wheel.CalculateReward()].rewardValue] += 1.0 / draws;
        return shares;
    }
    LuckyWheel wheel;
};

TEST_F(LuckyWheelTest, AFullWheelPaysSmallPrizesOnly) {
    Random::Seed(7);
    const auto shares = DrawShares(20000);
    // Over 20000 draws a share of 0.80 has a standard deviation of about 0.003, so 0.01 leaves
    // over three of them.
    EXPECT_NEAR(shares.at(100), 0.80, 0.01);
    EXPECT_NEAR(shares.at(200), 0.15, 0.01);
    EXPECT_NEAR(shares.at(500), 0.05, 0.005);
    EXPECT_EQ(shares.count(1000), 0u);
    EXPECT_EQ(shares.count(3000), 0u);
}

// Late in a cycle the row at the number won decides, shared among a level's segments left: with
// eight won and 3000, 1000, 500 and 100 left, the rows give 10 : 45 : 35 : 5.
TEST_F(LuckyWheelTest, BigPrizesComeLateInACycle) {
    // One entry per segment, 1 for left and 0 for won: segments 0, 1, 3 and 8 remain.
    PersistenceData::SetString(LuckyWheel::kWeightKey, "1,1,0,1,0,0,0,0,1,0,0,0,");
    wheel.LoadWheel();
    ASSERT_EQ(wheel.Remaining(), 4);
    Random::Seed(11);
    const auto shares = DrawShares(20000);
    // The four weights add up to 95, not 100, so 3000 comes at 10 / 95, about 0.105.
    EXPECT_NEAR(shares.at(3000), 10.0 / 95, 0.01);
    EXPECT_NEAR(shares.at(1000), 45.0 / 95, 0.01);
    EXPECT_NEAR(shares.at(500), 35.0 / 95, 0.01);
    EXPECT_NEAR(shares.at(100), 5.0 / 95, 0.005);
    const auto weights = wheel.DrawWeights();
    EXPECT_FLOAT_EQ(weights[1], 45.0f) << "one 1000 segment left takes its level's whole row";
    EXPECT_FLOAT_EQ(weights[2], 0.0f);
}

TEST_F(LuckyWheelTest, TwelveSpinsWinEverySegmentOnceAndRefill) {
    Random::Seed(3);
    std::int64_t won = 0;
    for (int spin = 1; spin <= 12; ++spin) {
        // A video spin needs neither the daily spin nor a ticket, so twelve can follow each other
        // on one day.
        const int index = wheel.Spin(LuckyWheel::TicketType::AD, profile);
        ASSERT_GE(index, 0);
        // This holds on the twelfth spin too, because the refill waits for Collection.
        EXPECT_EQ(wheel.Rewards()[index].rewardWeight, 0.0f);
        // Only this spin's prize is owed, since the earlier ones were collected in their own
        // rounds.
        EXPECT_EQ(profile.OwedCoins(), wheel.RewardCoinCount());
        won += wheel.RewardCoinCount();
        EXPECT_EQ(wheel.Collection(profile), spin == 12) << spin;
    }
    // 3000 + 3000 + 1500 + 400 + 300 = 8200 from 12 segments, which takes the balance from 500 to
    // 8700.
    EXPECT_EQ(won, 3000 + 3 * 1000 + 3 * 500 + 2 * 200 + 3 * 100);
    EXPECT_EQ(profile.CoinCount(), 500 + won);
    EXPECT_EQ(wheel.Remaining(), 12);
    EXPECT_EQ(PersistenceData::GetString(LuckyWheel::kWeightKey, ""), "1,1,1,1,1,1,1,1,1,1,1,1,");
    EXPECT_EQ(PersistenceData::GetInt(LuckyWheel::kSpinCountKey, 0), 12);
}

TEST_F(LuckyWheelTest, MalformedStoredWeightsReadAsAFullWheel) {
    // In turn: an entry that is no number, 11 entries, 13 entries, a negative weight, and a
    // well-formed text that leaves nothing to draw.
    for (const char* text : {"1,1,x,", "1,1,1,1,1,1,1,1,1,1,1,", "1,1,1,1,1,1,1,1,1,1,1,1,1,",
                             "1,1,1,1,1,1,1,1,1,1,1,-1,", "0,0,0,0,0,0,0,0,0,0,0,0,"}) {
        // The wheel is first loaded half used, so 12 afterwards proves a reset and not weights
        // that simply stayed.
        PersistenceData::SetString(LuckyWheel::kWeightKey, "1,0,1,0,1,0,1,0,1,0,1,0,");
        LuckyWheel fresh;
        fresh.LoadWheel();
        ASSERT_EQ(fresh.Remaining(), 6);
        PersistenceData::SetString(LuckyWheel::kWeightKey, text);
        fresh.LoadWheel();
        EXPECT_EQ(fresh.Remaining(), 12) << text;
        EXPECT_EQ(PersistenceData::GetString(LuckyWheel::kWeightKey, ""), "1,1,1,1,1,1,1,1,1,1,1,1,") << text;
    }
}

TEST_F(LuckyWheelTest, ASpinIsPaidByTheDailySpinThenATicketThenAVideo) {
    // The argument tells whether a video is at hand; it matters only when the daily spin and the
    // tickets are gone.
    EXPECT_EQ(LuckyWheel::CheckSpinType(false), LuckyWheel::SpinType::Free);
    wheel.Spin(LuckyWheel::TicketType::Daily, profile);
    wheel.Collection(profile);
    EXPECT_EQ(LuckyWheel::CheckSpinType(false), LuckyWheel::SpinType::None);
    EXPECT_EQ(LuckyWheel::CheckSpinType(true), LuckyWheel::SpinType::AD);
    EXPECT_EQ(wheel.Spin(LuckyWheel::TicketType::Ticket, profile), -1) << "no ticket, no spin";
    PropUtils::AddProp(LuckyWheel::kTicketKey, 1);
    EXPECT_EQ(LuckyWheel::CheckSpinType(false), LuckyWheel::SpinType::Ticket);
    EXPECT_GE(wheel.Spin(LuckyWheel::TicketType::Ticket, profile), 0);
    EXPECT_EQ(PropUtils::NumProp(LuckyWheel::kTicketKey), 0);
    SetNow("2026-01-06T00:00:00");
    EXPECT_EQ(LuckyWheel::CheckSpinType(false), LuckyWheel::SpinType::Free) << "a new calendar day";
}

// A spin killed before its coins are collected keeps the won segment, the spent spin and the coins
// owed together.
TEST_F(LuckyWheelTest, AKilledSpinKeepsItsCoins) {
    // Must come before the spin: Kill reopens the store, and only what reached the file is found
    // again.
    UseFileStore();
    const int index = wheel.Spin(LuckyWheel::TicketType::Daily, profile);
    Kill();
    LuckyWheel reopened;
    reopened.LoadWheel();
    EXPECT_EQ(reopened.Rewards()[index].rewardWeight, 0.0f);
    // Winning a segment clears its weight but not its value, so the old wheel can still name the
    // prize.
    EXPECT_EQ(profile.OwedCoins(), wheel.Rewards()[index].rewardValue);
    EXPECT_EQ(LuckyWheel::CheckSpinType(false), LuckyWheel::SpinType::None);
}

TEST_F(LuckyWheelTest, DailyPropsReturnAtMidnight) {
    const char* key = LuckyWheel::kDailyKey;
    EXPECT_EQ(PropUtils::NumDailyProp(key), 1);
    // A negative time and, below, an unreadable one both count as not used, so a damaged entry
    // does not cost the player the day's use.
    PersistenceData::SetLong(key, -5);
    EXPECT_EQ(PropUtils::NumDailyProp(key), 1);
    KeyValueStore::Main().SetText(key, "not a time");
    EXPECT_EQ(PropUtils::NumDailyProp(key), 1);
    // Used one minute before midnight, it is back one minute later: the date counts, not 24 hours.
    SetNow("2026-01-05T23:59:00");
    PropUtils::UsedDailyProp(key);
    EXPECT_EQ(PropUtils::NumDailyProp(key), 0);
    SetNow("2026-01-06T00:00:00");
    EXPECT_EQ(PropUtils::NumDailyProp(key), 1);
    PersistenceData::SetLong(key, At("2026-01-08T12:00:00"));
    EXPECT_EQ(PropUtils::NumDailyProp(key), 0) << "a use ahead of the clock holds until its day is over";
    SetNow("2026-01-09T00:00:00");
    EXPECT_EQ(PropUtils::NumDailyProp(key), 1);
    // Plain props have no floor at zero, so taking one from none leaves -1.
    PropUtils::AddProp(LuckyWheel::kTicketKey, -1);
    EXPECT_EQ(PropUtils::NumProp(LuckyWheel::kTicketKey), -1);
}

}  // namespace
}  // namespace pk
