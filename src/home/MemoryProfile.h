#pragma once
// A profile held in memory, for the economy simulation and the tests: the same rules as the stored
// profile (a save is counted, owed coins are paid in one step), with nothing written anywhere.

#include "home/EconomyProfile.h"

namespace pk {

class MemoryProfile : public EconomyProfile {
  public:
    std::int64_t CoinCount() const override { return coins_; }
    void SetCoinCount(std::int64_t value) override { coins_ = value; }
    int PlayerLevel() const override { return level_; }
    void SetPlayerLevel(int value) override { level_ = value; }
    std::int64_t PlayerExp() const override { return exp_; }
    void SetPlayerExp(std::int64_t value) override { exp_ = value; }
    std::int64_t PlayerExpThisLevel() const override { return expThisLevel_; }
    void SetPlayerExpThisLevel(std::int64_t value) override { expThisLevel_ = value; }

    void OweCoins(std::int64_t amount, const std::string&) override {
        if (amount > 0) owed_ += amount;
    }
    std::int64_t OwedCoins() const override { return owed_; }
    std::int64_t PayOwedCoins() override {
        const std::int64_t paid = owed_;
        coins_ += owed_;
        owed_ = 0;
        Save();
        return paid;
    }
    void Save() override { ++saves_; }
    int Saves() const { return saves_; }

  private:
    std::int64_t coins_ = 500;
    int level_ = 1;
    std::int64_t exp_ = 0;
    std::int64_t expThisLevel_ = 0;
    std::int64_t owed_ = 0;
    int saves_ = 0;
};

}  // namespace pk
