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

namespace pk {
namespace {

class ThreadsImage : public test::SceneTest {
  protected:
    void SetUp() override {
        test::SceneTest::SetUp();
        Sprite::SetRasteriseInBackground(true);
    }
    void TearDown() override {
        Sprite::FinishBackgroundRasters();
        Sprite::SetRasteriseInBackground(false);
        test::SceneTest::TearDown();
    }
};

TEST_F(ThreadsImage, AppearsInTheFirstFrameAfterItsRasterIsDrawn) {
    Node& canvas = test::AddCanvas(*scene, Canvas::Mode::Overlay);
    Node& node = canvas.AddChild("card");
    node.SetSizeDelta({300, 420});
    Image& card = node.AddComponent<Image>();
    card.SetSprite(Sprite::FromSvgText(test::CardSvg(), "threads/image-card"));
    const MeshContext context{Canvas::All().front()->ScaleFactor()};

    EXPECT_TRUE(card.Mesh(context).indices.empty());
    EXPECT_TRUE(card.AwaitsRaster());
    DrawList list;
    DrawListBuilder builder;
    builder.Build(list, DrawOrder::Current());
    EXPECT_EQ(builder.AwaitingRasters(), 1);
    EXPECT_TRUE(list.Batches().empty());

    Sprite::FinishBackgroundRasters();
    Frame();
    builder.Build(list, DrawOrder::Current());
    EXPECT_FALSE(card.AwaitsRaster());
    EXPECT_EQ(builder.AwaitingRasters(), 0);
    ASSERT_EQ(list.Batches().size(), 1u);
    ASSERT_TRUE(list.Batches()[0].bitmap);
    EXPECT_EQ(list.Batches()[0].bitmap->Width(), Sprite::SizeStep(300) + 2);
}

}  // namespace
}  // namespace pk
