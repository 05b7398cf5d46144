// Rasters drawn on the worker threads while the main thread asks for the same ones.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "TestArt.h"
#include "platform/render/Sprite.h"

namespace pk {
namespace {

class ThreadsSprite : public testing::Test {
  protected:
    void SetUp() override { Sprite::SetRasteriseInBackground(true); }
    void TearDown() override {
        Sprite::FinishBackgroundRasters();
        Sprite::SetRasteriseInBackground(false);
    }
};

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::memcmp(a.Pixels(), b.Pixels(), static_cast<std::size_t>(a.Pitch()) * a.Height()) == 0;
}

TEST_F(ThreadsSprite, ARasterDrawnInTheBackgroundIsTheOneTheFrameGetsAndTheSamePicture) {
    const Sprite card = Sprite::FromSvgText(test::CardSvg(), "threads/card");
    const Sprite reference = Sprite::FromSvgText(test::CardSvg(), "threads/card-reference");
    // Large enough for bands drawn from handles of their own.
    const std::vector<std::pair<int, int>> sizes{{40, 56}, {100, 140}, {180, 252}, {700, 980}, {1000, 1400}};
    for (const auto& [w, h] : sizes) EXPECT_EQ(card.RasterWhenReady(w, h), nullptr) << w;
    // Asked for in the frame while the workers may be drawing the same: one raster each.
    std::vector<BitmapPtr> inFrame;
    for (const auto& [w, h] : sizes) inFrame.push_back(card.RasterFor(w, h));
    Sprite::ReleaseUnusedRasters();
    Sprite::FinishBackgroundRasters();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto [w, h] = sizes[i];
        ASSERT_TRUE(card.RasterReady(w, h)) << w;
        const BitmapPtr ready = card.RasterWhenReady(w, h);
        EXPECT_EQ(ready, inFrame[i]) << w;
        EXPECT_TRUE(SamePixels(*ready, *reference.RasterFor(w, h))) << w;
    }
}

TEST_F(ThreadsSprite, RasterisingAheadInTheBackgroundQueuesEachRasterOnce) {
    const Sprite square = Sprite::FromSvgText(test::SquareSvg("#2e7d32"), "threads/square");
    const std::uint64_t before = Sprite::RasterCount();
    std::vector<Sprite::RasterWish> wishes;
    for (int i = 0; i < 12; ++i) wishes.push_back({&square, 65 + i % 3, 64});  // one size step
    wishes.push_back({&square, 640, 640});
    Sprite::RasteriseAhead(wishes);
    Sprite::RasteriseAhead(wishes);
    Sprite::FinishBackgroundRasters();
    EXPECT_EQ(Sprite::RasterCount(), before + 2);
    EXPECT_TRUE(square.RasterReady(65, 64));
    EXPECT_TRUE(square.RasterReady(640, 640));
}

}  // namespace
}  // namespace pk
