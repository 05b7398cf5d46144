/*
 * Drives the one shared RtStrategy through its prompt decisions under a virtual clock, with a
 * fresh key-value store and a data folder of its own. A test writes match counts to the store, may
 * move the clock, then asks for a decision. A decision to prompt also changes the strategy: its
 * prompt count, next game threshold and last show time move on, so later calls depend on earlier
 * ones.
 */
#include "home/rate/RtStrategy.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/GameData.h"
#include "platform/ScratchFolder.h"
#include "platform/core/Clock.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"

namespace pk {
namespace {

constexpr std::int64_t kHour = 3600LL * Clock::kTicksPerSecond;
constexpr std::int64_t kStart = 639'000'000'000'000'000;

// The rate file lives in a data folder of the test's own.
class RtStrategyTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        folder_ = DataFolder::Open(scratch_.Path(), error);
        ASSERT_TRUE(folder_) << error;
        DataFolder::SetCurrent(folder_.get());
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        Clock::SetVirtualLocal(kStart);
        // Restore must follow SetCurrent, because the strategy reads its file from the current
        // folder. The instance outlives a test, so the streak is cleared too.
        Rt().Restore();
        Rt().rateWinStreak = 0;
    }
    static RtStrategy& Rt() { return RtStrategy::Instance(); }
    void Recorded(int round3, int round5 = 0) {
        Store().SetInt("GameCount.Round3", round3);
        Store().SetInt("GameCount.Round5", round5);
    }
    // The current folder is a raw pointer to what folder_ owns, so it is cleared before the
    // fixture is destroyed.
    void TearDown() override {
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        DataFolder::SetCurrent(nullptr);
        Clock::UseSystemClock();
    }
    // Not a plain query: a call can add to the win streak, and a true answer is recorded as a
    // prompt. The number of calls in a test therefore matters.
    bool Prompts() { return Rt().DecideRtType() == RtDialogType::HighStars; }
    static KeyValueStore& Store() { return KeyValueStore::Main(); }
    std::filesystem::path File(const std::string& name) const { return scratch_ / name; }

  private:
    test::ScratchFolder scratch_;
    std::unique_ptr<DataFolder> folder_;
};

TEST_F(RtStrategyTest, TheFirstPromptNeedsThreeRecordedMatches) {
    // Both match lengths count together: 1 + 1 is one short of three, 2 + 1 below reaches it.
    Recorded(1, 1);
    EXPECT_FALSE(Prompts());
    EXPECT_EQ(Rt().GetShowRtCount(), 0);
    Recorded(2, 1);
    GameData::Instance().SetGameCount(5);
    EXPECT_TRUE(Prompts());
    EXPECT_EQ(Rt().GetShowRtCount(), 1);
    EXPECT_EQ(Rt().GetNextShowRateGame(), 15);
    EXPECT_EQ(Rt().GetLastShowTime(), std::to_string(kStart));
}

TEST_F(RtStrategyTest, TheSecondPromptComesOnTheThirdWinInARowOrAtTheThreshold) {
    Recorded(3);
    ASSERT_TRUE(Prompts());
    EXPECT_FALSE(Prompts());
    EXPECT_FALSE(Prompts());
    EXPECT_TRUE(Prompts());
    EXPECT_EQ(Rt().rateWinStreak, 0);

    // Third prompt: within two hours of the last nothing counts, not even toward the streak.
    Clock::SetVirtualLocal(kStart + kHour);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Prompts());
    EXPECT_EQ(Rt().rateWinStreak, 0);
    Clock::SetVirtualLocal(kStart + 3 * kHour);
    // This is the first decision since the streak read 0, so three wins in a row cannot be the
    // cause; the 40 recorded matches are.
    Recorded(40);
    EXPECT_TRUE(Prompts());
    EXPECT_EQ(Rt().GetShowRtCount(), 3);
}

TEST_F(RtStrategyTest, FourPromptsOrARatingEndThemForGood) {
    Recorded(100);
    Rt().SetShowRtCount(4);
    EXPECT_FALSE(Prompts());
    // With the count back at 0 and 100 matches recorded, only the rating can still hold the prompt
    // back.
    Rt().SetShowRtCount(0);
    Rt().SetHasRated(true);
    EXPECT_FALSE(Prompts());
    EXPECT_EQ(Rt().GetShowRtCount(), 0);
}

TEST_F(RtStrategyTest, AMalformedLastShowTimeReadsAsNowAndTheFileKeepsTheHistory) {
    Recorded(100);
    Rt().SetShowRtCount(2);
    // A threshold of 0 is already passed, which leaves the time since the last prompt as the only
    // thing to decide.
    Rt().SetNextShowRateGame(0);
    Rt().SetLastShowTime("12:30 yesterday");
    // Read as now: not two hours ago, so no prompt.
    EXPECT_FALSE(Prompts());
    Clock::SetVirtualLocal(kStart + 3 * kHour);
    Rt().SetLastShowTime(std::to_string(kStart));
    EXPECT_TRUE(Prompts());
    Rt().Save();
    Rt().Restore();
    EXPECT_EQ(Rt().GetShowRtCount(), 3);
    std::ifstream file(File("RtStrategy.data"));
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find("\"show_rt_count\""), std::string::npos) << text;
}

}  // namespace
}  // namespace pk
