/*
 * Turns a level index into experience needs, bonuses and incomes, and a score gap into a
 * multiplier. The need and the bonus both scale a bet that BetOfLevel looks up in the table pages
 * at each call, so a change of pages changes the curve at once. Loading the level text fills a
 * separate list of rows and leaves the formulas untouched.
 */
#include "home/PlayerLevelConfig.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "home/TableConfigPages.h"
#include "platform/core/Log.h"

namespace pk {
namespace {

// A float truncated toward zero into [low, INT_MAX]; not-a-number reads as `low`.
int SaturatedInt(float value, int low) {
    // Written as a negated test because every ordered comparison with not-a-number is false, which
    // sends it here too.
    if (!(value >= static_cast<float>(low))) return low;
    // Tested before the cast, since converting a float outside the int range is undefined.
    if (value >= 2147483520.0f) return INT_MAX;  // the largest float below 2^31
    return static_cast<int>(value);
}

int IntField(const nlohmann::json& item, const char* key) {
    const auto it = item.find(key);
    if (it == item.end() || !it->is_number_integer()) return 0;
    return static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), INT_MIN, INT_MAX));
}

}  // namespace

int PlayerLevelConfig::BetOfLevel(int levelIndex) const {
    const int count = pages_.PageCount();
    if (count == 0) return 0;
    const int index = std::max(levelIndex, 0);
    const int page = std::min(index / 6, count - 1);
    // Index 9 gives page 1 (9 / 6) and column 3: 9 / 3 = 3 is odd, so 1 x 2 + 1.
    const int column = ((index / 3) % 2) * 2 + 1;
    return pages_.Row(page, Game::NorvaneMode::Round3)[column].bet;
}

int PlayerLevelConfig::GetExpToLevelUP(int levelIndex) const {
    const float growth = std::pow(1.055f, static_cast<float>(levelIndex) + 2.0f);
    return SaturatedInt((growth + 1.6f) * static_cast<float>(BetOfLevel(levelIndex)), 1);
}

int PlayerLevelConfig::GetLevelBonus(int levelIndex) const {
    const float factor = std::pow(1.005f, static_cast<float>(levelIndex));
    const int bet = BetOfLevel(levelIndex);
    // The integer division drops the units: at index 2 with a bet of 500, 505.01 becomes 505, then
    // 50, then 500.
    const int bonus = SaturatedInt(factor * static_cast<float>(bet), 0) / 10 * 10;
    log::Debug("[Level]当前等级{}，奖励倍数{}，当前最大押金{}，升级奖励{}", levelIndex + 1, factor, bet,
               bonus);
    return bonus;
}

int PlayerLevelConfig::GetLevelIncome(int levelIndex) const {
    // Widened before the multiplication, so a large index reaches the clamp below without
    // overflowing an int.
    const std::int64_t income = 200 * static_cast<std::int64_t>(levelIndex) + 200;
    return static_cast<int>(std::clamp<std::int64_t>(income, 0, INT_MAX));
}

void PlayerLevelConfig::Load(std::string_view text) {
    if (text.empty()) return;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // Anything but an object yields end() here, and the checks below then stop before `list` is
    // dereferenced.
    const auto list = doc.is_object() ? doc.find("allLevelList") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || list == doc.end() || !list->is_array()) {
        log::Warn("[PlayerLevel] the level table is not {{\"allLevelList\": [...]}}; it is ignored");
        return;
    }
    // Cleared only once the shape is accepted, so a rejected text leaves rows loaded earlier in
    // place.
    rows_.clear();
    for (const auto& item : *list) {
        if (!item.is_object()) continue;
        LevelRow row;
        row.level = IntField(item, "level");
        row.level_up_exp = IntField(item, "level_up_exp");
        row.level_coin_bonus = IntField(item, "level_coin_bonus");
        row.level_income = IntField(item, "level_income");
        rows_.push_back(row);
    }
}

int GameExpConfig::GetExpRatio(float playerScore, float opponentScore) {
    const float d = playerScore - opponentScore;
    // A negative gap gives 1 as well, so the order of the two scores matters.
    if (d < 20) return 1;
    if (d < 40) return 2;
    if (d < 60) return 3;
    return 4;
}

}  // namespace pk
