/*
 * Checks the conversions between 100-nanosecond ticks counted from 1 January of the year 1, civil
 * dates and two text forms, and then the clock that reads them. The conversion tests are pure and
 * compare fixed values in both directions. The local time tests depend on the process-wide TZ
 * variable, so they hold a guard object that sets it and puts it back. The virtual clock tests
 * also share the static state of Clock and Time, which their fixture resets around each test.
 */
#include "platform/core/Clock.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "platform/core/Time.h"

namespace pk {
namespace {

constexpr std::int64_t kSecond = Clock::kTicksPerSecond;

// Runs a test in a fixed time zone, whatever the machine's.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid once the environment changes.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // The C library keeps its own zone data, so tzset has to follow each change of TZ for
        // later conversions to see it.
        tzset();
    }
    ~TimeZone() {
        if (old_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", old_.c_str(), 1);
        tzset();
    }

  private:
    std::string old_;
};

TEST(Clock, TicksOfKnownMoments) {
    // Each row is checked both ways. The last civil field counts ticks below a second, so it runs
    // from 0 to 9'999'999, and the final row is the last tick of the year 9999.
    const struct {
        CivilTime civil;
        std::int64_t ticks;
    } cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0},
        {{1, 1, 2, 0, 0, 0, 0}, Clock::kTicksPerDay},
        {{1970, 1, 1, 0, 0, 0, 0}, Clock::kUnixEpochTicks},
        {{2000, 2, 29, 0, 0, 0, 0}, 630'873'792'000'000'000},
        {{2026, 12, 20, 6, 8, 45, 1234567}, 639'333'437'251'234'567},
        {{9999, 12, 31, 23, 59, 59, 9'999'999}, 3'155'378'975'999'999'999},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Clock::TicksFromCivil(c.civil), c.ticks) << Clock::FormatIso(c.ticks);
        EXPECT_EQ(Clock::CivilFromTicks(c.ticks), c.civil) << c.ticks;
    }
}

// The span holds both kinds of century year: 2000 and 2400 are leap years, while 2100, 2200 and
// 2300 are not.
TEST(Clock, EveryDayOfFourCenturiesRoundTrips) {
    std::int64_t previous = -1;
    for (int year = 1999; year <= 2401; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day) {
                auto ticks = Clock::ParseIso(fmt::format("{:04}-{:02}-{:02}", year, month, day));
                if (!ticks) continue;  // not a date
                // Consecutive accepted dates must lie exactly one day apart, so a date wrongly
                // refused or wrongly accepted breaks the chain. After 28 February 2100 the next
                // accepted text has to be 1 March, one day on. The first date has no predecessor
                // and is compared with itself.
                ASSERT_EQ(*ticks, previous < 0 ? *ticks : previous + Clock::kTicksPerDay);
                ASSERT_EQ(Clock::CivilFromTicks(*ticks), (CivilTime{year, month, day, 0, 0, 0, 0}));
                previous = *ticks;
            }
}

TEST(Clock, IsoTexts) {
    EXPECT_EQ(Clock::ParseIso("2026-01-05T10:00:00"), Clock::TicksFromCivil({2026, 1, 5, 10, 0, 0, 0}));
    EXPECT_EQ(Clock::ParseIso("2026-01-05 10:00"), Clock::TicksFromCivil({2026, 1, 5, 10, 0, 0, 0}));
    EXPECT_EQ(Clock::ParseIso("2026-01-05T10:00:00.25"),
              Clock::TicksFromCivil({2026, 1, 5, 10, 0, 0, 2'500'000}));
    // Days are checked against the month and year, hour 24 is refused, an hour needs its minutes,
    // and a decimal point needs digits after it.
    for (const char* bad : {"", "2026-02-30", "2025-02-29T00:00", "2026-01-05T24:00", "2026-1-5x",
                            "2026-01-05T10", "2026-01-05T10:00:00.", "tomorrow"})
        EXPECT_FALSE(Clock::ParseIso(bad)) << bad;
    // The fraction is written with seven digits, one per decimal place of a tick, so .25 comes
    // back as .2500000.
    EXPECT_EQ(Clock::FormatIso(*Clock::ParseIso("2026-01-05T10:00:00.25")), "2026-01-05T10:00:00.2500000");
}

TEST(Clock, UsDateTimeTexts) {
    const std::int64_t morning = Clock::TicksFromCivil({2026, 12, 20, 6, 8, 45, 0});
    EXPECT_EQ(Clock::FormatUsDateTime(morning), "12/20/2026 6:08:45 AM");
    EXPECT_EQ(Clock::ParseUsDateTime("12/20/2026 6:08:45 AM"), morning);
    // The twelve-hour edges: hour 0 is written 12 AM, hour 12 is 12 PM, and 23 becomes 11 PM.
    const struct {
        int hour;
        const char* text;
    } hours[] = {{0, "1/2/2026 12:00:00 AM"}, {12, "1/2/2026 12:00:00 PM"}, {23, "1/2/2026 11:00:00 PM"}};
    for (const auto& h : hours) {
        const std::int64_t ticks = Clock::TicksFromCivil({2026, 1, 2, h.hour, 0, 0, 0});
        EXPECT_EQ(Clock::FormatUsDateTime(ticks), h.text);
        EXPECT_EQ(Clock::ParseUsDateTime(h.text), ticks);
    }
    // Refused in turn: 20 as a month, hour 13 beside PM, a missing AM or PM, and dots for slashes.
    for (const char* bad :
         {"20/12/2026 6:08:45 AM", "12/20/2026 13:08:45 PM", "12/20/2026 6:08:45", "12.20.2026"})
        EXPECT_FALSE(Clock::ParseUsDateTime(bad)) << bad;
}

TEST(Clock, MidnightAndWeekday) {
    const std::int64_t ticks = Clock::TicksFromCivil({2026, 1, 5, 10, 30, 0, 0});
    EXPECT_EQ(Clock::MidnightOf(ticks), Clock::TicksFromCivil({2026, 1, 5, 0, 0, 0, 0}));
    EXPECT_EQ(Clock::DayOfWeek(ticks), 1) << "5 January 2026 is a Monday";
    EXPECT_EQ(Clock::DayOfWeek(0), 1) << "so was 1 January of the year 1";
}

TEST(Clock, LocalTimeFollowsTheTimeZone) {
    TimeZone berlin("Europe/Berlin");
    const std::int64_t winter = *Clock::ParseIso("2026-01-05T09:00:00");
    const std::int64_t summer = *Clock::ParseIso("2026-07-05T09:00:00");
    // 09:00 UTC is 10:00 in Berlin in January and 11:00 in July, so the offset must come from the
    // date asked about and not from today's.
    EXPECT_EQ(Clock::LocalFromUtc(winter) - winter, 3600 * kSecond);
    EXPECT_EQ(Clock::LocalFromUtc(summer) - summer, 7200 * kSecond);
    EXPECT_EQ(Clock::UtcFromLocal(Clock::LocalFromUtc(summer)), summer);
}

class VirtualClock : public testing::Test {
  protected:
    void SetUp() override { Time::ResetForTests(); }
    void TearDown() override {
        Clock::UseSystemClock();
        Time::ResetForTests();
    }
    // This zone is 5:30 ahead of UTC all year, which catches code that assumes whole hours. As a
    // member it is set before SetUp and restored after TearDown.
    TimeZone zone{"Asia/Kolkata"};
};

TEST_F(VirtualClock, RunsOnWithTheFramesAndJumpsOnRequest) {
    const std::int64_t start = *Clock::ParseIso("2026-01-05T10:00:00");
    Clock::SetVirtualLocal(start);
    EXPECT_TRUE(Clock::IsVirtual());
    EXPECT_EQ(Clock::NowTicks(), start);
    // 10:00 local time less 5:30 gives 04:30 UTC.
    EXPECT_EQ(Clock::UtcNowTicks(), start - (5 * 3600 + 1800) * kSecond);
    Time::Advance(1.5);
    EXPECT_EQ(Clock::NowTicks(), start + 15 * kSecond / 10);
    // One day on from 10:00:01.5 is the same time on 6 January. The hour taken back below then
    // leaves 09:00:01.5, so the half second from the frames survives both jumps.
    Clock::Advance(86400);
    EXPECT_EQ(Clock::TodayTicks(), *Clock::ParseIso("2026-01-06"));
    Clock::Advance(-3600);
    EXPECT_EQ(Clock::FormatIso(Clock::NowTicks()), "2026-01-06T09:00:01.5000000");
}

// The driver's long runs start the game a thousand times in one process: the same frames read
// the same time in the last start as in the first.
TEST_F(VirtualClock, TheSameFramesReadTheSameTimeHoweverLongTheProcessRan) {
    const std::int64_t start = *Clock::ParseIso("2026-01-09T10:00:00");
    // Runs Time for ranBefore seconds in steps of at most an hour, then sets the virtual clock and
    // plays the frames. The result is the ticks passed since the clock was set.
    const auto after = [&](double ranBefore, int frames) {
        Time::ResetForTests();
        for (double left = ranBefore; left > 0; left -= 3600) Time::Advance(std::min(left, 3600.0));
        Clock::SetVirtualLocal(start);
        for (int i = 0; i < frames; ++i) Time::Advance(1.0 / 60);
        return Clock::NowTicks() - start;
    };
    for (int frames : {1, 581, 4037, 20000}) {
        const std::int64_t fresh = after(0, frames);
        // The tolerance is one tick plus a hundredth of a tick per frame, so 20000 frames may be
        // off by 201 ticks, about 20 microseconds.
        EXPECT_NEAR(static_cast<double>(fresh), frames * kSecond / 60.0, 1.0 + frames * 1e-2);
        // These must match to the tick: rounding in a large running total of seconds must not
        // reach the virtual time.
        for (double ranBefore : {1e3, 9e4, 3e5, 2e6})
            EXPECT_EQ(after(ranBefore, frames), fresh) << frames << " frames after " << ranBefore << " s";
    }
}

TEST_F(VirtualClock, TheSystemClockIsNearTheSystemTime) {
    Clock::UseSystemClock();
    const std::int64_t unix = static_cast<std::int64_t>(std::time(nullptr));
    // The two clocks are read one after the other and both are cut to whole seconds, so a second
    // may turn between them; the margin of 2 allows for that.
    EXPECT_NEAR(static_cast<double>((Clock::UtcNowTicks() - Clock::kUnixEpochTicks) / kSecond),
                static_cast<double>(unix), 2.0);
}

}  // namespace
}  // namespace pk
