/*
 * Reads and updates props in the persistent store under the caller's key; a changed count is
 * flushed at once, a daily use is only set.
 */
#include "home/PropUtils.h"

#include "foundation/PersistenceData.h"
#include "platform/core/Clock.h"

namespace pk {

int PropUtils::NumProp(const std::string& key) {
    return PersistenceData::GetInt(key, 0);
}

void PropUtils::AddProp(const std::string& key, int value) {
    PersistenceData::SetInt(key, NumProp(key) + value);
    PersistenceData::Save();
}

int PropUtils::NumDailyProp(const std::string& key) {
    const std::int64_t used = PersistenceData::GetLong(key, 0);
    if (used <= 0) return 1;
    // A use stamped exactly at midnight already counts as today's.
    return used < Clock::TodayTicks() ? 1 : 0;
}

void PropUtils::UsedDailyProp(const std::string& key) {
    PersistenceData::SetLong(key, Clock::NowTicks());
}

}  // namespace pk
