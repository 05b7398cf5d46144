#pragma once
// What the economy asks of the player's profile: the balance, the level and experience, and the
// record of coins owed. A payout that the player sees later (after a flight, a tap, an ad) is first
// written as owed in the same save as whatever earned it, and paid from the record, so that a game
// closed or killed in between loses nothing and pays nothing twice.

#include <cstdint>
#include <string>

namespace pk {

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

    // Adds to the record of coins owed; save afterwards, with the writes that earned them.
    virtual void OweCoins(std::int64_t amount, const std::string& reason) = 0;
    virtual std::int64_t OwedCoins() const = 0;
    // Moves the owed coins into the balance and clears the record in one save; answers the amount.
    virtual std::int64_t PayOwedCoins() = 0;
    // Flushes the store.
    virtual void Save() = 0;

    // The last finished match raised the level; in memory only.
    bool levelHasUp = false;
};

}  // namespace pk
