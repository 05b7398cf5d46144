/*
 * Keeps launch and version records in the key-value store and does the tick arithmetic around
 * them. Both recording methods read, write and then flush, and the time helpers all count in
 * Clock's ticks.
 */
#include "app/LaunchRecords.h"

#include "foundation/AnalyticsSink.h"
#include "foundation/AppToolkit.h"
#include "foundation/PersistenceData.h"
#include "model/SpadeStatistic.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace pk {
namespace {
using P = PersistenceData;
}

void LaunchRecords::VersionRecord() {
    const std::string version = AppToolkit::GetVersionName();
    log::Info("currentversion-{}", version);
    // Decided once and not revisited, so the round counts must be loaded by now: 7 rounds store
    // "1.0.0", none stores the running version.
    if (P::GetString("Norvane.Version.InstallVersion", "").empty()) {
        SpadeStatistic& statistic = SpadeStatistic::Instance();
        const int rounds =
            statistic.RoundCount(Game::NorvaneMode::Round3) + statistic.RoundCount(Game::NorvaneMode::Round5);
        P::SetString("Norvane.Version.InstallVersion", rounds <= 0 ? version : "1.0.0");
    }
    if (P::GetString("Norvane.Version.CurrentVersion", "") != version)
        P::SetString("Norvane.Version.CurrentVersion", version);
    P::Save();
}

void LaunchRecords::CountColdLaunch() {
    // The key is what existing stores hold; spelling it otherwise would start the count again at
    // 1.
    P::SetInt("Norvane.SoldLaunchCount", P::GetInt("Norvane.SoldLaunchCount", 0) + 1);
    P::Save();
    AnalyticsSink::Send(
        "Launch",
        {{"Interval", SecondsSinceLastClose()}, {"Game-State", std::int64_t{0}}, {"Hot", std::int64_t{0}}});
}

std::int64_t LaunchRecords::SecondsSinceLastClose() {
    const std::int64_t lastClose = P::GetLong("Norvane.LastCloseTime", 0);
    // Part seconds are dropped: 2.9 gives 2.
    return lastClose == 0 ? 0 : (Clock::NowTicks() - lastClose) / Clock::kTicksPerSecond;
}

std::int64_t LaunchRecords::NowTicks() {
    return Clock::NowTicks();
}

std::int64_t LaunchRecords::TodayTicks() {
    return Clock::TodayTicks();
}

std::int64_t LaunchRecords::DaysBetween(std::int64_t fromMidnight, std::int64_t toMidnight) {
    // Both ends must be midnights: 23:00 to 01:00 would give 0.
    return (toMidnight - fromMidnight) / Clock::kTicksPerDay;
}

double LaunchRecords::SecondsSince(std::int64_t ticks) {
    // Converted before dividing, which keeps the fraction.
    return static_cast<double>(Clock::NowTicks() - ticks) / Clock::kTicksPerSecond;
}

}  // namespace pk
