/*
 * Reads, clears and writes the counters by looping over one table, Members, so a JSON name or its
 * position is changed in that place alone. Restore loads the counters, and the Append methods then
 * change them in memory. AppendGame also saves, which carries along the rounds that AppendRound
 * counted since the last write.
 */
#include "foundation/Statistic.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace pk {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Record is deduced as const from ToJson and as non-const from Restore, so the field pointers come
// out as const int* or int*. The row order is the member order in the file.
template <class Record>
auto Members(Record& r) {
    return std::array<std::pair<const char*, decltype(&r.gameCount)>, 9>{{
        {"gameCount", &r.gameCount},
        {"gameWinCount", &r.gameWinCount},
        {"roundCount", &r.roundCount},
        {"roundWinCount", &r.roundWinCount},
        {"ginCount", &r.ginCount},
        {"knockCount", &r.knockCount},
        {"undercutCount", &r.undercutCount},
        {"winStreak", &r.winStreak},
        {"bestStreak", &r.bestStreak},
    }};
}

int WholeNumber(const nlohmann::json& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end()) return 0;
    // A number written as 3.0 parses as floating point and so reads 0 as well.
    if (!found->is_number_integer()) {
        log::Warn("[Statistic] \"{}\" is not a whole number: {}", name, found->dump());
        return 0;
    }
    return found->get<int>();
}

}  // namespace

Statistic::Statistic(std::filesystem::path folder) : folder_(std::move(folder)) {}

void Statistic::Restore() {
    const auto text = Files::ReadText(Path());
    // Without a file the counters keep the values they have.
    if (!text) return;
    // The last argument makes a syntax error yield a discarded value instead of an exception. The
    // parser itself skips the byte-order mark that Save puts in front.
    const auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        const auto aside = Path().string() + ".damaged";
        std::error_code ignored;
        std::filesystem::rename(Path(), aside, ignored);
        log::Warn("[Statistic] {} is not a JSON object; set aside as {}", Path().string(), aside);
        for (auto& [name, field] : Members(*this)) *field = 0;
        return;
    }
    for (auto& [name, field] : Members(*this)) *field = WholeNumber(parsed, name);
}

std::string Statistic::ToJson() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (auto& [name, field] : Members(*this)) object[name] = *field;
    return object.dump();
}

bool Statistic::Save() const {
    std::string error;
    if (!Files::ReplaceAtomically(Path(), std::string(kByteOrderMark) + ToJson(), &error)) {
        log::Warn("[Statistic] cannot write {}: {}", Path().string(), error);
        return false;
    }
    return true;
}

void Statistic::AppendRound() {
    ++roundCount;
}

void Statistic::AppendGame(bool playerWin) {
    ++gameCount;
    if (!playerWin) winStreak = 0;
    Save();
}

}  // namespace pk
