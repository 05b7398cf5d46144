#pragma once
// A profile held in memory, for the economy simulation and the tests: the same rules as the stored
// profile (a save is counted, each record of owed coins is paid in one step), with nothing written anywhere.

#include "foundation/EconomyProfile.h"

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

    void Save() override { ++saves_; }
    int Saves() const { return saves_; }

  protected:
    OwedLedger LoadOwed() const override { return owed_; }
    void StoreOwed(const OwedLedger& ledger) override { owed_ = ledger; }

  private:
    std::int64_t coins_ = 500;
    int level_ = 1;
    std::int64_t exp_ = 0;
    std::int64_t expThisLevel_ = 0;
    OwedLedger owed_;
    int saves_ = 0;
};

}  // namespace pk
