/*
 * Checks how a canvas takes its size and scale from the window: the factor a CanvasScaler works
 * out, the placing of overlay and camera canvases, which canvas counts as a root, and the registry
 * behind Canvas::All(). A test sets Screen and the scaler's fields and can read Factor() or
 * ScaleFactor() at once, since these follow the present state. The canvas node's own size and
 * scale are written during Frame(), so a test runs one before it reads them.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "SceneFixture.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"

namespace pk {
namespace {

class CanvasTest : public test::SceneTest {
  protected:
    Canvas& MakeCanvas(Canvas::Mode mode) {
        Node& root = scene->AddRoot("Canvas");
        root.AddComponent<CanvasScaler>();
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.mode = mode;
        return canvas;
    }
    Camera& MakeCamera() {
        Node& eye = scene->AddRoot("Camera");
        eye.SetLocalPosition({0, 0, -1000});
        return eye.AddComponent<Camera>();
    }
};

void ExpectNear(Vec2 a, Vec2 b, float tolerance = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

TEST_F(CanvasTest, ScalerMatchesWidthOrHeightInLogSpace) {
    Node& root = scene->AddRoot("c");
    auto& scaler = root.AddComponent<CanvasScaler>();
    // Against the 1920 x 1080 reference the width ratio is 2 and the height ratio 1. Halfway in
    // log space is 2^0.5 * 1^0.5, about 1.41, where a plain average would give 1.5.
    Screen::Set(1920 * 2, 1080, 1);
    scaler.matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(scaler.Factor(), 2);
    scaler.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(scaler.Factor(), 1);
    scaler.matchWidthOrHeight = 0.5f;
    EXPECT_FLOAT_EQ(scaler.Factor(), std::sqrt(2.0f));
    scaler.referenceResolution = {960, 540};  // each field and the screen are read again
    // The ratios are now 3840 / 960 = 4 and 1080 / 540 = 2, and sqrt(4 * 2) is 2 * sqrt(2).
    EXPECT_FLOAT_EQ(scaler.Factor(), 2 * std::sqrt(2.0f));
    Screen::Set(1920, 1080, 1);
    EXPECT_FLOAT_EQ(scaler.Factor(), 2);
}

// A fit size shrinks the factor only where the window is too narrow or too low to hold it.
TEST_F(CanvasTest, ScalerShrinksToKeepItsFitSizeOnTheScreen) {
    Node& root = scene->AddRoot("c");
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.fitSize = {1760, 1080};
    struct Case {
        int w, h;
        float factor;
    };
    // At 1024 x 768 the height alone gives 768 / 1080 = 0.71, but 1760 units would then need 1252
    // pixels, so the factor drops to 1024 / 1760 = 0.58. The spare width of 2560 x 1080 raises
    // nothing.
    for (const Case& c :
         {Case{1920, 1080, 1}, Case{3840, 2160, 2}, Case{2560, 1080, 1}, Case{1080, 1920, 1080.0f / 1760},
          Case{1024, 768, 1024.0f / 1760}, Case{1920, 540, 0.5f}}) {
        Screen::Set(c.w, c.h, 1);
        EXPECT_FLOAT_EQ(scaler.Factor(), c.factor) << c.w << "x" << c.h;
    }
}

// Reads how its canvas is placed in its late hook, after the scaler's.
class PlacementWatcher : public Cloneable<PlacementWatcher> {
  public:
    Node* canvasNode = nullptr;
    Vec2 size{0, 0};
    Vec3 scale{0, 0, 0};

  protected:
    void OnLateFrame() override {
        size = canvasNode->Size();
        scale = canvasNode->LocalScale();
    }
};

// The late hooks that follow a scaler see its canvas placed for the window in the same frame, also
// a canvas that took the place of another on its node.
TEST_F(CanvasTest, ScalerPlacesItsCanvasBeforeTheLateHooksAfterIt) {
    Screen::Set(1920, 1080, 1);
    Camera& camera = MakeCamera();
    Canvas& first = MakeCanvas(Canvas::Mode::Overlay);
    Node& root = first.GetNode();
    // Added after the scaler, and late hooks run in activation order, so it reads what the scaler
    // has just written.
    PlacementWatcher& watcher = root.AddChild("watcher").AddComponent<PlacementWatcher>();
    watcher.canvasNode = &root;
    Frame();
    Screen::Set(960, 1080, 1);
    Frame();
    EXPECT_EQ(watcher.size, Vec2(960, 1080));

    // Destruction waits for the end of the frame, so for one frame the node holds both canvases;
    // the resize after it tests the new one alone.
    first.Destroy();
    Canvas& second = root.AddComponent<Canvas>();
    second.mode = Canvas::Mode::Camera;
    second.camera.Reset(&camera);
    Frame();
    Screen::Set(1440, 1080, 1);
    Frame();
    EXPECT_EQ(watcher.size, Vec2(1440, 1080));
    EXPECT_EQ(watcher.scale, root.LocalScale()) << "placed as the canvas that was there before";
    // An overlay canvas in a window 1080 high has scale 1, so this shows that the scale seen above
    // is a camera canvas's.
    EXPECT_NE(root.LocalScale(), Vec3(1));
}

TEST_F(CanvasTest, OverlayCanvasPutsTheOriginAtTheWindowCentreInScaledPixels) {
    Screen::Set(960, 540, 1);
    Canvas& canvas = MakeCanvas(Canvas::Mode::Overlay);
    Node& box = canvas.GetNode().AddChild("box");
    box.SetAnchoredPosition({100, -50});
    Frame();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_EQ(canvas.GetNode().Size(), Vec2(1920, 1080));
    // The factor is 540 / 1080 = 0.5, so 100 units right and 50 down become 50 and 25 pixels from
    // the centre at (480, 270).
    ExpectNear(RectUtility::WorldToScreenPoint(nullptr, box.WorldPosition()), {480 + 50, 270 - 25});
    Node& corner = canvas.GetNode().AddChild("corner");
    corner.SetAnchor({1, 1});
    ExpectNear(RectUtility::WorldToScreenPoint(nullptr, corner.WorldPosition()), {960, 540});
}

TEST_F(CanvasTest, CameraCanvasShowsOneUnitAsScaleFactorPixelsAtZeroAndNearerIsLarger) {
    Camera& camera = MakeCamera();
    Canvas& canvas = MakeCanvas(Canvas::Mode::Camera);
    canvas.camera.Reset(&camera);
    canvas.planeDistance = 800;
    Node& card = canvas.GetNode().AddChild("card");
    card.SetSizeDelta({100, 100});
    auto screenOf = [&](Vec3 world) { return RectUtility::WorldToScreenPoint(&camera, world); };
    for (Vec2 window : {Vec2(1920, 1080), Vec2(960, 540), Vec2(2560, 1080)}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Screen::Set(static_cast<int>(window.x), static_cast<int>(window.y));
        // Undoes the pull towards the camera made at the end of the round before.
        card.SetLocalPosition({200, 100, 0});
        Frame();
        const float factor = canvas.ScaleFactor();
        EXPECT_FLOAT_EQ(factor, window.y / 1080);
        ExpectNear(screenOf(card.WorldPosition()), window * 0.5f + Vec2(200, 100) * factor);
        auto corners = card.WorldCorners();
        EXPECT_NEAR(screenOf(corners[2]).x - screenOf(corners[0]).x, 100 * factor, 0.01f);
        card.SetLocalPosition({200, 100, -200});
        corners = card.WorldCorners();
        EXPECT_GT(screenOf(corners[2]).x - screenOf(corners[0]).x, 100 * factor * 1.2f);
    }
}

// Whether a canvas is a root, and which scaler sizes it, follow the hierarchy and its components as
// they change: a canvas moved out of another, a scaler added, disabled and destroyed, a canvas added
// above and destroyed, and a copy with a scaler of its own.
TEST_F(CanvasTest, ARootAndItsScalerFollowEachChangeOfTheHierarchy) {
    Screen::Set(960, 540, 1);
    Canvas& outer = MakeCanvas(Canvas::Mode::Overlay);
    Node& inner = outer.GetNode().AddChild("inner");
    Canvas& nested = inner.AddComponent<Canvas>();
    Frame();
    EXPECT_TRUE(outer.IsRoot());
    EXPECT_FALSE(nested.IsRoot());
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 0.5f);

    // IsRoot() and ScaleFactor() answer for the new place at once; only the size waits for the
    // frame. Without a scaler the factor is 1 and the canvas is as large as the window.
    inner.SetParent(nullptr, false);
    EXPECT_TRUE(nested.IsRoot());
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 1.0f);
    Frame();
    EXPECT_EQ(inner.Size(), Vec2(960, 540));

    CanvasScaler& scaler = inner.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {480, 270};
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 2.0f);
    Frame();
    EXPECT_EQ(inner.Size(), Vec2(480, 270));
    scaler.SetEnabled(false);
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 1.0f);
    scaler.SetEnabled(true);
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 2.0f);
    scaler.Destroy();
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 1.0f);
    Frame();
    EXPECT_EQ(inner.Size(), Vec2(960, 540));

    Node& holder = scene->AddRoot("holder");
    inner.SetParent(&holder, false);
    EXPECT_TRUE(nested.IsRoot());
    Canvas& above = holder.AddComponent<Canvas>();
    EXPECT_FALSE(nested.IsRoot());
    EXPECT_EQ(nested.RootCanvas(), &above);
    // Counts as gone from here on, though it is taken apart only in the next frame; the second
    // check makes sure that its real removal changes nothing more.
    above.Destroy();
    EXPECT_TRUE(nested.IsRoot());
    Frame();
    EXPECT_TRUE(nested.IsRoot());

    // inner has left outer by now, so the copy carries just the one canvas and its scaler, whose
    // field can change without reaching the original's.
    Node& copy = scene->AddRoot(outer.GetNode().Clone());
    Canvas& copied = *copy.GetComponent<Canvas>();
    EXPECT_TRUE(copied.IsRoot());
    EXPECT_FLOAT_EQ(copied.ScaleFactor(), 0.5f);
    copy.GetComponent<CanvasScaler>()->referenceResolution = {960, 540};
    EXPECT_FLOAT_EQ(copied.ScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(outer.ScaleFactor(), 0.5f);
    Frame();
    EXPECT_EQ(copy.Size(), Vec2(960, 540));
    EXPECT_EQ(outer.GetNode().Size(), Vec2(1920, 1080));
}

TEST_F(CanvasTest, CanvasesOfASceneDroppedOutsideTheWorldLeaveTheRegistry) {
    {
        // This scene is not the World's: it is freed at the closing brace together with its
        // canvas, which must take itself off the list.
        Scene loose("Loose");
        Node& root = loose.AddRoot("c");
        root.AddComponent<Canvas>();
        root.AddComponent<CanvasGroup>();
        EXPECT_EQ(Canvas::All().size(), 1u);
    }
    EXPECT_TRUE(Canvas::All().empty());
    Frame();  // lays out the registered canvases: must not touch the freed one
}

}  // namespace
}  // namespace pk
