/*
 * Checks easing functions at known points, at both ends of their run and by the mirror rule
 * between in and out forms, then checks curves interpolated between keys. The table of points
 * feeds one parameterised test; the other tests loop over eases or build their curves in place.
 * Nothing is shared between tests, so they can run in any order.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/AnimationCurve.h"

namespace pk {
namespace {

struct EasePoint {
    Ease ease;
    float at;
    float expected;
};

class EaseAtPointTest : public testing::TestWithParam<EasePoint> {};

TEST_P(EaseAtPointTest, KnownValue) {
    EXPECT_NEAR(Evaluate(GetParam().ease, GetParam().at), GetParam().expected, 1e-4f);
}

// The values follow from the usual formulas: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and InExpo
// at 0.5 is 2^-5 = 0.03125. Some Back and Elastic rows lie below 0 or above 1, so Evaluate must
// not clamp its result.
INSTANTIATE_TEST_SUITE_P(
    Points, EaseAtPointTest,
    testing::Values(EasePoint{Ease::Linear, 0.3f, 0.3f}, EasePoint{Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
                    EasePoint{Ease::OutSine, 0.5f, std::sqrt(0.5f)},
                    EasePoint{Ease::InOutSine, 0.25f, 0.1464466f}, EasePoint{Ease::InQuad, 0.5f, 0.25f},
                    EasePoint{Ease::OutQuad, 0.5f, 0.75f}, EasePoint{Ease::InOutQuad, 0.25f, 0.125f},
                    EasePoint{Ease::InOutQuad, 0.75f, 0.875f}, EasePoint{Ease::InCubic, 0.5f, 0.125f},
                    EasePoint{Ease::OutCubic, 0.5f, 0.875f}, EasePoint{Ease::InOutCubic, 0.25f, 0.0625f},
                    EasePoint{Ease::InQuart, 0.5f, 0.0625f}, EasePoint{Ease::OutQuart, 0.5f, 0.9375f},
                    EasePoint{Ease::InQuint, 0.5f, 0.03125f}, EasePoint{Ease::OutQuint, 0.5f, 0.96875f},
                    EasePoint{Ease::InExpo, 0.5f, 0.03125f}, EasePoint{Ease::OutExpo, 0.5f, 0.96875f},
                    EasePoint{Ease::InOutExpo, 0.5f, 0.5f}, EasePoint{Ease::InCirc, 0.6f, 0.2f},
                    EasePoint{Ease::OutCirc, 0.4f, 0.8f}, EasePoint{Ease::InBack, 0.5f, -0.0876975f},
                    EasePoint{Ease::OutBack, 0.5f, 1.0876975f}, EasePoint{Ease::InOutBack, 0.5f, 0.5f},
                    EasePoint{Ease::OutElastic, 0.1f, 1.25f}, EasePoint{Ease::InElastic, 0.9f, -0.25f},
                    EasePoint{Ease::OutBounce, 0.5f, 0.765625f}, EasePoint{Ease::InBounce, 0.5f, 0.234375f},
                    EasePoint{Ease::InOutBounce, 0.5f, 0.5f}));

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
    // Walks the enum by number, which needs Linear first, InOutBounce last and no gaps between; an
    // ease added after InOutBounce would go unchecked here.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1), 1);
    }
}

TEST(EaseTest, InAndOutFormsMirrorEachOther) {
    const Ease pairs[][2] = {{Ease::InQuad, Ease::OutQuad},     {Ease::InExpo, Ease::OutExpo},
                             {Ease::InBack, Ease::OutBack},     {Ease::InElastic, Ease::OutElastic},
                             {Ease::InBounce, Ease::OutBounce}, {Ease::InCirc, Ease::OutCirc}};
    // An out form is its in form turned about the centre: OutQuad at 0.1 is 1 - 0.9 * 0.9 = 0.19.
    for (auto& pair : pairs)
        for (float p : {0.1f, 0.35f, 0.8f})
            EXPECT_NEAR(Evaluate(pair[1], p), 1 - Evaluate(pair[0], 1 - p), 1e-5f);
}

TEST(AnimationCurveTest, HermiteSegmentsFollowTheirTangents) {
    const AnimationCurve line = AnimationCurve::Linear();
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.25f);
    const AnimationCurve smooth = AnimationCurve::EaseInOut();
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // With flat ends the segment is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    // An arch that is 0 at both ends and 1 at its middle, flat on top; keys given out of order.
    const AnimationCurve arch({{2, 0, -2, -2}, {0, 0, 2, 2}, {1, 1, 0, 0}});
    // The length is the time of the latest key, although that key was given first.
    EXPECT_FLOAT_EQ(arch.Duration(), 2);
    EXPECT_FLOAT_EQ(arch.Evaluate(1), 1);
    // Halfway along a segment one unit long the value is the mean of its ends plus an eighth of
    // the tangents' difference: 0.5 + (2 - 0) / 8 = 0.75.
    EXPECT_NEAR(arch.Evaluate(0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(arch.Evaluate(1.5f), 0.75f, 1e-6f);
    // Outside its keys the arch reads 0, as at its ends. A curve that repeated would give 1 at
    // both times, since -1 and 5 fall on the middle key.
    EXPECT_FLOAT_EQ(arch.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(arch.Evaluate(5), 0);
    // A curve without keys is valid and reads 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

}  // namespace
}  // namespace pk
