/*
 * Checks the layout arithmetic: screen orientation, resizing and re-pivoting rectangles, and the
 * base layout's answers. The rectangle tests build bare nodes without a scene and compare corners
 * before and after a change, because size, pivot and position together decide where a rectangle
 * lies.
 */
#include "foundation/layout/ScreenLayout.h"

#include <gtest/gtest.h>

#include "platform/scene/Camera.h"

namespace pk {
namespace {

TEST(ScreenToolkit, ASquareScreenCountsAsPortrait) {
    Screen::Set(1080, 1080);
    EXPECT_TRUE(ScreenToolkit::IsPort());
    Screen::Set(1920, 1080);
    EXPECT_FALSE(ScreenToolkit::IsPort());
}

TEST(RectExtensions, SetSizeGrowsAroundThePivot) {
    struct Case {
        Vec2 pivot;
        Vec2 min, max;  // the rectangle's corners afterwards, in its parent
    } cases[] = {{{0.5f, 0.5f}, {-60, -30}, {60, 30}}, {{0, 0}, {-50, -25}, {70, 35}}};
    for (const Case& c : cases) {
        Node parent("parent");
        parent.SetSizeDelta({1000, 1000});
        Node& rect = parent.AddChild("rect");
        rect.SetSizeDelta({100, 50});
        rect.SetPivot(c.pivot);
        // Puts both rectangles in the same place, (-50, -25) to (50, 25), whatever their pivot.
        // The extra 20 by 10 is then split evenly around a centred pivot, giving (-60, -30), while
        // pivot (0, 0) keeps its corner and grows only right and up, to (70, 35).
        rect.SetAnchoredPosition(c.pivot * Vec2(100, 50) - Vec2(50, 25));
        RectExtensions::SetSize(rect, {120, 60});
        EXPECT_EQ(RectExtensions::GetSize(rect), Vec2(120, 60));
        const Vec3 lowerLeft = rect.WorldCorners()[0], upperRight = rect.WorldCorners()[2];
        EXPECT_NEAR(lowerLeft.x, c.min.x, 1e-3) << c.pivot.x;
        EXPECT_NEAR(lowerLeft.y, c.min.y, 1e-3) << c.pivot.x;
        EXPECT_NEAR(upperRight.x, c.max.x, 1e-3) << c.pivot.x;
        EXPECT_NEAR(upperRight.y, c.max.y, 1e-3) << c.pivot.x;
    }
}

TEST(RectExtensions, SetPivotKeepsTheRectangleWhereItWas) {
    Node parent("parent");
    Node& rect = parent.AddChild("rect");
    rect.SetSizeDelta({100, 50});
    const auto before = rect.WorldCorners();
    const Vec3 position = rect.LocalPosition();
    RectExtensions::SetPivot(rect, {0, 0});
    // Moving the pivot from the centre to the lower left corner shifts the position by half the
    // size, 50 and 25, which is what keeps the four corners still.
    EXPECT_NEAR(rect.LocalPosition().x, position.x - 50, 1e-3);
    EXPECT_NEAR(rect.LocalPosition().y, position.y - 25, 1e-3);
    const auto after = rect.WorldCorners();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(glm::length(after[i] - before[i]), 0, 1e-3) << i;
    RectExtensions::SetPositionOfPivot(rect, {7, 9});
    // Only x and y are replaced; the depth stays as it was.
    EXPECT_EQ(rect.LocalPosition(), Vec3(7, 9, position.z));
}

TEST(BaseGameLayoutResolve, TopToCenter) {
    EXPECT_FLOAT_EQ(BaseGameLayoutResolve::TopToCenterBaseY(0, {540, 960}), 960);
    BaseGameLayoutResolve base;
    EXPECT_EQ(base.GetPlayerCardPos(3, 13, true), Vec3(0));
}

}  // namespace
}  // namespace pk
