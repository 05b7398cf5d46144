#pragma once
// The launch and version records of the key-value store, kept by the splash: the installed and
// current version, the count of cold starts, and the cold start's "Launch" report.

#include <cstdint>

namespace pk {

struct LaunchRecords {
    // "Norvane.Version.InstallVersion" once (the current version, or "1.0.0" when rounds were
    // already played), "Norvane.Version.CurrentVersion" when it changed; then a flush.
    static void VersionRecord();
    // "Norvane.SoldLaunchCount" + 1 and a flush, then "Launch" with the seconds since the app was
    // last left.
    static void CountColdLaunch();
    // Whole seconds from "Norvane.LastCloseTime" to now; 0 when it was never stored.
    static std::int64_t SecondsSinceLastClose();
    static std::int64_t NowTicks();
    // The local day's midnight, and whole days from one midnight to another.
    static std::int64_t TodayTicks();
    static std::int64_t DaysBetween(std::int64_t fromMidnight, std::int64_t toMidnight);
    static double SecondsSince(std::int64_t ticks);
};

}  // namespace pk
