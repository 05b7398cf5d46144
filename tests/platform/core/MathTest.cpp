/*
 * Checks the conversion between Euler angles in degrees and quaternions: the order in which the
 * axes apply, and the way back. Rotations are compared by the angle between them, since different
 * Euler angles can describe the same one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Math.h"

namespace pk {
namespace {

float AngleBetween(Quat a, Quat b) {
    // q and -q are the same rotation, hence the abs. Rounding can push the dot product just above
    // 1, where acos gives NaN, hence the min.
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2 * std::acos(d));
}

TEST(MathTest, EulerAppliesZThenXThenY) {
    const Quat q = QuatFromEuler({90, 90, 0});
    // x turns +y onto +z, then y turns +z onto +x.
    const Vec3 v = q * Vec3(0, 1, 0);
    EXPECT_NEAR(v.x, 1, 1e-5f);
    EXPECT_NEAR(v.y, 0, 1e-5f);
    EXPECT_NEAR(v.z, 0, 1e-5f);
    // With y first, +x would go to -z and stay there under z, leaving w.y at 0 instead of 1.
    const Vec3 w = QuatFromEuler({0, 90, 90}) * Vec3(1, 0, 0);  // z first: +x to +y, y keeps it
    EXPECT_NEAR(w.y, 1, 1e-5f);
}

TEST(MathTest, EulerRoundTripsWithAnglesInRange) {
    const Vec3 cases[] = {{0, 0, 0},       {38, 0, 0},     {15.8f, 0, 0},  {10, 20, 30},  {-10, 200, -30},
                          {89.5f, 10, 30}, {90, 45, 0},    {270, 10, 0},   {-90, 0, 77},  {180, 0, 0},
                          {359.9f, 1, 2},  {45, 135, 225}, {0, 0, -0.01f}, {120, 250, 5}, {0, 359.99f, 0}};
    for (const Vec3& degrees : cases) {
        SCOPED_TRACE(testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
        const Quat q = QuatFromEuler(degrees);
        const Vec3 back = EulerFromQuat(q);
        // The upper bound is strict: adding 360 to a tiny negative angle can round to exactly 360
        // in a float.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0);
            EXPECT_LT(back[i], 360);
        }
        EXPECT_LT(AngleBetween(QuatFromEuler(back), q), 0.01f);
    }
}

TEST(MathTest, EulerKeepsSimpleAnglesAsWritten) {
    const Vec3 back = EulerFromQuat(QuatFromEuler({38, -20, 5}));
    EXPECT_NEAR(back.x, 38, 1e-3f);
    // -20 comes back as 340, its equal within 0 to 360.
    EXPECT_NEAR(back.y, 340, 1e-3f);
    EXPECT_NEAR(back.z, 5, 1e-3f);
}

}  // namespace
}  // namespace pk
