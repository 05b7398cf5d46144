#pragma once
// What the economy asks of the player's profile: the balance, the level and experience, and the
// coins owed. A payout that the player sees later (after a flight, a tap, an ad) is first written
// as a record of coins owed in the same save as whatever earned it. Each record is its own: the
// flow that wrote it pays it by its id, once, and nothing else does; a record left over by a game
// closed or killed before its payout is paid at the next start.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace pk {

// The id of a record of coins owed; 0 stands for none.
using OwedId = std::int64_t;

struct OwedRecord {
    OwedId id = 0;
    std::int64_t amount = 0;
    std::string reason;
};

// Every record owed, with the id the next one takes; kept as one text in the profile.
struct OwedLedger {
    OwedId nextId = 1;
    std::vector<OwedRecord> records;

    // An empty text owes nothing; a damaged one too, with a warning.
    static OwedLedger Parse(const std::string& text);
    // Empty when nothing is owed.
    std::string Text() const;
};

class EconomyProfile {
  public:
    virtual ~EconomyProfile() = default;

    virtual std::int64_t CoinCount() const = 0;
    virtual void SetCoinCount(std::int64_t value) = 0;
    virtual int PlayerLevel() const = 0;
    virtual void SetPlayerLevel(int value) = 0;
    virtual std::int64_t PlayerExp() const = 0;
    virtual void SetPlayerExp(std::int64_t value) = 0;
    virtual std::int64_t PlayerExpThisLevel() const = 0;
    virtual void SetPlayerExpThisLevel(std::int64_t value) = 0;
    // Flushes the store.
    virtual void Save() = 0;

    // A new record of `amount` owed for `reason`; answers its id, 0 for nothing owed. Save
    // afterwards, with the writes that earned the coins.
    OwedId OweCoins(std::int64_t amount, const std::string& reason);
    // What every record owes together, or what one owes (0 once paid or dropped).
    std::int64_t OwedCoins() const;
    std::int64_t OwedCoins(OwedId id) const;
    // Moves the given records into the balance and drops them, in one save; answers the amount.
    // An id already paid, dropped or 0 adds nothing.
    std::int64_t PayOwedCoins(std::initializer_list<OwedId> ids);
    std::int64_t PayOwedCoins(OwedId id) { return PayOwedCoins({id}); }
    // Drops a record unpaid, for what was settled another way; save afterwards.
    void DropOwedCoins(OwedId id);
    // Pays every record, for the start: what the last run left owed.
    std::int64_t PayAllOwedCoins();

    // The last finished match raised the level; in memory only.
    bool levelHasUp = false;

  protected:
    virtual OwedLedger LoadOwed() const = 0;
    // Writes the ledger; an empty one leaves no trace in the store.
    virtual void StoreOwed(const OwedLedger& ledger) = 0;

  private:
    std::int64_t Pay(OwedLedger& ledger, const std::vector<OwedId>& ids);

    OwedId lastIssued_ = 0;
};

}  // namespace pk
