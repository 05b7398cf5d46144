// Rasters drawn on the worker threads while the main thread asks for the same ones.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "TestArt.h"
#include "platform/core/FontLock.h"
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

TEST_F(ThreadsSprite, ADocumentReadOnManyThreadsAtOnceIsOneSharedPicture) {
    // Each thread reads it outside the registry's lock; the first one kept is everyone's.
    for (int round = 0; round < 20; ++round) {
        const std::string key = "threads/shared-" + std::to_string(round);
        std::vector<Sprite> read(8);
        {
            std::vector<std::jthread> readers;
            for (Sprite& sprite : read)
                readers.emplace_back([&sprite, &key] { sprite = Sprite::FromSvgText(test::CardSvg(), key); });
        }
        for (const Sprite& sprite : read) {
            ASSERT_TRUE(sprite) << round;
            EXPECT_EQ(sprite, read.front()) << round;
        }
        EXPECT_EQ(Sprite::FromSvgText(test::CardSvg(), key), read.front()) << round;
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

// Many sizes of two pictures at once: the workers draw them side by side, the frame asks for some
// of them itself, and a raster whose pixels were let go is drawn again meanwhile. Each drawing
// reads its document from a handle that no other thread is drawing with, so every raster is the
// picture drawn alone.
TEST_F(ThreadsSprite, ManySizesOfTwoPicturesDrawnAtOnceAreEachThePictureDrawnAlone) {
    const std::vector<std::pair<std::string, std::string>> pictures{{"card", test::CardSvg()},
                                                                    {"square", test::SquareSvg("#2e7d32")}};
    std::vector<Sprite> drawn, alone;
    for (const auto& [name, svg] : pictures) {
        drawn.push_back(Sprite::FromSvgText(svg, "threads/many-" + name));
        alone.push_back(Sprite::FromSvgText(svg, "threads/alone-" + name));
    }
    const BitmapPtr letGo = drawn[0].RasterFor(60, 84);
    ASSERT_TRUE(letGo->LetPixelsGo());
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 6; ++i) sizes.emplace_back(100 + 110 * i, 140 + 150 * i);  // the larger in bands
    for (int round = 0; round < 3; ++round) {
        const int extra = round * 300;  // new sizes each round
        std::vector<Sprite::RasterWish> wishes;
        for (const auto& [w, h] : sizes)
            for (const Sprite& sprite : drawn) wishes.push_back({&sprite, w, h + extra});
        Sprite::RasteriseAhead(wishes);
        // While the workers draw: a raster of the frame's own and a redraw, from the same sources.
        EXPECT_TRUE(SamePixels(*drawn[1].RasterFor(30 + extra, 42), *alone[1].RasterFor(30 + extra, 42)));
        EXPECT_TRUE(SamePixels(*letGo, *alone[0].RasterFor(60, 84)));
        letGo->LetPixelsGo();
        Sprite::FinishBackgroundRasters();
        for (std::size_t p = 0; p < drawn.size(); ++p)
            for (const auto& [w, h] : sizes)
                EXPECT_TRUE(SamePixels(*drawn[p].RasterFor(w, h + extra), *alone[p].RasterFor(w, h + extra)))
                    << pictures[p].first << " " << w << " x " << h + extra;
    }
}

// A picture whose document holds texts reaches fonts when drawn, so it waits for the font lock;
// one without texts is drawn meanwhile.
TEST_F(ThreadsSprite, APictureWithTextsIsDrawnOnlyWhenTheFontsAreFree) {
    const std::string shape = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="140">
        <rect x="4" y="4" width="92" height="132" rx="10" fill="#f4efe4"/>)";
    const Sprite plain = Sprite::FromSvgText(shape + "</svg>", "threads/fonts-plain");
    const Sprite ranked =
        Sprite::FromSvgText(shape + R"(<text x="50" y="80" font-family="Lato" font-weight="900" font-size="56"
        text-anchor="middle">10</text></svg>)",
                            "threads/fonts-ranked");
    {
        const auto fonts = LockFonts();
        EXPECT_EQ(ranked.RasterWhenReady(100, 140), nullptr);
        EXPECT_EQ(plain.RasterWhenReady(100, 140), nullptr);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!plain.RasterReady(100, 140) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(plain.RasterReady(100, 140));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(ranked.RasterReady(100, 140));
    }
    Sprite::FinishBackgroundRasters();
    ASSERT_TRUE(ranked.RasterReady(100, 140));
    // Drawn whole, with its text: more ink than the plain card's.
    const auto inked = [](const Bitmap& bitmap) {
        int dark = 0;
        for (int i = 0; i < bitmap.Width() * bitmap.Height(); ++i) dark += bitmap.Pixels()[i * 4] < 100;
        return dark;
    };
    EXPECT_GT(inked(*ranked.RasterWhenReady(100, 140)), inked(*plain.RasterWhenReady(100, 140)) + 100);
}

}  // namespace
}  // namespace pk
