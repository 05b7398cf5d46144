#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "foundation/NumberTransfer.h"
#include "foundation/RandomUtils.h"
#include "foundation/TimeUtility.h"
#include "platform/core/Random.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

TEST(RandomUtilsTest, WeightedDraws) {
    Random::Seed(4);
    const std::vector<int> lastOnly{0, 0, 5};
    const std::vector<int> none{0, 0, 0};
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(RandomUtils::RandomByWeight(std::span<const int>(lastOnly)), 2);
        EXPECT_EQ(RandomUtils::RandomByWeight(std::span<const int>(none)), 0);
    }
    EXPECT_EQ(RandomUtils::RandomByWeight(std::span<const float>()), 0);
    const std::vector<float> oneToThree{1, 3};
    int ones = 0;
    for (int i = 0; i < 8000; ++i) ones += RandomUtils::RandomByWeight(std::span<const float>(oneToThree));
    EXPECT_NEAR(ones / 8000.0, 0.75, 0.02);
}

// In single precision the sum and the running remainder round apart: here every small weight is
// lost against the large remainder, so a draw in the top share of the sum is still at or above 0
// after the last weight. Such a draw must land on a weight, not on the leading 0.
TEST(RandomUtilsTest, ADrawThatRoundingCarriesPastTheEndLandsOnAWeight) {
    Random::Seed(9);
    std::vector<float> weights(100002, 3.0f);
    weights.front() = 0;
    weights.back() = 1 << 26;
    int drawn = 0;
    for (int i = 0; i < 1000; ++i) {
        const int index = RandomUtils::RandomByWeight(std::span<const float>(weights));
        ASSERT_GT(weights[static_cast<std::size_t>(index)], 0) << "draw " << i;
        drawn += index == static_cast<int>(weights.size()) - 1;
    }
    EXPECT_GT(drawn, 970) << "the large weight takes nearly every draw";
}

TEST(RandomUtilsTest, RangesAndTheirEdges) {
    Random::Seed(6);
    EXPECT_EQ(RandomUtils::Int(5, 5), 5);
    EXPECT_EQ(RandomUtils::Int(0), 0);
    for (int i = 0; i < 1000; ++i) {
        const int v = RandomUtils::Int(3);
        EXPECT_TRUE(v >= 0 && v < 3);
        const float f = RandomUtils::Dot();
        EXPECT_TRUE(f >= 0 && f < 1);
    }
    test::ExpectErrors(1);
    EXPECT_EQ(RandomUtils::Int(4, 2), 4) << "a start above the end is refused";
}

TEST(RandomUtilsTest, ASeedReplaysTheSameDraws) {
    Random::Seed(77);
    std::array<int, 20> first{};
    for (int& v : first) v = RandomUtils::Int(1000);
    Random::Seed(77);
    for (int v : first) EXPECT_EQ(RandomUtils::Int(1000), v);
}

TEST(NumberTransferTest, ShortCoinLabels) {
    const std::pair<long, const char*> cases[] = {{9999, "9999"},    {10000, "10K"},  {12345, "12K"},
                                                  {999999, "999K"},  {1000000, "1M"}, {1999999, "1M"},
                                                  {-20000, "-20000"}};
    for (auto& [n, text] : cases) EXPECT_EQ(NumberTransfer::TransferToString(n), text);
}

TEST(TimeUtilityTest, TheNamesDoNotSayTheValues) {
    EXPECT_EQ(TimeUtility::Hours_1, std::chrono::hours(4));
    EXPECT_EQ(TimeUtility::Minutes_1, std::chrono::minutes(10));
}

}  // namespace
}  // namespace pk
