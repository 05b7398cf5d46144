/*
 * Checks the table pages, their row parser and the unlock indices that tie player levels to
 * tables. A page holds one row of four tables for each of two modes, and an index covers half a
 * page, two columns in both rows, so ten pages give indices 0 to 19. The shipped files are loaded
 * first, then single rows and a damaged copy, and last the step from a level to newly announced
 * indices and the tables shown for them. The highest announced index lives in stored data and the
 * animation queue in static state, so tests that depend on either set it up themselves or rely on
 * a fresh store.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "EconomyFixture.h"
#include "home/TableUnlocks.h"
#include "platform/assets/AssetFolder.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

std::filesystem::path TablesFolder() {
    return AssetFolder::Path("tables");
}

// 2500 shrinks to 250, then 25, and passes; 1250 stops at 125, which is still three digits, and
// fails. Bets under 100 skip the loop and fail the first test.
bool IsRound(int bet) {
    // One or two leading digits and then zeros: 100, 150, 2500, 40000.
    int digits = bet;
    while (digits >= 100 && digits % 10 == 0) digits /= 10;
    return bet >= 100 && digits < 100;
}

class TablePagesTest : public test::EconomyTest {};

TEST_F(TablePagesTest, TheGamesPagesHoldRisingRoundBetsOpenedAtTheUnlockLevels) {
    TableConfigPages pages;
    ASSERT_EQ(pages.Load(TablesFolder()), 10);
    const TableEntry& first = pages.Row(0, Game::NorvaneMode::Round3)[0];
    EXPECT_EQ(first.bet, 100);
    EXPECT_EQ(first.target, 200);
    for (auto mode : {Game::NorvaneMode::Round3, Game::NorvaneMode::Round5}) {
        // Starts again for each mode, so bets must not fall across all ten pages of one mode,
        // while equal neighbours pass.
        int previous = 0;
        for (int page = 0; page < 10; ++page)
            for (int column = 0; column < 4; ++column) {
                const TableEntry& entry = pages.Row(page, mode)[column];
                // Page 3, column 2 gives 2 * 3 + 1 = 7, in either mode.
                const int index = 2 * page + column / 2;
                SCOPED_TRACE(testing::Message() << "page " << page << " column " << column);
                EXPECT_EQ(entry.mode, mode);
                EXPECT_TRUE(IsRound(entry.bet)) << entry.bet;
                EXPECT_GE(entry.bet, previous);
                EXPECT_LE(entry.bet, 1'000'000);
                EXPECT_EQ(entry.unlockLevel, TableUnlocks::LevelOfIndex(index));
                previous = entry.bet;
            }
    }
}

TEST_F(TablePagesTest, ARowMustBeFourSoundEntries) {
    const char* good = R"([{"mode":"Round3","bet":100,"target":200,"unlock_level":1,"note":"x"},
        {"mode":"Round3","bet":200,"target":200,"unlock_level":1},
        {"mode":"Round3","bet":300,"target":200,"unlock_level":4},
        {"mode":"Round3","bet":400,"target":200,"unlock_level":4}])";
    const auto row = TableConfigPages::ParseRow(good);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[3].bet, 400);
    EXPECT_EQ((*row)[2].unlockLevel, 4);
    struct Case {
        const char* text;
        const char* reason;
    };
    // The entry count is checked before the entries, and the first bad entry ends the parse. The
    // bare 1s are therefore reached only in the last case, where entry 0 is sound.
    for (const Case& c : {
             Case{"{}", "not a JSON array"},
             Case{"[", "not a JSON array"},
             Case{R"([{"mode":"Round3","bet":1,"target":1,"unlock_level":1}])", "1 entries, not 4"},
             Case{R"([{"mode":"Round7","bet":1,"target":1,"unlock_level":1},1,1,1])", "entry 0: \"mode\""},
             Case{R"([{"mode":"Round5","bet":"100","target":1,"unlock_level":1},1,1,1])", "entry 0: \"bet\""},
             Case{R"([{"mode":"Round5","bet":100,"target":1,"unlock_level":-1},1,1,1])",
                  "entry 0: \"unlock_level\""},
             Case{R"([{"mode":"Round5","bet":100,"target":1,"unlock_level":1},1,1,1])",
                  "entry 1: an entry is not"},
         }) {
        std::string error;
        EXPECT_FALSE(TableConfigPages::ParseRow(c.text, &error)) << c.text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the rest of the message is free.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
}

TEST_F(TablePagesTest, AMalformedPageEndsTheListThere) {
    const test::ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.Path();
    for (int page = 0; page < 3; ++page)
        for (const char* row : {"round3", "round5"})
            std::filesystem::copy_file(
                TablesFolder() / (std::string(row) + "_" + std::to_string(page) + ".json"),
                folder / (std::string(row) + "_" + std::to_string(page) + ".json"));
    // Valid JSON of the right length, so only the entry check can refuse it. Page 2 stays sound:
    // an answer of 1 shows that loading stops at the bad page, where skipping it would give 2.
    std::ofstream(folder / "round5_1.json") << "[1, 2, 3, 4]";
    test::ExpectErrors(1);
    TableConfigPages pages;
    EXPECT_EQ(pages.Load(folder), 1);
}

TEST_F(TablePagesTest, UnlockIndicesFollowTheLevels) {
    struct Case {
        int level, index;
    };
    // The cases sit on both sides of the steps: 63 is still index 18 and 64 is 19. Level 0 and
    // levels past the last step stay within 0 to 19.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{3, 0}, Case{4, 1}, Case{7, 2}, Case{52, 17},
                          Case{55, 17}, Case{58, 18}, Case{63, 18}, Case{64, 19}, Case{900, 19}})
        EXPECT_EQ(TableUnlocks::IndexForLevel(c.level), c.index) << c.level;
    EXPECT_EQ(TableUnlocks::PageOfIndex(19), 9);
    EXPECT_EQ(TableUnlocks::FirstColumnOfIndex(19), 2);
}

TEST_F(TablePagesTest, EachUnlockIsAnnouncedOnce) {
    PersistenceData::SetInt(TableUnlocks::kUnlockedMaxIndexKey, 0);
    EXPECT_EQ(TableUnlocks::TakeNewUnlocks(3), std::vector<int>{});
    // Level 8 reaches index 2, so everything above the stored 0 is returned and 2 is stored, which
    // leaves the repeated call empty.
    EXPECT_EQ(TableUnlocks::TakeNewUnlocks(8), (std::vector<int>{1, 2}));
    EXPECT_EQ(PersistenceData::GetInt(TableUnlocks::kUnlockedMaxIndexKey, 0), 2);
    EXPECT_EQ(TableUnlocks::TakeNewUnlocks(8), std::vector<int>{});
    PersistenceData::SetInt(TableUnlocks::kUnlockedMaxIndexKey, 17);
    EXPECT_EQ(TableUnlocks::TakeNewUnlocks(55), std::vector<int>{});
    EXPECT_EQ(TableUnlocks::TakeNewUnlocks(58), std::vector<int>{18});
    EXPECT_EQ(TableUnlocks::TakeNewUnlocks(70), std::vector<int>{19});
    EXPECT_EQ(TableUnlocks::TakeNewUnlocks(99), std::vector<int>{});
    PersistenceData::SetInt(TableUnlocks::kUnlockedMaxIndexKey, -4);
    EXPECT_EQ(TableUnlocks::TakeNewUnlocks(4), std::vector<int>{1}) << "a damaged record reads as index 0";
}

// A jump from level 3 to 8 announces indices 1 and 2 and shows the tables of 2: the first half of
// page 1, both rows.
TEST_F(TablePagesTest, TheUnlockPanelShowsTheTablesOfTheHighestIndex) {
    const TableConfigPages pages = PagesWithBets({100, 200, 300, 400, 500, 600, 800, 1000});
    const auto fresh = TableUnlocks::TakeNewUnlocks(8);
    ASSERT_EQ(fresh, (std::vector<int>{1, 2}));
    // The queue is static and outlives a test; leftovers would break the comparison with the fresh
    // indices.
    TableUnlocks::unplayedUnlockAnim.clear();
    TableUnlocks::QueueUnlockAnim(fresh);
    EXPECT_TRUE(TableUnlocks::shouldShowUnlockAnime);
    EXPECT_EQ(TableUnlocks::unplayedUnlockAnim, fresh);
    const auto tables = TableUnlocks::TablesOfIndex(pages, fresh.back());
    ASSERT_TRUE(tables);
    // Two Round3 tables come first, then the two Round5 tables of the same columns.
    EXPECT_EQ((*tables)[0].bet, 500);
    EXPECT_EQ((*tables)[1].bet, 600);
    EXPECT_EQ((*tables)[2].bet, 1000);
    EXPECT_EQ((*tables)[3].bet, 1200);
    EXPECT_EQ((*tables)[3].mode, Game::NorvaneMode::Round5);
    // Index 3 is the second half of page 1, so it starts at the seventh bet; index 4 would need a
    // page 2.
    EXPECT_EQ(TableUnlocks::TablesOfIndex(pages, 3)->front().bet, 800);
    EXPECT_FALSE(TableUnlocks::TablesOfIndex(pages, 4)) << "past the pages";
    TableUnlocks::unplayedUnlockAnim.clear();
    TableUnlocks::shouldShowUnlockAnime = false;
}

}  // namespace
}  // namespace pk
