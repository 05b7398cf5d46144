/*
 * Checks a perspective camera's projection and the screen helpers and hit tests built on it. The
 * fixture stands a tilted card on a camera canvas, and ScreenOf() takes a point of the card
 * through its node's transform and the camera to pixels. The tests then go back the other way,
 * through ScreenPointToLocalPoint() or a raycast, or compare the pixels of several points. Moving
 * the camera shows in the canvas only after Frame(), while a change to the card itself can be
 * measured at once.
 */
#include "CanvasFixture.h"

namespace pk {
namespace {

// A perspective camera at the origin of a camera canvas 1000 units away, and a card lying on the
// table: tilted 38 degrees about x, below the centre.
class CameraTest : public test::CanvasTestBase {
  protected:
    void SetUp() override {
        CanvasTestBase::SetUp();
        Node& eye = scene->AddRoot("Camera");
        eye.SetLocalPosition({0, 0, -1000});
        camera = &eye.AddComponent<Camera>();
        camera->fieldOfView = 60;
        Camera::SetMain(camera);
        table = &MakeCanvas("Table", "Game");
        table->mode = Canvas::Mode::Camera;
        table->camera.Reset(camera);
        table->planeDistance = 1000;
        card = &AddBox(table->GetNode(), "card", {100, -200}, {180, 260});
        card->SetLocalEulerAngles({38, 0, 0});
        // Places the table in front of the camera. Most tests measure without a frame of their
        // own, so this has to come after the canvas and the card are set up.
        Frame();
    }
    Vec2 ScreenOf(Vec3 local) const {
        return RectUtility::WorldToScreenPoint(camera, card->TransformPoint(local));
    }

    Camera* camera = nullptr;
    Canvas* table = nullptr;
    Node* card = nullptr;
};

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    for (Vec2 screen : {Vec2(0, 0), Vec2(960, 540), Vec2(1919, 3), Vec2(333, 777)}) {
        for (float depth : {1.0f, 500.0f, 2500.0f}) {
            const Vec3 world = camera->ScreenToWorldPoint(screen, depth);
            const Vec3 back = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, screen.x, 1e-2f);
            EXPECT_NEAR(back.y, screen.y, 1e-2f);
            EXPECT_NEAR(back.z, depth, 1e-2f);
        }
    }
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -2000}).z, 0);  // behind
}

TEST_F(CameraTest, LocalPointsOnATiltedCardRoundTripThroughTheScreen) {
    for (Vec2 local : {Vec2(0, 0), Vec2(-90, -130), Vec2(90, 130), Vec2(-45, 100), Vec2(70, -20)}) {
        const auto back = RectUtility::ScreenPointToLocalPoint(*card, ScreenOf(Vec3(local, 0)), camera);
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x, local.x, 1e-2f);
        EXPECT_NEAR(back->y, local.y, 1e-2f);
    }
}

TEST_F(CameraTest, TiltedCardShowsInTruePerspective) {
    // The tilt takes the top edge away and brings the bottom edge nearer: 130 * sin 38 is about 80
    // units each way at a distance of about 1000, so the bottom shows nearly a fifth wider, well
    // past the 5% asked for.
    const float bottom = ScreenOf({90, -130, 0}).x - ScreenOf({-90, -130, 0}).x;
    const float top = ScreenOf({90, 130, 0}).x - ScreenOf({-90, 130, 0}).x;
    EXPECT_GT(bottom, top * 1.05f);                                    // the far edge is narrower
    card->SetLocalPosition(card->LocalPosition() + Vec3(0, 0, -300));  // nearer the camera: larger
    EXPECT_GT(ScreenOf({90, -130, 0}).x - ScreenOf({-90, -130, 0}).x, bottom * 1.2f);
}

TEST_F(CameraTest, HitTestFollowsTheProjectedShape) {
    const Vec2 inside = ScreenOf({85, 125, 0});   // near the far right corner
    // The card is 180 wide, so its right edge is at x = 90: 85 is within it and 95 is not, while y
    // = 125 stays below the top edge at 130 for both.
    const Vec2 outside = ScreenOf({95, 125, 0});  // just past it
    EXPECT_TRUE(RectUtility::RectangleContainsScreenPoint(*card, inside, camera));
    EXPECT_FALSE(RectUtility::RectangleContainsScreenPoint(*card, outside, camera));
    auto hit = EventSystem::Instance().Raycast(inside);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->graphic->GetNode(), card);
    EXPECT_NEAR(hit->localPoint.x, 85, 1e-2f);
    EXPECT_EQ(hit->camera, camera);
    EXPECT_FALSE(EventSystem::Instance().Raycast(outside));
}

TEST_F(CameraTest, ScreenRectBoundsTheProjectedCorners) {
    const Rect rect = RectUtility::ScreenRect(*card);
    Vec2 lo(1e9f), hi(-1e9f);
    for (Vec3 corner : {Vec3(-90, -130, 0), Vec3(90, 130, 0), Vec3(-90, 130, 0), Vec3(90, -130, 0)}) {
        lo = glm::min(lo, ScreenOf(corner));
        hi = glm::max(hi, ScreenOf(corner));
    }
    EXPECT_NEAR(rect.x, lo.x, 1e-3f);
    EXPECT_NEAR(rect.y, lo.y, 1e-3f);
    EXPECT_NEAR(rect.x + rect.width, hi.x, 1e-3f);
    EXPECT_NEAR(rect.y + rect.height, hi.y, 1e-3f);
    EXPECT_GT(rect.width, 180);  // the near edge shows wider than at the canvas plane
    EXPECT_EQ(World::Instance().FindByTail("Table/card"), card);
}

TEST_F(CameraTest, CardTurnedOverShowsItsBackToTheCamera) {
    card->GetComponent<Graphic>()->cullBackFace = true;
    const Vec2 centre = ScreenOf({0, 0, 0});
    EXPECT_TRUE(EventSystem::Instance().Raycast(centre));
    // Turning the card about its own centre leaves the centre's pixel where it was, so the same
    // point can be tried again.
    card->SetLocalEulerAngles({38, 180, 0});
    EXPECT_FALSE(EventSystem::Instance().Raycast(centre));
    card->SetLocalEulerAngles({38, 0, 0});
    table->GetNode().SetLocalScale({-1, 1, 1});  // a mirrored parent shows the back as well
    // The mirroring takes the card from x = 100 to x = -100, so its screen point is worked out
    // again; the old centre would miss it whichever side it showed.
    EXPECT_FALSE(
        EventSystem::Instance().Raycast(RectUtility::WorldToScreenPoint(camera, card->WorldPosition())));
}

TEST_F(CameraTest, MovingTheCameraMovesTheCanvasWithIt) {
    const Vec2 before = ScreenOf({0, 0, 0});
    camera->GetNode().SetLocalPosition({300, 0, -1000});
    Frame();
    const Vec2 after = ScreenOf({0, 0, 0});
    EXPECT_NEAR(after.x, before.x, 1e-2f);
    EXPECT_NEAR(after.y, before.y, 1e-2f);
}

}  // namespace
}  // namespace pk
