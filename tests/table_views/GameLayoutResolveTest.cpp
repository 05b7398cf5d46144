// The hand arc and the seat points at the window shapes the game supports, and mirrored.
#include <cmath>

#include "table_views/CardLook.h"
#include "table_views/TableFixture.h"

namespace pk::test {
namespace {

class LayoutTest : public TableTest {
  protected:
    GameLayoutResolve Resolved(int width, int height) {
        Screen::Set(width, height);
        // The frame lets the canvas take on the new window size before the layout is resolved.
        Frames(1);
        GameLayoutResolve layout;
        layout.Resolve(SingleGameLayoutInfo{});
        layout.playerCardPanelPlaceHolder = table.handPanel;
        return layout;
    }
};

// At 16:9 and 1920 wide a full hand has a sagitta of 1000 and a radius of 2343.2; with a step of
// 64 units the first card stands at x -384, 31.68 below the top, tilted 9.43 degrees.
TEST_F(LayoutTest, AFullHandAtSixteenByNine) {
    const GameLayoutResolve layout = Resolved(1920, 1080);
    // The radius follows from half a chord of 1920 and the sagitta of 1000: (1920² + 1000²) / 2000
    // = 2343.2. Fewer cards curve more, and beyond 13 the radius stops changing.
    EXPECT_NEAR(layout.Radius(13), 2343.2f, 0.05f);
    EXPECT_NEAR(layout.Radius(7), 2030.77f, 0.05f);
    EXPECT_FLOAT_EQ(layout.Radius(14), layout.Radius(13));
    // Card 0 of 13 is six steps left of the middle, 6 x 64 = 384. Its drop is 2343.2 -
    // sqrt(2343.2² - 384²) = 31.68, and its tilt asin(384 / 2343.2) = 9.43 degrees.
    const Vec2 first = layout.DeltaXY(0, 13);
    EXPECT_NEAR(first.x, -384, 1e-3f);
    EXPECT_NEAR(first.y, -31.68f, 0.01f);
    EXPECT_NEAR(layout.GetPlayerCardRotate(0, 13).z, 9.43f, 0.01f);
    EXPECT_NEAR(layout.GetPlayerCardRotate(12, 13).z, -9.43f, 0.01f);
    EXPECT_NEAR(layout.DeltaXY(12, 13).x, 384, 1e-3f);
    // A lone card is its own middle, so it has neither offset nor tilt.
    EXPECT_EQ(layout.DeltaXY(0, 1), Vec2(0, 0));
    EXPECT_NEAR(layout.GetPlayerCardRotate(0, 1).z, 0, 1e-4f);
}

TEST_F(LayoutTest, WideWindowsSpreadTheHandUpToAFifthWider) {
    // The factor does not simply grow with the width: 1.6 and 16:9 stay at 1, while 4:3, the
    // narrowest shape here, gets the full 1.2.
    const std::pair<float, float> ratios[] = {
        {16.0f / 9.0f, 1}, {2.0f, 1.105f}, {1.6f, 1}, {4.0f / 3.0f, 1.2f}, {21.0f / 9.0f, 1.147f}};
    for (const auto& [ratio, widening] : ratios)
        EXPECT_NEAR(GameLayoutResolve::Widening(ratio), widening, 0.001f) << ratio;
}

// At every supported shape the hand is centred, sits a tenth of the window above its bottom, and
// keeps every card inside the window.
TEST_F(LayoutTest, TheHandFitsFromFourByThreeToTwentyOneByNine) {
    const std::pair<int, int> windows[] = {
        {1440, 1080}, {1920, 1080}, {2520, 1080}, {960, 720}, {3840, 1646}};
    for (const auto& [w, h] : windows) {
        const GameLayoutResolve layout = Resolved(w, h);
        // The design height is 1080 at any window, so the width follows from the shape: 960 x 720
        // gives 1440 units, the same as 1440 x 1080.
        const float designWidth = 1080.0f * w / h;
        const float halfCard = 0.5f * CardLook::kCardWidth * CardLook::PlayerScale();
        const Vec3 first = layout.GetPlayerCardPos(0, 13, false);
        const Vec3 last = layout.GetPlayerCardPos(12, 13, false);
        EXPECT_NEAR(first.x + last.x, 0, 0.01f) << w << "x" << h;
        // Checking the left edge is enough, because the line above has shown the hand to be
        // symmetric about x 0.
        EXPECT_GT(first.x - halfCard, -0.5f * designWidth) << w << "x" << h;
        const Vec3 middle = layout.GetPlayerCardPos(6, 13, false);
        EXPECT_NEAR(middle.y, -540 + 108, 0.01f)
            << "a tenth above the bottom of a panel centred on the window";
    }
}

TEST_F(LayoutTest, LeftHandedTheFanRunsTheOtherWayWithTheSameShape) {
    GameLayoutResolve layout = Resolved(1920, 1080);
    const Vec3 right = layout.GetPlayerCardPos(0, 10, false);
    const Vec3 tilt = layout.GetPlayerCardRotate(0, 10);
    // Set after Resolve and after the first readings, so the flag must take effect at the moment a
    // position is asked for.
    layout.leftHand = true;
    const Vec3 left = layout.GetPlayerCardPos(0, 10, false);
    EXPECT_NEAR(left.x, -right.x, 1e-3f);
    EXPECT_NEAR(left.y, right.y, 1e-3f);
    EXPECT_NEAR(layout.GetPlayerCardRotate(0, 10).z, -tilt.z, 1e-3f);
    EXPECT_GT(left.x, 0) << "the first card is on the right";
}

TEST_F(LayoutTest, SeatPointsTrickSlotsAndDepth) {
    GameLayoutResolve layout = Resolved(1920, 1080);
    layout.wastePos = {Vec3(-150, 60, 0), Vec3(0, 160, 0), Vec3(150, 60, 0), Vec3(0, -40, 0)};
    layout.playerAvatarPos = {Vec3(-800, 100, 0), Vec3(0, 420, 0), Vec3(800, 100, 0), Vec3(-700, -400, 0)};
    layout.stockPos[1] = {0, 300, 0};
    // Slot 3 at y -40 is the human's, and the argument 2 raises it by half a unit per step: -40 +
    // 1 = -39. The stock stacks alike: 300 + 4 x 0.5 = 302.
    EXPECT_EQ(layout.GetWastePos(2), Vec3(0, -39, 0)) << "the human's slot whatever the seat";
    EXPECT_EQ(layout.GetStockPos(4, Player::Opponent2), Vec3(0, 302, 0));
    const float slope = std::tan(15.8f * kPi / 180);
    // Depth is the height above y -40 times the slope of a table tilted by 15.8 degrees.
    // Opponent2's seat at 420 therefore gives 460 x slope.
    EXPECT_NEAR(layout.GetTableZ(-250), (-250 + 40) * slope, 1e-3f);
    EXPECT_NEAR(layout.GetOpponentCardPos(0, 13, Player::Opponent2).z, 460 * slope, 1e-3f);

    game->isGuideGame = true;
    // In the guide the seat's point is divided by 0.75 and raised by 122, so y becomes 133.3 + 122
    // = 255.3. The depth uses the stored 100, as 100 + 40 = 140.
    const Vec3 seat = layout.GetOpponentCardPos(0, 13, Player::Opponent1);
    EXPECT_NEAR(seat.x, -800 / 0.75f, 1e-3f);
    EXPECT_NEAR(seat.y, 100 / 0.75f + 122, 1e-3f);
    EXPECT_NEAR(seat.z, 140 * slope, 1e-3f) << "the depth still comes from the stored height";
}

}  // namespace
}  // namespace pk::test
