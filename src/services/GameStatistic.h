/*
 * Offers stateless helpers that turn values into event strings and tables, so they can be called
 * in any order.
 */
#pragma once
// Formatting helpers for analytics values, and a debug toast of an event.

#include <map>
#include <string>
#include <vector>

namespace pk {

class GameStatistic {
  public:
    static std::string GetIntervalString(int showCount, double adShowInterval);
    static std::string DifficultyExperimentStr(int type);
    static std::string TutorialExperimentStr(int type);
    static std::string BotStyleStr(int style);
    static std::string BoolStr(bool value) { return value ? "yes" : "no"; }
    // Takes the table in the form WithParams returns, and shows its rows in that order.
    static void Toast(const std::string& eventName,
                      const std::vector<std::pair<std::string, std::string>>& table);
    // A table of one entry, for events with a single parameter.
    static std::map<std::string, std::string> GetDictionary(const std::string& key,
                                                            const std::string& value) {
        return {{key, value}};
    }
    // Order and repeated names are kept, unlike in a map.
    static std::vector<std::pair<std::string, std::string>> WithParams(const std::vector<std::string>& list);
    // Both log calls drop their arguments.
    static void LogEvent(const std::string&) {}
    static void FieldLog(bool, const std::string&) {}
};

}  // namespace pk
