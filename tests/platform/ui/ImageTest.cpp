/*
 * Runs Image and MeshImage in a scene and checks both the meshes they build and the draw list made
 * from them. A change reaches the list only through Draw, which steps a frame and then builds the
 * list from the current draw order. MeshOf reads a component's own mesh, in units around the
 * node's centre, while the list's vertices are in screen pixels. The raster count and the release
 * of rasters are static in Sprite, so tests compare with a count taken earlier instead of
 * expecting a fixed number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/CanvasKit.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/TestArt.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/DrawOrder.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshImage.h"

namespace pk {
namespace {

class ImageTest : public test::SceneTest {
  protected:
    Node& MakeCanvas(Canvas::Mode mode) { return test::AddCanvas(*scene, mode); }
    Image& MakeCard(Node& canvas, Vec2 size = {100, 140}) {
        Node& node = canvas.AddChild("card");
        node.SetSizeDelta(size);
        Image& image = node.AddComponent<Image>();
        image.SetSprite(Sprite::FromSvgText(test::CardSvg(), "test/card-image"));
        return image;
    }
    // The frame comes first, so that changed fields, layouts and the window size have taken effect
    // before the list is built. The reference is to the fixture's one list, which the next call
    // fills anew; copy out whatever must be compared across calls.
    const DrawList& Draw() {
        Frame();
        builder.Build(list, DrawOrder::Current());
        return list;
    }
    const MeshBuilder& MeshOf(Image& image) { return image.Mesh({CurrentPixelsPerUnit()}); }
    // Takes the first canvas, so it needs at least one to exist and suits tests that have a single
    // canvas.
    float CurrentPixelsPerUnit() { return Canvas::All().front()->ScaleFactor(); }

    DrawList list;
    DrawListBuilder builder;
};

TEST_F(ImageTest, RastersOnceForASizeAndNotForATweenedScale) {
    Node& canvas = MakeCanvas(Canvas::Mode::Overlay);
    Image& card = MakeCard(canvas);
    Draw();
    ASSERT_EQ(list.Batches().size(), 1u);
    // Holding the pointer keeps the bitmap alive, so a later equal pointer can't be a new bitmap
    // at a reused address.
    const BitmapPtr first = list.Batches()[0].bitmap;
    ASSERT_TRUE(first);
    // The two extra pixels are the margin, one on each side.
    EXPECT_EQ(first->Width(), Sprite::SizeStep(100) + 2);
    const auto rasters = Sprite::RasterCount();
    for (float scale : {1.1f, 1.3f, 0.4f, 1.0f}) {
        card.GetNode().SetLocalScale(scale);
        Draw();
        EXPECT_EQ(list.Batches()[0].bitmap, first) << scale;
    }
    EXPECT_EQ(Sprite::RasterCount(), rasters);

    Screen::Set(3840, 2160, 1);  // twice the pixels per unit
    Draw();
    // The canvas now maps 100 units to 200 pixels, which calls for one new raster, unlike the
    // tweened scales above.
    EXPECT_EQ(list.Batches()[0].bitmap->Width(), Sprite::SizeStep(200) + 2);
    EXPECT_EQ(Sprite::RasterCount(), rasters + 1);
}

TEST_F(ImageTest, FollowsItsRectangleAndFieldsWhenTheyChange) {
    Node& canvas = MakeCanvas(Canvas::Mode::Overlay);
    Image& card = MakeCard(canvas);
    card.SetFillAmount(0.25f);  // not shown while simple
    Draw();
    const auto revision = World::Instance().Revision();
    Frame();
    EXPECT_EQ(World::Instance().Revision(), revision);  // a still image asks for no new frame
    card.GetNode().SetSizeDelta({200, 280});
    Draw();
    // Vertices 0 and 2 lie on opposite sides of the quad. The tolerance leaves room for the
    // margin, which widens the quad slightly.
    EXPECT_NEAR(list.Vertices()[2].x - list.Vertices()[0].x, 200, 2.5f);
    EXPECT_EQ(list.Batches()[0].bitmap->Width(), Sprite::SizeStep(200) + 2);
    card.type = Image::Type::Filled;  // a field set in place is seen too
    card.fillMethod = Image::FillMethod::Radial360;
    Draw();
    EXPECT_EQ(list.TriangleCount(), 2u);  // a quarter sweep: to the corner, then to the side
}

// A still image calls no hook, and still follows a size given by a layout above and a new window.
TEST_F(ImageTest, AStillImageSleepsAndFollowsItsParentsLayoutAndTheWindow) {
    Node& canvas = MakeCanvas(Canvas::Mode::Overlay);
    Node& panel = canvas.AddChild("panel");
    panel.SetSizeDelta({300, 200});
    Image& card = MakeCard(panel);
    // Anchored to the panel's corners with no size of its own, the card has exactly the panel's
    // size, so resizing the panel changes it without touching its node.
    card.GetNode().SetAnchors({0, 0}, {1, 1});
    card.GetNode().SetSizeDelta({0, 0});
    const auto width = [this] { return list.Vertices()[2].x - list.Vertices()[0].x; };
    Draw();
    // The second frame changes nothing, so the hooks are counted when the image has had the chance
    // to fall asleep.
    Draw();
    const std::size_t scalers = World::Instance().FrameHookCount();
    EXPECT_EQ(scalers, 1u);  // the canvas's scaler; the image sleeps
    EXPECT_NEAR(width(), 300, 2.5f);

    panel.SetSizeDelta({500, 200});
    Draw();
    EXPECT_NEAR(width(), 500, 2.5f);
    EXPECT_EQ(list.Batches()[0].bitmap->Width(), Sprite::SizeStep(500) + 2);
    Draw();
    EXPECT_EQ(World::Instance().FrameHookCount(), scalers);
    card.preserveAspect = true;  // set in place while it sleeps
    Draw();
    Draw();
    // The 100 x 140 picture in 500 x 200 is limited by the height: its scale is 200 / 140, which
    // makes it about 143 wide.
    EXPECT_NEAR(width(), 200 * 100.f / 140, 2.5f);

    Screen::Set(3840, 2160, 1);
    Draw();
    EXPECT_NEAR(width(), 400 * 100.f / 140, 5);
    // 400 * 100 / 140 is 285.7 pixels, taken as 286 before the size step is applied.
    EXPECT_EQ(list.Batches()[0].bitmap->Width(), Sprite::SizeStep(286) + 2);
}

TEST_F(ImageTest, TintAndGroupAlphaColourTheVertices) {
    Node& canvas = MakeCanvas(Canvas::Mode::Overlay);
    Image& card = MakeCard(canvas);
    canvas.AddComponent<CanvasGroup>().alpha = 0.5f;
    card.SetTint({1, 0, 0, 1});
    Draw();
    // The group's alpha must not darken the colour: red stays 255, and only alpha becomes 0.5 *
    // 255 = 127.5, rounded to 128.
    EXPECT_EQ(list.Vertices()[0].r, 255);
    EXPECT_EQ(list.Vertices()[0].g, 0);
    EXPECT_EQ(list.Vertices()[0].a, 128);
}

TEST_F(ImageTest, ATiltedCardIsSplitIntoCellsAndAFlatOneIsNot) {
    Image& flat = MakeCard(MakeCanvas(Canvas::Mode::Overlay));
    Draw();
    EXPECT_EQ(MeshOf(flat).vertices.size(), 4u);
    // Clear removes the flat card too, so its reference is dead from here on. The fixture's scene
    // pointer must be renewed before MakeCanvas uses it again.
    World::Instance().Clear();
    scene = &World::Instance().CreateScene("Tilted");
    Image& tilted = MakeCard(MakeCanvas(Canvas::Mode::Camera), {200, 280});
    tilted.GetNode().SetLocalEulerAngles({38, 0, 0});
    Draw();
    const MeshBuilder& mesh = MeshOf(tilted);
    EXPECT_GE(mesh.vertices.size(), 4u * 5);  // at least 3 x 4 cells for 200 x 280 pixels
    EXPECT_EQ(list.TriangleCount(), mesh.indices.size() / 3);
}

TEST_F(ImageTest, TheRasterMarginLiesJustOutsideTheRectangle) {
    Image& card = MakeCard(MakeCanvas(Canvas::Mode::Overlay), {100, 140});
    Draw();
    const MeshBuilder& mesh = MeshOf(card);
    // One raster pixel in the node's units: 100 units are spread over SizeStep(100) pixels.
    const float margin = 100.f / static_cast<float>(Sprite::SizeStep(100));
    EXPECT_NEAR(mesh.vertices[0].position.x, -50 - margin, 1e-4);
    // UV 0 belongs to the outer edge of the margin, not to the edge of the rectangle.
    EXPECT_EQ(mesh.vertices[0].uv, Vec2(0, 0));
}

TEST_F(ImageTest, SlicedImageKeepsItsCornersAtDesignSize) {
    Node& canvas = MakeCanvas(Canvas::Mode::Overlay);
    Image& panel = MakeCard(canvas, {400, 300});
    // WithBorder's result has to be set on the image for the border to count.
    panel.SetSprite(panel.GetSprite().WithBorder({20, 20, 20, 20}));
    panel.type = Image::Type::Sliced;
    panel.SetMeshDirty();
    Draw();
    const MeshBuilder& mesh = MeshOf(panel);
    EXPECT_EQ(mesh.indices.size(), 9u * 6);
    // Raster at the sprite's size, not the panel's.
    EXPECT_EQ(mesh.bitmap->Width(), Sprite::SizeStep(100) + 2);
    bool foundInnerCorner = false;
    // The panel's left edge is at -200, so a border at design size ends at -180. Stretched with
    // the panel, four times as wide as the sprite, it would end at -120.
    for (const Vertex& v : mesh.vertices) foundInnerCorner |= std::abs(v.position.x - (-200 + 20)) < 1e-3f;
    EXPECT_TRUE(foundInnerCorner);
}

TEST_F(ImageTest, FillAmountRebuildsAndPreserveAspectCentres) {
    Node& canvas = MakeCanvas(Canvas::Mode::Overlay);
    Image& bar = MakeCard(canvas, {200, 140});
    bar.type = Image::Type::Filled;
    bar.SetFillAmount(0.5f);
    Draw();
    float right = -1e9f;
    for (const Vertex& v : MeshOf(bar).vertices) right = std::max(right, v.position.x);
    EXPECT_FLOAT_EQ(right, 0);  // half of -100..100
    bar.SetFillAmount(2);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1);

    Image& fitted = MakeCard(canvas, {300, 140});
    fitted.preserveAspect = true;
    fitted.SetMeshDirty();
    Draw();
    float left = 1e9f;
    for (const Vertex& v : MeshOf(fitted).vertices) left = std::min(left, v.position.x);
    EXPECT_NEAR(left, -50, 1.5f);  // 100 wide in the middle, plus the margin
}

TEST_F(ImageTest, AlphaThresholdHitsOnlyThePicture) {
    Node& canvas = MakeCanvas(Canvas::Mode::Overlay);
    Node& node = canvas.AddChild("ring");
    node.SetSizeDelta({100, 100});
    Image& image = node.AddComponent<Image>();
    image.SetSprite(Sprite::FromSvgText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="50" height="100" fill="#fff"/></svg>)",
        "test/left-half"));
    image.alphaHitThreshold = 0.5f;
    Draw();
    // Points are relative to the node's centre. The picture paints only its left half, x from -50
    // to 0, so 25 falls on a transparent part.
    EXPECT_TRUE(image.HitTest({-25, 0}));
    EXPECT_FALSE(image.HitTest({25, 0}));
    EXPECT_FALSE(image.HitTest({-60, 0}));  // outside the rectangle
    image.alphaHitThreshold = 0;
    // At threshold 0 the picture's alpha no longer matters, and the whole rectangle hits.
    EXPECT_TRUE(image.HitTest({25, 0}));
}

TEST_F(ImageTest, ImageWithoutASpriteIsAPlainColour) {
    Node& canvas = MakeCanvas(Canvas::Mode::Overlay);
    Node& node = canvas.AddChild("felt");
    node.SetSizeDelta({10, 10});
    node.AddComponent<Image>().SetTint({0, 0.5f, 0, 1});
    Draw();
    ASSERT_EQ(list.Batches().size(), 1u);
    // Without a sprite there is still a batch to draw, with a null bitmap.
    EXPECT_EQ(list.Batches()[0].bitmap, nullptr);
    EXPECT_EQ(list.Vertices()[0].g, 128);
}

TEST_F(ImageTest, MeshImageTakesNewPositionsOnlyOfTheRightCount) {
    Node& canvas = MakeCanvas(Canvas::Mode::Overlay);
    Node& node = canvas.AddChild("flip");
    node.SetSizeDelta({100, 140});
    MeshImage& mesh = node.AddComponent<MeshImage>();
    mesh.SetSprite(Sprite::FromSvgText(test::CardSvg(), "test/card-image"));
    mesh.SetGrid(8, 2);
    std::vector<Vec3> rest = mesh.RestPositions();
    ASSERT_EQ(rest.size(), 9u * 3);
    // Rest positions run from the lower-left to the upper-right corner; 8 x 2 cells give 9 x 3 of
    // them.
    EXPECT_EQ(rest.front(), Vec3(-50, -70, 0));
    EXPECT_EQ(rest.back(), Vec3(50, 70, 0));

    std::vector<Vec3> bent = rest;
    // The bend is deepest in the middle, where cos(0) gives z = -10, and about zero at x = -50 and
    // 50. Index 4 is the middle of the first nine, so it has the full -10.
    for (Vec3& p : bent) p.z = -10 * std::cos(p.x / 100 * kPi);
    EXPECT_TRUE(mesh.SetPositions(bent));
    const MeshBuilder& built = mesh.Mesh({1});
    ASSERT_EQ(built.vertices.size(), bent.size());
    EXPECT_FLOAT_EQ(built.vertices[4].position.z, -10);
    const Vec2 uvBefore = built.vertices[4].uv;

    bent.pop_back();
    // 26 positions for 27 vertices are refused as a whole: the bent shape and its UVs stay as they
    // were.
    EXPECT_FALSE(mesh.SetPositions(bent));
    EXPECT_FLOAT_EQ(mesh.Mesh({1}).vertices[4].position.z, -10);  // kept
    EXPECT_EQ(mesh.Mesh({1}).vertices[4].uv, uvBefore);
    mesh.ResetPositions();
    EXPECT_FLOAT_EQ(mesh.Mesh({1}).vertices[4].position.z, 0);
}

// A picture hidden everywhere (its screen left, its dialog closed) gives its raster back at the
// next release, and showing it again draws it anew; a shown one keeps it.
TEST_F(ImageTest, AHiddenPictureLetsItsRasterGoAndAShownOneKeepsIt) {
    Node& canvas = MakeCanvas(Canvas::Mode::Overlay);
    struct Case {
        const char* name;
        bool hideParent;
    };
    for (const Case c :
         {Case{"image", false}, Case{"image under a hidden screen", true}, Case{"card mesh", false}}) {
        SCOPED_TRACE(c.name);
        Node& screen = canvas.AddChild(std::string("screen ") + c.name);
        Node& node = screen.AddChild("picture");
        node.SetSizeDelta({100, 140});
        const std::string key = std::string("test/let-go ") + c.name;
        if (std::string_view(c.name) == "card mesh")
            node.AddComponent<MeshImage>().SetSprite(Sprite::FromSvgText(test::CardSvg(), key));
        else
            node.AddComponent<Image>().SetSprite(Sprite::FromSvgText(test::CardSvg(), key));
        Draw();
        ASSERT_FALSE(list.Batches().empty());
        // A weak pointer, since a shared one would itself keep the raster alive and expired()
        // could never turn true.
        std::weak_ptr<const Bitmap> raster = list.Batches().back().bitmap;
        ASSERT_FALSE(raster.expired());

        Sprite::ReleaseUnusedRasters();
        Draw();
        EXPECT_EQ(list.Batches().back().bitmap, raster.lock()) << "a shown picture keeps its raster";

        (c.hideParent ? screen : node).SetActive(false);
        // The list still holds the bitmap from the last Draw. It must be built again without the
        // picture before the release can find the raster unused.
        Draw();
        Sprite::ReleaseUnusedRasters();
        EXPECT_TRUE(raster.expired());

        (c.hideParent ? screen : node).SetActive(true);
        Draw();
        ASSERT_FALSE(list.Batches().empty());
        ASSERT_TRUE(list.Batches().back().bitmap);
        EXPECT_EQ(list.Batches().back().bitmap->Width(), Sprite::SizeStep(100) + 2);
        // Leaves only the next case's picture on show, so that back() is its batch.
        screen.SetActive(false);
    }
}

}  // namespace
}  // namespace pk
