// An image whose raster is drawn on a worker thread: left out of the frame until it is ready.

#include <gtest/gtest.h>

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

// Turns background rasterising on for each test and off again afterwards, as the switch is static
// and would otherwise stay on for other tests.
class ThreadsImage : public test::SceneTest {
  protected:
    void SetUp() override {
        test::SceneTest::SetUp();
        Sprite::SetRasteriseInBackground(true);
    }
    void TearDown() override {
        // Pending rasters are finished first, while the scene still exists and before the switch
        // goes back.
        Sprite::FinishBackgroundRasters();
        Sprite::SetRasteriseInBackground(false);
        test::SceneTest::TearDown();
    }

    // A picture of its own, so that no earlier test drew its raster.
    template <class G>
    void ExpectAppearsInTheFirstFrameAfterItsRasterIsDrawn(const char* key) {
        Node& canvas = test::AddCanvas(*scene, Canvas::Mode::Overlay);
        Node& node = canvas.AddChild("card");
        node.SetSizeDelta({300, 420});
        G& card = node.AddComponent<G>();
        card.SetSprite(Sprite::FromSvgText(test::CardSvg(), key));
        const MeshContext context{Canvas::All().front()->ScaleFactor()};

        // Asking for the mesh requests the raster. Until that is drawn the mesh stays empty, so
        // nothing is shown in its place.
        EXPECT_TRUE(card.Mesh(context).indices.empty());
        EXPECT_TRUE(card.AwaitsRaster());
        DrawList list;
        DrawListBuilder builder;
        builder.Build(list, DrawOrder::Current());
        // The builder counts the image it had to leave out, which tells its caller that the frame
        // is incomplete.
        EXPECT_EQ(builder.AwaitingRasters(), 1);
        EXPECT_TRUE(list.Batches().empty());

        Sprite::FinishBackgroundRasters();
        Frame();
        builder.Build(list, DrawOrder::Current());
        EXPECT_FALSE(card.AwaitsRaster());
        // The same builder is used again, so the count must start afresh with each build.
        EXPECT_EQ(builder.AwaitingRasters(), 0);
        ASSERT_EQ(list.Batches().size(), 1u);
        ASSERT_TRUE(list.Batches()[0].bitmap);
        // The bitmap's width follows from the node's width of 300, put through SizeStep, plus two
        // pixels.
        EXPECT_EQ(list.Batches()[0].bitmap->Width(), Sprite::SizeStep(300) + 2);
    }
};

TEST_F(ThreadsImage, AnImageAppearsInTheFirstFrameAfterItsRasterIsDrawn) {
    ExpectAppearsInTheFirstFrameAfterItsRasterIsDrawn<Image>("threads/image-card");
}

// The picture is the same as in the test above, so the key has to differ for the raster to be
// still undrawn.
TEST_F(ThreadsImage, ACardMeshAppearsInTheFirstFrameAfterItsRasterIsDrawn) {
    ExpectAppearsInTheFirstFrameAfterItsRasterIsDrawn<MeshImage>("threads/mesh-card");
}

}  // namespace
}  // namespace pk
