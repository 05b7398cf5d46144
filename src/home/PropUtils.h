#pragma once
// The lucky wheel's spin resources in the store: counted props (tickets, an int) and once-a-day
// props (the daily free spin: the tick count of its last use, long text; 0 or absent = never).
// A stored text that is not a number reads as never used.

#include <string>

namespace pk {

class PropUtils {
  public:
    static int NumProp(const std::string& key);
    // Stores the count plus `value` (which may be negative) and flushes.
    static void AddProp(const std::string& key, int value);
    // 1 when the prop was never used or last used before today's midnight, else 0.
    static int NumDailyProp(const std::string& key);
    // Stores now as the last use; durable at the next flush.
    static void UsedDailyProp(const std::string& key);
};

}  // namespace pk
