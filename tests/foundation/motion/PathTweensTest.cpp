/*
 * Checks curved paths and the tweens that move a node along them. The path builder is tested
 * alone, by counting and sampling its points. The tweens run in a test world past their duration,
 * with a callback recording each update, so both the route and the landing are seen.
 */
#include "foundation/motion/PathTweens.h"

#include <gtest/gtest.h>

#include "foundation/WorldFixture.h"

namespace pk {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(BsrPath, BuildsCountPlusOnePointsFlatInZ) {
    BsrPath3PointsBuild build(10);
    const std::vector<Vec3> controls{{0, 0, 5}, {50, 100, 5}, {100, 0, 5}};
    build.UpdatePath(controls);
    // The second call must replace the points of the first; appending would leave 22 instead of
    // 11.
    build.UpdatePath(controls);
    ASSERT_EQ(build.GetPath().size(), 11u);
    ExpectNear(build.GetPath().front(), {0, 0, 0});
    // Halfway along the quadratic curve the controls weigh 1/4, 1/2 and 1/4, so y is 100 / 2 = 50.
    // The controls' depth of 5 is dropped.
    ExpectNear(build.GetPath()[5], {50, 50, 0});
    ExpectNear(build.GetPath().back(), {100, 0, 0});
}

TEST(BsrPath, ZeroSegmentsGiveTheStartAndNegativeNone) {
    BsrPath3PointsBuild one(0);
    one.UpdatePath({{1, 2, 0}, {3, 4, 0}, {5, 6, 0}});
    ASSERT_EQ(one.GetPath().size(), 1u);
    ExpectNear(one.GetPath()[0], {1, 2, 0});
    BsrPath3PointsBuild none(-1);
    none.UpdatePath({{1, 2, 0}, {3, 4, 0}, {5, 6, 0}});
    EXPECT_TRUE(none.GetPath().empty());
}

using CurveTweenTest = test::WorldTest;

// A hump: zero at both ends, one in the middle, over two seconds of curve time.
AnimationCurve Hump() {
    return AnimationCurve({{0, 0}, {1, 1}, {2, 0}});
}

TEST_F(CurveTweenTest, CurveMoveBendsSidewaysAndLandsOnTheEnd) {
    Node& coin = scene->AddRoot("coin");
    float widest = 0;
    TweenUtils::CurveMove(coin, {100, 100, 0}, {500, 100, 0}, 1, Hump()).OnUpdate([&] {
        widest = std::max(widest, coin.WorldPosition().y - 100);
    });
    RunSeconds(1.1f);
    ExpectNear(coin.WorldPosition(), {500, 100, 0});
    // The line is 400 long, so the peak lies 400 / 2 * 1 = 200 to the side. The tolerance allows
    // for the peak being sampled frame by frame.
    EXPECT_NEAR(widest, 200, 1);  // a curve value of 1 is half the line's length over its 2 s
}

TEST_F(CurveTweenTest, CurveMoveOnAPointStaysThere) {
    Node& coin = scene->AddRoot("coin");
    // A line of no length has no direction to bend away from. The check falls halfway, at the peak
    // of the hump, where a bad sideways offset would show, and a NaN position would fail it too.
    TweenUtils::CurveMove(coin, {40, 60, 0}, {40, 60, 0}, 0.5f, Hump());
    RunSeconds(0.25f);
    ExpectNear(coin.WorldPosition(), {40, 60, 0});
}

TEST_F(CurveTweenTest, CurveMoveOnTGoesStraightWhenTheSidewaysCurveIsFlat) {
    Node& coin = scene->AddRoot("coin");
    std::vector<float> steps;
    TweenUtils::CurveMoveOnT(coin, {0, 0, 0}, {0, 300, 0}, 1, AnimationCurve::Linear(),
                             AnimationCurve({{0, 0}, {1, 0}}), [&](float v) {
                                 // The callback gets the progress along the line, which must never
                                 // run backwards and must end on exactly 1.
                                 steps.push_back(v);
                                 EXPECT_NEAR(coin.WorldPosition().x, 0, 1e-3);
                             });
    RunSeconds(1.1f);
    ExpectNear(coin.WorldPosition(), {0, 300, 0});
    ASSERT_FALSE(steps.empty());
    EXPECT_FLOAT_EQ(steps.back(), 1);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
}

}  // namespace
}  // namespace pk
