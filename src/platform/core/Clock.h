#pragma once
// The wall clock, in the game's unit: ticks of 100 ns since 0001-01-01 00:00:00 (proleptic
// Gregorian), in local time or UTC. The driver sets it (`--now`) and moves it (`clock S`); a set
// clock then runs on with the frame clock, so a replay reads the same times.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pk {

struct CivilTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int ticks = 0;  // 0 to 9,999,999 within the second

    bool operator==(const CivilTime&) const = default;
};

class Clock {
  public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    // 1970-01-01 00:00:00 in ticks.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    static std::int64_t NowTicks();  // local
    static std::int64_t UtcNowTicks();
    // The local day's midnight.
    static std::int64_t TodayTicks();

    // Sets the local wall clock (driver); it then advances with the frame clock.
    static void SetVirtualLocal(std::int64_t localTicks);
    // Moves the wall clock by `seconds` (either direction); a system clock becomes virtual.
    static void Advance(double seconds);
    static void UseSystemClock();
    static bool IsVirtual();

    static std::int64_t TicksFromCivil(const CivilTime& time);
    static CivilTime CivilFromTicks(std::int64_t ticks);
    static std::int64_t MidnightOf(std::int64_t ticks) { return ticks - ticks % kTicksPerDay; }
    // 0 is Sunday.
    static int DayOfWeek(std::int64_t ticks) { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }

    // Local offset from UTC at a UTC moment, in ticks, as the system's time zone says.
    static std::int64_t UtcOffsetAt(std::int64_t utcTicks);
    static std::int64_t LocalFromUtc(std::int64_t utcTicks) { return utcTicks + UtcOffsetAt(utcTicks); }
    static std::int64_t UtcFromLocal(std::int64_t localTicks);

    // "2026-01-05T10:00:00" (seconds and a fraction optional, "T" or a space).
    static std::optional<std::int64_t> ParseIso(std::string_view text);
    static std::string FormatIso(std::int64_t ticks);
    // The en-US general date and time: "12/20/2026 6:08:45 AM".
    static std::string FormatUsDateTime(std::int64_t ticks);
    static std::optional<std::int64_t> ParseUsDateTime(std::string_view text);
};

}  // namespace pk
