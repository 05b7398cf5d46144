/*
 * Keeps the ledger of coins owed and turns its records into balance. Each operation loads the
 * whole ledger through LoadOwed, works on that copy and, if it changed something, writes it back
 * through StoreOwed. Both paying calls end in Pay, which also saves; owing and dropping leave the
 * save to the caller.
 */
#include "foundation/EconomyProfile.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace pk {

OwedLedger OwedLedger::Parse(const std::string& text) {
    OwedLedger ledger;
    if (text.empty()) return ledger;
    // With exceptions switched off, malformed text gives a discarded value, which is not an
    // object, so it takes the same way out as a missing key or a wrong type.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    try {
        if (!json.is_object()) throw std::invalid_argument("not an object");
        ledger.nextId = json.at("next").get<OwedId>();
        for (const nlohmann::json& entry : json.at("owed")) {
            OwedRecord record{entry.at("id").get<OwedId>(), entry.at("coins").get<std::int64_t>(),
                              entry.value("for", std::string{})};
            // Id 0 stands for no record, and Pay relies on positive amounts.
            if (record.id <= 0 || record.amount <= 0) continue;
            // A stored next of 3 beside a record 5 becomes 6, so no new record takes an id in use.
            ledger.nextId = std::max(ledger.nextId, record.id + 1);
            ledger.records.push_back(std::move(record));
        }
    } catch (const std::exception&) {
        log::Warn("[Coins] the record of coins owed is not readable; nothing is owed");
        // A fresh ledger, so records read before the bad entry go too.
        return {};
    }
    return ledger;
}

std::string OwedLedger::Text() const {
    if (records.empty()) return {};
    nlohmann::json owed = nlohmann::json::array();
    for (const OwedRecord& record : records)
        owed.push_back({{"id", record.id}, {"coins", record.amount}, {"for", record.reason}});
    return nlohmann::json{{"next", nextId}, {"owed", owed}}.dump();
}

// Example: record 1 is paid and leaves the store empty, so the loaded ledger offers 1 again;
// lastIssued_ is 1, and the new record gets 2.
OwedId EconomyProfile::OweCoins(std::int64_t amount, const std::string& reason) {
    if (amount <= 0) return 0;
    OwedLedger ledger = LoadOwed();
    // The stored ledger forgets its next id once it is empty; ids stay unique in the run all the
    // same, since a flow may still hold one it has paid.
    const OwedId id = std::max(ledger.nextId, lastIssued_ + 1);
    lastIssued_ = id;
    ledger.nextId = id + 1;
    ledger.records.push_back({id, amount, reason});
    StoreOwed(ledger);
    return id;
}

std::int64_t EconomyProfile::OwedCoins() const {
    std::int64_t sum = 0;
    for (const OwedRecord& record : LoadOwed().records) sum += record.amount;
    return sum;
}

std::int64_t EconomyProfile::OwedCoins(OwedId id) const {
    for (const OwedRecord& record : LoadOwed().records)
        if (record.id == id) return record.amount;
    return 0;
}

std::int64_t EconomyProfile::PayOwedCoins(std::initializer_list<OwedId> ids) {
    OwedLedger ledger = LoadOwed();
    return Pay(ledger, std::vector<OwedId>(ids));
}

std::int64_t EconomyProfile::PayAllOwedCoins() {
    OwedLedger ledger = LoadOwed();
    std::vector<OwedId> ids;
    for (const OwedRecord& record : ledger.records) ids.push_back(record.id);
    return Pay(ledger, ids);
}

void EconomyProfile::DropOwedCoins(OwedId id) {
    OwedLedger ledger = LoadOwed();
    const auto dropped = std::erase_if(ledger.records, [id](const OwedRecord& r) { return r.id == id; });
    if (dropped > 0) StoreOwed(ledger);
}

// Sums and removes in one pass over the records, not over the ids, so an id listed twice is paid
// once.
std::int64_t EconomyProfile::Pay(OwedLedger& ledger, const std::vector<OwedId>& ids) {
    std::int64_t owed = 0;
    std::string reasons;
    std::erase_if(ledger.records, [&](const OwedRecord& record) {
        if (std::find(ids.begin(), ids.end(), record.id) == ids.end()) return false;
        // A sum at the top of the range stays there rather than wrapping to a debt.
        if (__builtin_add_overflow(owed, record.amount, &owed))
            owed = std::numeric_limits<std::int64_t>::max();
        reasons += (reasons.empty() ? "" : "+") + record.reason;
        return true;
    });
    // Nothing matched: no write, no save and no change of the balance.
    if (owed <= 0) return 0;
    log::Info("[Coins] paying {} owed for {}", owed, reasons);
    std::int64_t balance = 0;
    if (__builtin_add_overflow(CoinCount(), owed, &balance))
        balance = std::numeric_limits<std::int64_t>::max();
    // The records go before the balance is set, so whatever SetCoinCount sets off already finds
    // them gone. The one Save then covers both writes.
    StoreOwed(ledger);
    SetCoinCount(balance);
    Save();
    return owed;
}

}  // namespace pk
