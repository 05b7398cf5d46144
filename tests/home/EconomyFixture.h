#pragma once
// The home tests' ground: a fresh store (in memory, or in a file that a test can reopen as a killed
// game would find it), a wall clock set by the test, and a profile kept in that store whose owed
// coins and balance are written in the same save as the rest.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/EconomyProfile.h"
#include "foundation/PersistenceData.h"
#include "home/CountDownUtility.h"
#include "home/TableConfigPages.h"
#include "platform/ScratchFolder.h"
#include "platform/core/Clock.h"
#include "platform/storage/KeyValueStore.h"

namespace pk::test {

class StoreProfile : public EconomyProfile {
  public:
    std::int64_t CoinCount() const override { return PersistenceData::GetLong("coin_count_long", 500); }
    void SetCoinCount(std::int64_t value) override { PersistenceData::SetLong("coin_count_long", value); }
    int PlayerLevel() const override { return PersistenceData::GetInt("player_level", 1); }
    void SetPlayerLevel(int value) override { PersistenceData::SetInt("player_level", value); }
    std::int64_t PlayerExp() const override { return PersistenceData::GetLong("player_exp", 0); }
    void SetPlayerExp(std::int64_t value) override { PersistenceData::SetLong("player_exp", value); }
    std::int64_t PlayerExpThisLevel() const override {
        return PersistenceData::GetLong("player_exp_this_level", 0);
    }
    void SetPlayerExpThisLevel(std::int64_t value) override {
        PersistenceData::SetLong("player_exp_this_level", value);
    }
    void Save() override { PersistenceData::Save(); }

  protected:
    OwedLedger LoadOwed() const override {
        return OwedLedger::Parse(PersistenceData::GetString("coins_owed_records", ""));
    }
    void StoreOwed(const OwedLedger& ledger) override {
        if (ledger.records.empty())
            PersistenceData::DeleteKey("coins_owed_records");
        else
            PersistenceData::SetString("coins_owed_records", ledger.Text());
    }
};

class EconomyTest : public ::testing::Test {
  protected:
    EconomyTest() {
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        SetNow("2026-01-05T10:00:00");
        CountDownUtility::roundCount = 0;
    }
    ~EconomyTest() override {
        Clock::UseSystemClock();
        scratch_.reset();
    }

    static std::int64_t At(const char* iso) { return *Clock::ParseIso(iso); }
    static void SetNow(const char* iso) { Clock::SetVirtualLocal(At(iso)); }
    static void Hours(double h) { Clock::Advance(h * 3600); }

    // A store in a file: Kill() drops every write since the last save, as a killed game does.
    void UseFileStore() {
        scratch_ = std::make_unique<test::ScratchFolder>();
        file_ = *scratch_ / "store.db";
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(file_.string()));
    }
    void Kill() { KeyValueStore::SetMain(std::make_unique<KeyValueStore>(file_.string())); }

    // Pages whose 3-round bets are `bets` (four a page); the 5-round row doubles them.
    static TableConfigPages PagesWithBets(const std::vector<int>& bets) {
        std::vector<TablePage> pages(bets.size() / 4);
        for (std::size_t i = 0; i < bets.size(); ++i) {
            pages[i / 4].round3[i % 4].bet = bets[i];
            pages[i / 4].round5[i % 4].bet = 2 * bets[i];
            pages[i / 4].round5[i % 4].mode = Game::NorvaneMode::Round5;
        }
        TableConfigPages result;
        result.SetPages(std::move(pages));
        return result;
    }

    StoreProfile profile;

  private:
    std::unique_ptr<test::ScratchFolder> scratch_;
    std::filesystem::path file_;
};

}  // namespace pk::test
