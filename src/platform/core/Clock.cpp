/*
 * Tells the time from the system clock or a settable one, and converts between ticks, calendar
 * fields and text. The settable clock is one record of a UTC time and the Time::RealNanoseconds()
 * reading taken with it; a read adds what has run since. Local times are derived from UTC through
 * the system's time zone. Both parsers fill a CivilTime piece by piece and pass it through
 * Checked, so 30 February gives nullopt.
 */
#include "platform/core/Clock.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/Time.h"

namespace pk {
namespace {

// The two values form one anchor and are replaced together; changing just one would make the clock
// jump.
struct VirtualClock {
    bool on = false;
    std::int64_t utcAtSet = 0;
    std::int64_t realNanosecondsAtSet = 0;
};
VirtualClock virtualClock;

std::int64_t SystemUtcTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return Clock::kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

// Days since 0001-01-01 of a proleptic Gregorian date (after H. Hinnant's civil algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day at the end: January and February
    // belong to the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March: 1 January gives (153 * 10 + 2) / 5 = 306, which the 306 in the return
    // value cancels, so 0001-01-01 is day 0.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // from 0000-03-01 to 0001-01-01
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Undoes DaysFromCivil: day 0 becomes 306, which is year 0 counted from March, mp 10, and so 1
    // January of year 1.
    days += 306;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    // Leap days are taken out before dividing by 365; otherwise the last days of the era would
    // land in year 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool Valid(const CivilTime& t) {
    // The month test comes before DaysInMonth, which indexes its table by month.
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour < 24 && t.minute >= 0 &&
           t.minute < 60 && t.second >= 0 && t.second < 60 && t.ticks >= 0 &&
           t.ticks < Clock::kTicksPerSecond;
}

// Reads an unsigned number of 1 to `maxDigits` digits at the front of `text`.
bool TakeNumber(std::string_view& text, int& value, int maxDigits) {
    std::size_t length = 0;
    while (length < text.size() && length < static_cast<std::size_t>(maxDigits) && text[length] >= '0' &&
           text[length] <= '9')
        ++length;
    if (length == 0) return false;
    std::from_chars(text.data(), text.data() + length, value);
    text.remove_prefix(length);
    return true;
}

bool Take(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) return false;
    text.remove_prefix(1);
    return true;
}

// ".1234567": up to seven digits of a second.
bool TakeFraction(std::string_view& text, int& ticks) {
    if (!Take(text, '.')) return true;
    int digits = 0;
    ticks = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        if (digits < 7) ticks = ticks * 10 + (text.front() - '0'), ++digits;
        text.remove_prefix(1);
    }
    // Scales to ticks: ".5" reads 5, and six more zeros make 5,000,000. Digits past the seventh
    // were dropped without rounding.
    for (int i = digits; i < 7; ++i) ticks *= 10;
    return digits > 0;
}

std::optional<std::int64_t> Checked(const CivilTime& t) {
    if (!Valid(t)) return std::nullopt;
    return Clock::TicksFromCivil(t);
}

}  // namespace

std::int64_t Clock::UtcNowTicks() {
    if (!virtualClock.on) return SystemUtcTicks();
    // Whole nanoseconds: seconds summed in a double lose digits as the process ages, and the same
    // frames would read a tick apart in a later run of the same process.
    const std::int64_t ran = Time::RealNanoseconds() - virtualClock.realNanosecondsAtSet;
    // The divisor is 100 ns per tick: 250 ns gives 2.5, rounded to 3.
    return virtualClock.utcAtSet + std::llround(static_cast<double>(ran) / (1'000'000'000 / kTicksPerSecond));
}

std::int64_t Clock::NowTicks() {
    return LocalFromUtc(UtcNowTicks());
}

std::int64_t Clock::TodayTicks() {
    return MidnightOf(NowTicks());
}

void Clock::SetVirtualLocal(std::int64_t localTicks) {
    // Anchored in UTC, so local time follows a change of offset while the clock runs.
    virtualClock = {true, UtcFromLocal(localTicks), Time::RealNanoseconds()};
}

void Clock::Advance(double seconds) {
    // Read before the anchor is replaced, or the time run since the last one would be lost.
    const std::int64_t now = UtcNowTicks();
    virtualClock = {true, now + static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond)),
                    Time::RealNanoseconds()};
}

void Clock::UseSystemClock() {
    virtualClock = {};
}

bool Clock::IsVirtual() {
    return virtualClock.on;
}

// Does not check the fields; 1970-01-01 gives 719,162 days and so kUnixEpochTicks.
std::int64_t Clock::TicksFromCivil(const CivilTime& t) {
    const std::int64_t seconds =
        (DaysFromCivil(t.year, t.month, t.day) * 24 + t.hour) * 3600 + t.minute * 60 + t.second;
    return seconds * kTicksPerSecond + t.ticks;
}

CivilTime Clock::CivilFromTicks(std::int64_t ticks) {
    CivilTime t;
    std::int64_t days = ticks / kTicksPerDay;
    std::int64_t rest = ticks % kTicksPerDay;
    // Division truncates towards zero, so -1 tick gives day 0, rest -1; the shift makes it the
    // last tick of day -1.
    if (rest < 0) rest += kTicksPerDay, --days;
    CivilFromDays(days, t.year, t.month, t.day);
    t.ticks = static_cast<int>(rest % kTicksPerSecond);
    const std::int64_t seconds = rest / kTicksPerSecond;
    t.hour = static_cast<int>(seconds / 3600);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.second = static_cast<int>(seconds % 60);
    return t;
}

std::int64_t Clock::UtcOffsetAt(std::int64_t utcTicks) {
    const std::time_t unix = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    // Without an answer from the system, local time equals UTC.
    if (!localtime_r(&unix, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

// The offset is that of the UTC moment found; a local time skipped by a change to summer time
// maps to the moment an hour later, one that happens twice to the first of the two.
std::int64_t Clock::UtcFromLocal(std::int64_t localTicks) {
    // The first lookup treats local time as UTC and may hit the wrong side of a change. With -5 h
    // turning to -4 h at 07:00 UTC, local 04:00 looks up -5 h, guesses 09:00, then finds -4 h and
    // gives 08:00.
    const std::int64_t guess = localTicks - UtcOffsetAt(localTicks);
    return localTicks - UtcOffsetAt(guess);
}

std::optional<std::int64_t> Clock::ParseIso(std::string_view text) {
    CivilTime t;
    if (!TakeNumber(text, t.year, 4) || !Take(text, '-') || !TakeNumber(text, t.month, 2) ||
        !Take(text, '-') || !TakeNumber(text, t.day, 2))
        return std::nullopt;
    if (!text.empty()) {
        if (!Take(text, 'T') && !Take(text, ' ')) return std::nullopt;
        if (!TakeNumber(text, t.hour, 2) || !Take(text, ':') || !TakeNumber(text, t.minute, 2))
            return std::nullopt;
        if (Take(text, ':') && (!TakeNumber(text, t.second, 2) || !TakeFraction(text, t.ticks)))
            return std::nullopt;
    }
    // Anything left over, such as a zone suffix "Z", rejects the text.
    if (!text.empty()) return std::nullopt;
    return Checked(t);
}

std::string Clock::FormatIso(std::int64_t ticks) {
    const CivilTime t = CivilFromTicks(ticks);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                                   t.minute, t.second);
    // Seven digits with leading zeros, so 5 ticks become ".0000005" and ParseIso reads back the
    // same value.
    if (t.ticks) text += fmt::format(".{:07}", t.ticks);
    return text;
}

std::string Clock::FormatUsDateTime(std::int64_t ticks) {
    const CivilTime t = CivilFromTicks(ticks);
    // Hours 0 and 12 both show as 12, and 13 as 1.
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", t.month, t.day, t.year, hour12, t.minute, t.second,
                       t.hour < 12 ? "AM" : "PM");
}

std::optional<std::int64_t> Clock::ParseUsDateTime(std::string_view text) {
    CivilTime t;
    if (!TakeNumber(text, t.month, 2) || !Take(text, '/') || !TakeNumber(text, t.day, 2) ||
        !Take(text, '/') || !TakeNumber(text, t.year, 4))
        return std::nullopt;
    if (text.empty()) return Checked(t);
    int hour12 = 0;
    if (!Take(text, ' ') || !TakeNumber(text, hour12, 2) || !Take(text, ':') ||
        !TakeNumber(text, t.minute, 2))
        return std::nullopt;
    if (Take(text, ':') && !TakeNumber(text, t.second, 2)) return std::nullopt;
    if (!Take(text, ' ') || (text != "AM" && text != "PM") || hour12 < 1 || hour12 > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 6 PM becomes 18.
    t.hour = hour12 % 12 + (text == "PM" ? 12 : 0);
    return Checked(t);
}

}  // namespace pk
