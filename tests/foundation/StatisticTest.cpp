/*
 * Checks the statistics record against the JSON file it keeps in its folder: the exact bytes
 * written, the way back, and what partial, absent or damaged files give. Each test works in a
 * scratch folder of its own.
 */
#include "foundation/Statistic.h"

#include <gtest/gtest.h>

#include "platform/ScratchFolder.h"
#include "platform/storage/Files.h"

namespace pk {
namespace {

class StatisticTest : public testing::Test {
  protected:
    // Declared before record, which is built from its path.
    test::ScratchFolder folder;
    Statistic record{folder.Path()};
    std::filesystem::path File() const { return folder / "Tessolt_Statistic"; }
};

TEST_F(StatisticTest, SavesNineMembersInOrderAfterAByteOrderMarkAndReadsThemBack) {
    record.gameWinCount = 3;
    record.knockCount = 2;
    record.bestStreak = 4;
    record.AppendRound();
    record.AppendGame(false);
    // No Save was called: appending has already written the file.
    EXPECT_EQ(Files::Read(File()),
              "\xEF\xBB\xBF{\"gameCount\":1,\"gameWinCount\":3,\"roundCount\":1,\"roundWinCount\":0,"
              "\"ginCount\":0,\"knockCount\":2,\"undercutCount\":0,\"winStreak\":0,\"bestStreak\":4}");
    Statistic again(folder.Path());
    again.Restore();
    EXPECT_EQ(again.ToJson(), record.ToJson());
}

TEST_F(StatisticTest, AbsentMembersReadZeroAndTheNextSaveWritesAllNine) {
    ASSERT_TRUE(Files::ReplaceAtomically(File(), "{\"gameCount\":7}"));
    record.winStreak = 5;
    record.Restore();
    EXPECT_EQ(record.gameCount, 7);
    // The 5 in memory gives way to 0, because the file was read and lacks the member.
    EXPECT_EQ(record.winStreak, 0);
    record.Save();
    EXPECT_NE(Files::ReadText(File())->find("\"bestStreak\":0}"), std::string::npos);
}

// Unlike a member missing from a file, a missing file changes nothing in memory.
TEST_F(StatisticTest, AMissingFileKeepsTheValues) {
    record.roundCount = 2;
    record.Restore();
    EXPECT_EQ(record.roundCount, 2);
}

TEST_F(StatisticTest, ADamagedFileIsSetAsideAndReadsAsEmpty) {
    ASSERT_TRUE(Files::ReplaceAtomically(File(), "[1,2"));
    record.gameCount = 9;
    record.Restore();
    EXPECT_EQ(record.gameCount, 0);
    EXPECT_FALSE(std::filesystem::exists(File()));
    // The bad text is kept byte for byte under the new name.
    EXPECT_EQ(Files::Read(folder / "Tessolt_Statistic.damaged"), "[1,2");
}

TEST_F(StatisticTest, AMemberThatIsNotAWholeNumberReadsZero) {
    ASSERT_TRUE(Files::ReplaceAtomically(File(), "{\"gameCount\":\"many\",\"roundCount\":4}"));
    record.Restore();
    EXPECT_EQ(record.gameCount, 0);
    // One bad member does not spoil the others or the file.
    EXPECT_EQ(record.roundCount, 4);
}

TEST_F(StatisticTest, AWonMatchKeepsTheStreakALostOneEndsIt) {
    record.winStreak = 3;
    record.AppendGame(true);
    // A win leaves the streak at 3; AppendGame does not raise it.
    EXPECT_EQ(record.winStreak, 3);
    record.AppendGame(false);
    EXPECT_EQ(record.winStreak, 0);
    EXPECT_EQ(record.gameCount, 2);
}

}  // namespace
}  // namespace pk
