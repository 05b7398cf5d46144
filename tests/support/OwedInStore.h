#pragma once
// What the store's records of coins owed add up to, read through the driver as a test reads any
// key: 0 when nothing is owed.

#include <string>

#include "app/drive/Driver.h"
#include "foundation/EconomyProfile.h"

namespace pk::test {

inline long long OwedInStore(Driver& driver) {
    const nlohmann::json value = driver.Execute("get coins_owed_records")["value"];
    if (!value.is_string()) return 0;
    long long sum = 0;
    for (const OwedRecord& record : OwedLedger::Parse(value.get<std::string>()).records) sum += record.amount;
    return sum;
}

}  // namespace pk::test
