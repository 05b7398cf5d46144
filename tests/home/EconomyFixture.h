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
    void OweCoins(std::int64_t amount, const std::string&) override {
        PersistenceData::SetLong("coins_owed", OwedCoins() + amount);
    }
    std::int64_t OwedCoins() const override { return PersistenceData::GetLong("coins_owed", 0); }
    std::int64_t PayOwedCoins() override {
        const std::int64_t owed = OwedCoins();
        PersistenceData::DeleteKey("coins_owed");
        SetCoinCount(CoinCount() + owed);
        Save();
        return owed;
    }
    void Save() override { PersistenceData::Save(); }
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
        if (!file_.empty()) std::filesystem::remove_all(file_.parent_path());
    }

    static std::int64_t At(const char* iso) { return *Clock::ParseIso(iso); }
    static void SetNow(const char* iso) { Clock::SetVirtualLocal(At(iso)); }
    static void Hours(double h) { Clock::Advance(h * 3600); }

    // A store in a file: Kill() drops every write since the last save, as a killed game does.
    void UseFileStore() {
        file_ = scratch_ / "store.db";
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
    test::ScratchFolder scratch_;
    std::filesystem::path file_;
};

}  // namespace pk::test
