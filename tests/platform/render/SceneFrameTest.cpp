/*
 * Draws small UI scenes off screen and checks the pixels that come back, once with the accelerated
 * backend and once with the software one. A test builds its nodes first, then DrawFrame turns the
 * scene into a draw list, renders it and returns a bitmap, which ExpectColour samples at chosen
 * points. Renderer, list and builder live in the fixture, so a test that draws twice reuses them,
 * while the next test starts fresh.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/CanvasKit.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/render/TestArt.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/DrawOrder.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneFixture.h"
#include "platform/ui/Image.h"

namespace pk {
namespace {

constexpr int kWidth = 960, kHeight = 540;  // half the design size: 0.5 pixels a unit
const Color kFelt{0.05f, 0.35f, 0.2f, 1};

// A table seen through a perspective camera with a fan of tilted cards, and an overlay on top.
class SceneFrameTest : public test::SceneTest, public testing::WithParamInterface<Renderer::Backend> {
  protected:
    void SetUp() override {
        test::SceneTest::SetUp();
        Screen::Set(kWidth, kHeight, 1);
        // The final 0 keeps a value already set in the environment, so a different video driver
        // can be chosen from outside. It has to be set before the renderer is created.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        renderer = Renderer::CreateHidden(kWidth, kHeight, GetParam());
        // A fatal failure here makes GoogleTest skip the test body, so tests can use renderer
        // without checking it.
        ASSERT_TRUE(renderer);
    }

    Image& AddBox(Node& parent, Vec2 position, Vec2 size, Color color) {
        Node& node = parent.AddChild("box");
        node.SetAnchoredPosition(position);
        node.SetSizeDelta(size);
        Image& image = node.AddComponent<Image>();
        image.SetTint(color);
        return image;
    }
    void BuildTable() {
        Node& game = test::AddCanvas(*scene, Canvas::Mode::Camera, "Game");
        Node& felt = game.AddChild("felt");
        felt.SetAnchors({0, 0}, {1, 1});
        felt.SetSizeDelta({0, 0});
        felt.AddComponent<Image>().SetTint(kFelt);
        const Sprite card = Sprite::FromSvgText(test::CardSvg(), "test/frame-card");
        for (int i = 0; i < 5; ++i) {
            Node& node = game.AddChild("card." + std::to_string(i));
            node.SetSizeDelta({180, 252});
            // The fan is symmetrical: card 0 sits at x -400 rolled by 16 degrees, card 4 at x 400
            // rolled by -16, and card 2 at x 0 with no roll.
            node.SetLocalPosition({-400 + 200.f * static_cast<float>(i), -150, -60});
            node.SetLocalEulerAngles({38, 0, 16 - 8.f * static_cast<float>(i)});
            node.AddComponent<Image>().SetSprite(card);
        }
    }
    // With PIKORA_TEST_SHOTS set, the frame is also written there as "<name>-<backend>.png".
    std::shared_ptr<Bitmap> DrawFrame(const std::string& shotName) {
        Frame();
        builder.Build(list, DrawOrder::Current());
        renderer->BeginFrame(Color::Black());
        renderer->Draw(list);
        // Read before Present, since a back buffer's contents can't be relied on after a swap. The
        // result may be null, so callers assert on it before sampling.
        auto frame = renderer->ReadPixels();
        renderer->Present();
        if (const char* dir = std::getenv("PIKORA_TEST_SHOTS"); dir && frame)
            frame->SavePng(
                fmt::format("{}/{}-{}.png", dir, shotName, renderer->IsSoftware() ? "software" : "gl"));
        return frame;
    }

    std::unique_ptr<Renderer> renderer;
    DrawList list;
    DrawListBuilder builder;
};

// Points count y upwards from the bottom while bitmap rows run from the top, so y 420 in a 540-row
// frame reads row 119. The point must lie inside the frame. Alpha isn't compared, and each channel
// may be off by 3 of 255.
void ExpectColour(const Bitmap& frame, Vec2 at, Color expected, const char* what) {
    const int x = static_cast<int>(at.x), y = frame.Height() - 1 - static_cast<int>(at.y);
    const std::uint8_t* p = frame.Pixels() + y * frame.Pitch() + x * 4;
    const float tolerance = 3;
    EXPECT_NEAR(p[0], expected.r * 255, tolerance) << what;
    EXPECT_NEAR(p[1], expected.g * 255, tolerance) << what;
    EXPECT_NEAR(p[2], expected.b * 255, tolerance) << what;
}

TEST_P(SceneFrameTest, DrawsWhereTheSceneSaysCullsAndClips) {
    BuildTable();
    Node& ui = test::AddCanvas(*scene, Canvas::Mode::Overlay, "UI");
    AddBox(ui, {-600, 300}, {100, 100}, {1, 0, 0, 1});
    Image& culled = AddBox(ui, {0, 300}, {100, 100}, {0, 0, 1, 1});
    culled.cullBackFace = true;
    culled.GetNode().SetLocalEulerAngles({0, 180, 0});
    // Turned round just like the box above but without cullBackFace, so it shows that the flag,
    // not the rotation, hides the other one.
    AddBox(ui, {-300, 300}, {100, 100}, {0, 0, 1, 1}).GetNode().SetLocalEulerAngles({0, 180, 0});
    Node& mask = AddBox(ui, {600, 300}, {200, 100}, Color::Clear()).GetNode();
    mask.AddComponent<RectMask>();
    // The child is larger than its mask on purpose. Unclipped it would cover x 680 to 880 and y
    // 320 to 520 in pixels; the mask leaves 730 to 830 and 395 to 445. The probes at y 460 and x
    // 850 therefore find felt only if clipping works.
    AddBox(mask, {0, 0}, {400, 400}, {1, 1, 0, 1});

    const auto frame = DrawFrame("frame");
    ASSERT_TRUE(frame);
    // Design point (x, y) from the centre shows at (480 + x / 2, 270 + y / 2).
    ExpectColour(*frame, {180, 420}, {1, 0, 0, 1}, "the red box");
    ExpectColour(*frame, {220, 420}, kFelt, "right of the red box");
    ExpectColour(*frame, {480, 420}, kFelt, "the culled back face");
    ExpectColour(*frame, {330, 420}, {0, 0, 1, 1}, "the same back face, not culled");
    ExpectColour(*frame, {780, 420}, {1, 1, 0, 1}, "inside the mask");
    ExpectColour(*frame, {780, 460}, kFelt, "above the mask");
    ExpectColour(*frame, {850, 420}, kFelt, "right of the mask");
    ExpectColour(*frame, {10, 10}, kFelt, "the felt");
}

TEST_P(SceneFrameTest, TiltedCardsLeanBackAndRasterOnce) {
    BuildTable();
    DrawFrame("cards");
    // Taken after the first draw, so the count already includes the card's initial raster and any
    // increase comes from the scaling.
    const auto rasters = Sprite::RasterCount();
    Node& middle = *scene->FindByTail("card.2");
    middle.SetLocalScale(1.2f);
    const auto frame = DrawFrame("cards-scaled");
    EXPECT_EQ(Sprite::RasterCount(), rasters);
    ASSERT_TRUE(frame);
    // Tilted back, the card's top edge is narrower on screen than its bottom edge.
    const auto corners = middle.WorldCorners();
    const Camera* camera = Canvas::All().front()->ProjectingCamera();
    auto screen = [&](Vec3 p) { return RectUtility::WorldToScreenPoint(camera, p); };
    // Corners 0 and 3 end the bottom edge, 1 and 2 the top. Card 2 has no roll, so differences in
    // x alone give the edge widths.
    const float bottom = screen(corners[3]).x - screen(corners[0]).x;
    const float top = screen(corners[2]).x - screen(corners[1]).x;
    EXPECT_LT(top, bottom * 0.95f);
    // The card's ivory shows at its centre, the felt beside it.
    const Vec2 centre = screen(middle.TransformPoint({0, -40, 0}));
    ExpectColour(*frame, centre + Vec2(-30, 0), Color::FromHex("#fbf6e9"), "the card face");
}

INSTANTIATE_TEST_SUITE_P(Backends, SceneFrameTest,
                         testing::Values(Renderer::Backend::Accelerated, Renderer::Backend::Software),
                         [](const testing::TestParamInfo<Renderer::Backend>& backend) {
                             return backend.param == Renderer::Backend::Software ? "Software" : "Accelerated";
                         });

}  // namespace
}  // namespace pk
