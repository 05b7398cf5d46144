/*
 * Checks the seeded random numbers: one static stream for the game, a second for decoration, and
 * separate streams made from a seed. Seed restarts both static streams, so each test seeds before
 * it draws.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace pk {
namespace {

std::vector<std::uint64_t> GameDraws(int n) {
    std::vector<std::uint64_t> draws;
    for (int i = 0; i < n; ++i) draws.push_back(Random::Next());
    return draws;
}

// A seeded run deals the same however often the interface has drawn for its looks in between.
TEST(Random, DecorationDrawsLeaveTheGamesStreamAlone) {
    Random::Seed(42);
    const auto plain = GameDraws(8);
    Random::Seed(42);
    std::vector<std::uint64_t> mixed;
    for (int i = 0; i < 8; ++i) {
        // Draws 0, 1, 2 and so on up to 7 decoration numbers before the game draws, 28 in total,
        // none of which may shift the game's sequence.
        for (int k = 0; k < i; ++k) Random::Decoration().Below(100);
        mixed.push_back(Random::Next());
    }
    EXPECT_EQ(mixed, plain);
}

TEST(Random, ASeedReplaysBothStreamsAndKeepsThemApart) {
    Random::Seed(7);
    const std::uint64_t game = Random::Next(), looks = Random::Decoration().Next();
    // Both streams start from the same seed but must not yield the same numbers.
    EXPECT_NE(game, looks);
    Random::Seed(7);
    EXPECT_EQ(Random::Next(), game);
    EXPECT_EQ(Random::Decoration().Next(), looks);
    EXPECT_EQ(Random::CurrentSeed(), 7u);
}

TEST(Random, RangesStayWithinTheirBounds) {
    RandomStream stream(3);
    for (int i = 0; i < 1000; ++i) {
        const int r = stream.Range(-50, 50);
        ASSERT_GE(r, -50);
        ASSERT_LT(r, 50);
        const double d = stream.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    // An empty range gives its lower bound instead of failing; elsewhere the upper bound is
    // excluded.
    EXPECT_EQ(stream.Below(0), 0);
    EXPECT_EQ(stream.Range(5, 5), 5);
}

}  // namespace
}  // namespace pk
