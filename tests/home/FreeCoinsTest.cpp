/*
 * Tests the countdown to the free coins: when it is ready, how collecting restarts it, and what it
 * makes of changed clocks and malformed stored values. CountDownUtility keeps its start and length
 * in static state that mirrors two text values in the store, so a test that edits or reopens the
 * store must call Init or Read before it looks at the result. Times are in clock ticks, and the
 * virtual clock stands at 10:00 until a test moves it.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "foundation/TimeUtility.h"

namespace pk {
namespace {

// One hour in ticks, the unit of the stored start and length.
constexpr std::int64_t kHour = 3600 * CountDownUtility::kSecond;

class FreeCoinsTest : public test::EconomyTest {};

TEST_F(FreeCoinsTest, ANewInstallationFindsTheCoinsReady) {
    CountDownUtility::Init();
    EXPECT_TRUE(CountDownUtility::TimeUP());
    // The start is set four hours and one second back. The extra second matters because the
    // countdown is up only once its end has passed, not exactly on it.
    EXPECT_EQ(CountDownUtility::StartTicks(), At("2026-01-05T05:59:59"));
    EXPECT_EQ(KeyValueStore::Main().GetText(CountDownUtility::timeInterval_Key), std::to_string(4 * kHour));
}

// The countdown restarts in the same save that owes the coins: a game killed right after the
// collect finds the coins owed and the countdown running, so they cannot be collected twice.
TEST_F(FreeCoinsTest, CollectingOwesTheCoinsAndRestartsTheCountdownInOneSave) {
    UseFileStore();
    CountDownUtility::Init();
    // Kill drops whatever was not saved, so this fixes the state before the collect as the one to
    // fall back on.
    profile.Save();
    const OwedId owed = CountDownUtility::Collect(profile, 400, 2);
    // 400 coins times 2.
    EXPECT_EQ(profile.OwedCoins(owed), 800);
    Kill();
    // Static values survive Kill, so they must be read again from the reopened file for the checks
    // to say anything about what was saved.
    CountDownUtility::Read();
    EXPECT_FALSE(CountDownUtility::TimeUP());
    EXPECT_EQ(CountDownUtility::StartTicks(), At("2026-01-05T10:00:00"));
    EXPECT_EQ(profile.OwedCoins(), 800);
    EXPECT_EQ(CountDownUtility::Collect(profile, 400, 1), 0) << "a second collect is refused";
    EXPECT_EQ(profile.PayOwedCoins(owed), 800);
    EXPECT_EQ(profile.CoinCount(), 1300);
    EXPECT_EQ(CountDownUtility::roundCount, 0);
}

TEST_F(FreeCoinsTest, FinishedMatchesShortenTheCountdown) {
    CountDownUtility::Init();
    CountDownUtility::Collect(profile, 200, 1);
    for (int i = 0; i < 5; ++i)
        CountDownUtility::UpdateTime(TimeUtility::Minutes_1.count() * CountDownUtility::kSecond);
    Hours(3);
    // Three of the four hours have passed and ten minutes remain, so the five cuts took 50
    // minutes, ten each. The span left is reported one second longer.
    EXPECT_EQ(CountDownUtility::GetTimeSpanLeft(),
              10 * 60 * CountDownUtility::kSecond + CountDownUtility::kSecond);
    // The extra 0.001 hours are 3.6 seconds, enough to get past the end.
    Hours(10.0 / 60 + 0.001);
    EXPECT_TRUE(CountDownUtility::TimeUP());
}

// A clock moved forward makes the coins ready early; one moved back restarts a full countdown
// from the new now.
TEST_F(FreeCoinsTest, AChangedClockIsTakenAsItIs) {
    CountDownUtility::Init();
    CountDownUtility::Collect(profile, 200, 1);
    Hours(5);
    EXPECT_TRUE(CountDownUtility::TimeUP());

    // Starts a new countdown at the present time, so that moving the clock back puts its start two
    // hours ahead. The time left is then a full four hours from the new now, not six.
    CountDownUtility::AfterRewardCoin();
    Hours(-2);
    EXPECT_FALSE(CountDownUtility::TimeUP());
    EXPECT_EQ(CountDownUtility::TimeLeftForView(), 4 * kHour);
    EXPECT_EQ(CountDownUtility::StartTicks(), Clock::NowTicks());
    Hours(4);
    EXPECT_FALSE(CountDownUtility::TimeUP()) << "exactly at the end is not yet past it";
    Hours(0.001);
    EXPECT_TRUE(CountDownUtility::TimeUP());
}

TEST_F(FreeCoinsTest, MalformedStoredTimesReadAsTheirDefaults) {
    struct Case {
        const char* start;
        const char* length;
    };
    for (const Case& c :
         {Case{"", ""}, Case{"soon", "4h"}, Case{"12x", " "}, Case{"9999999999999999999999", "-"}}) {
        KeyValueStore::Main().SetText(CountDownUtility::hourlyReward_Key, c.start);
        KeyValueStore::Main().SetText(CountDownUtility::timeInterval_Key, c.length);
        // A start that cannot be read becomes now and a length becomes four hours, so the coins
        // are not ready, unlike on a new installation.
        CountDownUtility::Init();
        EXPECT_EQ(CountDownUtility::StartTicks(), Clock::NowTicks()) << c.start;
        EXPECT_EQ(CountDownUtility::LengthTicks(), 4 * kHour) << c.length;
        EXPECT_FALSE(CountDownUtility::TimeUP());
    }
    // Whole numbers no clock reaches read as their defaults, the sound one beside them stays, and
    // nothing overflows.
    for (const Case& c : {Case{"9223372036854775807", "36000000000"}, Case{"-5", "36000000000"}}) {
        KeyValueStore::Main().SetText(CountDownUtility::hourlyReward_Key, c.start);
        KeyValueStore::Main().SetText(CountDownUtility::timeInterval_Key, c.length);
        CountDownUtility::Read();
        EXPECT_EQ(CountDownUtility::StartTicks(), Clock::NowTicks()) << c.start;
        EXPECT_EQ(CountDownUtility::LengthTicks(), kHour) << c.start;
        EXPECT_FALSE(CountDownUtility::TimeUP());
    }
    // The largest and the smallest 64-bit values would overflow when added to or subtracted from a
    // start, so these lengths read as four hours while the valid start stays.
    for (const char* length : {"9223372036854775807", "-9223372036854775808"}) {
        KeyValueStore::Main().SetText(CountDownUtility::hourlyReward_Key, "638000000000000000");
        KeyValueStore::Main().SetText(CountDownUtility::timeInterval_Key, length);
        CountDownUtility::Read();
        EXPECT_EQ(CountDownUtility::StartTicks(), 638000000000000000) << length;
        EXPECT_EQ(CountDownUtility::LengthTicks(), 4 * kHour) << length;
        EXPECT_TRUE(CountDownUtility::TimeUP()) << "a start long past with a full length is ready";
    }
    // With both values in range neither is replaced.
    KeyValueStore::Main().SetText(CountDownUtility::hourlyReward_Key, "638000000000000000");
    KeyValueStore::Main().SetText(CountDownUtility::timeInterval_Key, "36000000000");
    CountDownUtility::Read();
    EXPECT_EQ(CountDownUtility::StartTicks(), 638000000000000000);
    EXPECT_EQ(CountDownUtility::LengthTicks(), kHour);
}

}  // namespace
}  // namespace pk
