/*
 * Turns analytics values into the fixed strings used in events, and shows an event as a toast.
 * Nothing is kept between calls. Values outside the known codes become "Unknown" rather than
 * failing.
 */
#include "services/GameStatistic.h"

#include <array>

#include "foundation/PersistenceData.h"
#include "platform/core/Log.h"
#include "services/DeviceBridges.h"

namespace pk {

// Each bucket excludes its lower end and includes its upper: 30 falls in the first, 45 in the
// second, and 300 still in the last. A show count below 1 gives "0" whatever the time.
std::string GameStatistic::GetIntervalString(int showCount, double s) {
    static constexpr std::array<const char*, 10> kBuckets = {
        "(0,30s]",        "(30s,1min]",     "(1min,1min30s]", "(1min30s,2min]", "(2min,2min30s]",
        "(2min30s,3min]", "(3min,3min30s]", "(3min30s,4min]", "(4min,4min30s]", "(4min30s,5min]"};
    if (showCount < 1) return "0";
    if (s > 300) return "(5min,+∞]";
    for (std::size_t i = 0; i < kBuckets.size(); ++i)
        if (s > 30.0 * i && s <= 30.0 * (i + 1)) return kBuckets[i];
    // Reached when no bucket matches, as for 0 or a negative time; the number itself is then
    // returned.
    return PersistenceData::FormatFloat(static_cast<float>(s));
}

std::string GameStatistic::DifficultyExperimentStr(int type) {
    return type == 0 ? "0" : type == 1 ? "1" : "Unknown";
}

std::string GameStatistic::TutorialExperimentStr(int type) {
    return type == 0 ? "A" : type == 1 ? "B" : "Unknown";
}

std::string GameStatistic::BotStyleStr(int style) {
    switch (style) {
        case 1:
            return "bold";
        case 2:
            return "cautious";
        case 3:
            return "ginner";
        default:
            return "Unknown";
    }
}

void GameStatistic::Toast(const std::string& eventName,
                          const std::vector<std::pair<std::string, std::string>>& table) {
    std::string text = eventName;
    for (const auto& [name, value] : table) text += "\n" + name + ":" + value;
    ToastTool::Toast(text);
    log::Info("{}", text);
}

// Pairs neighbouring items as name and value and drops an unpaired last one: {"a", "1", "b"} gives
// only a with 1.
std::vector<std::pair<std::string, std::string>> GameStatistic::WithParams(
    const std::vector<std::string>& list) {
    std::vector<std::pair<std::string, std::string>> table;
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) table.emplace_back(list[i], list[i + 1]);
    return table;
}

}  // namespace pk
