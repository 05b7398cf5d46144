/*
 * Checks how a sprite turns an SVG or a bitmap into pixels and when it draws anew rather than
 * reusing a raster. Most SVG tests load a picture under a key of their own, ask for rasters by
 * pixel size, and compare the returned pointers or the pixels themselves. Sprite::RasterCount() is
 * shared by all sprites, so tests read it beforehand and check only the rise. Rasters are cached
 * by key and size step, so reusing another test's key could leave a raster already drawn and spoil
 * those counts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TestArt.h"
#include "platform/render/Sprite.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

const std::uint8_t* PixelAt(const Bitmap& bitmap, int x, int y) {
    // Rows are Pitch() bytes apart, which need not be width * 4. The tests read byte 0 as red, 1
    // as green and 3 as alpha. Nothing checks the range, so x and y must lie inside the bitmap,
    // margin included.
    return bitmap.Pixels() + y * bitmap.Pitch() + x * 4;
}

TEST(Sprite, ReadsTheNaturalSizeOfAnSvg) {
    const Sprite card = Sprite::FromSvgText(test::CardSvg(), "test/card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card.Size(), Vec2(100, 140));
    EXPECT_EQ(card.Name(), "test/card");
}

TEST(Sprite, SameSizeStepGivesTheSameRaster) {
    const Sprite card = Sprite::FromSvgText(test::CardSvg(), "test/card-cache");
    const auto before = Sprite::RasterCount();
    const BitmapPtr first = card.RasterFor(200, 280);
    EXPECT_EQ(card.RasterFor(200, 280), first);
    EXPECT_EQ(card.RasterFor(198, 277), first);  // a little smaller: the same step
    EXPECT_EQ(Sprite::RasterCount(), before + 1);
    EXPECT_NE(card.RasterFor(100, 140), first);
    EXPECT_EQ(Sprite::RasterCount(), before + 2);
}

TEST(Sprite, SpritesOfOneKeyShareTheirRasters) {
    const Sprite a = Sprite::FromSvgText(test::CardSvg(), "test/card-shared");
    const Sprite b = Sprite::FromSvgText(test::CardSvg(), "test/card-shared");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.RasterFor(64, 64), b.RasterFor(64, 64));
    // A border makes the sprite compare unequal, yet it takes no part in the raster's cache entry,
    // as the next check shows.
    EXPECT_NE(a, a.WithBorder({4, 4, 4, 4}));
    EXPECT_EQ(a.WithBorder({4, 4, 4, 4}).RasterFor(64, 64), a.RasterFor(64, 64));
}

TEST(Sprite, SizeStepsRoundUpByAboutAnEighth) {
    struct Case {
        int pixels, step;
    };
    const Case cases[] = {{1, 1},     {4, 4},     {5, 8},     {100, 104},  {104, 104},
                          {105, 112}, {256, 256}, {257, 288}, {1000, 1024}};
    for (const Case& c : cases) EXPECT_EQ(Sprite::SizeStep(c.pixels), c.step) << c.pixels;
    for (int p = 1; p < 3000; ++p) {
        ASSERT_GE(Sprite::SizeStep(p), p);
        // A loose ceiling on wasted pixels: for 257 it allows 257 + 64 + 4 = 325, and the step is
        // 288. The added 4 leaves room for tiny sizes, such as 5 going to 8.
        ASSERT_LE(Sprite::SizeStep(p), p + p / 4 + 4);
    }
}

// A picture of a million pixels is drawn in bands on several threads; the bands must meet with
// no gap, no repeated row and no offset. A top-to-bottom ramp shows all three as a break in the
// rows' rising red, and a diagonal line as a jump in its column.
TEST(Sprite, ALargeRasterDrawnInBandsIsOnePicture) {
    const Sprite picture =
        Sprite::FromSvgText(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="900">
      <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
        <stop offset="0" stop-color="#000000"/><stop offset="1" stop-color="#ff0000"/></linearGradient></defs>
      <rect width="1200" height="900" fill="url(#g)"/>
      <path d="M0,0 L1200,900" stroke="#00ff00" stroke-width="2"/></svg>)svg",
                            "test/banded-ramp");
    const BitmapPtr raster = picture.RasterFor(1200, 900);
    ASSERT_TRUE(raster);
    const int margin = picture.RasterMargin();
    const int height = raster->Height() - 2 * margin, width = raster->Width() - 2 * margin;
    // Starting at -1 lets the first row pass with a red of 0 or 1, since the rise may be at most
    // 2.
    int lastRed = -1, lastLine = -1;
    for (int y = 0; y < height; ++y) {
        // The ramp is read on the side away from the line.
        const std::uint8_t* ramp = PixelAt(*raster, margin + (y < height / 2 ? width - 4 : 4), margin + y);
        // A row left undrawn between two bands would be transparent here.
        ASSERT_EQ(ramp[3], 255) << "row " << y;
        ASSERT_GE(ramp[0], lastRed) << "row " << y;
        ASSERT_LE(ramp[0] - lastRed, 2) << "row " << y;
        lastRed = ramp[0];
        // The line's column on this row: where green peaks.
        int line = 0, most = -1;
        for (int x = 0; x < width; ++x)
            if (const int green = PixelAt(*raster, margin + x, margin + y)[1]; green > most) {
                most = green;
                line = x;
            }
        if (lastLine >= 0) {
            // The division is of integers: 1200 / 900 gives 1, while the line really moves about
            // 1.33 columns a row. The tolerance of 2 covers that remainder and the rounding of the
            // peak.
            ASSERT_LE(std::abs(line - lastLine - width / height), 2) << "row " << y;
        }
        lastLine = line;
    }
}

TEST(Sprite, RasterisingAheadFillsTheCacheThatRasterForReads) {
    std::vector<Sprite> sprites;
    // The colour is part of the key because sprites of one key share their rasters.
    for (const char* colour : {"#ff0000", "#00ff00", "#0000ff", "#ffff00"})
        sprites.push_back(Sprite::FromSvgText(test::SquareSvg(colour), std::string("test/ahead") + colour));
    std::vector<Sprite::RasterWish> wishes;
    // Wishes hold pointers into the vector, so it must be complete by now; a later push_back could
    // move the sprites.
    for (const Sprite& sprite : sprites) wishes.push_back({&sprite, 90, 60});
    wishes.push_back({&sprites[0], 89, 59});  // the same step: one raster
    const auto before = Sprite::RasterCount();
    Sprite::RasteriseAhead(wishes);
    EXPECT_EQ(Sprite::RasterCount(), before + sprites.size());
    for (const Sprite& sprite : sprites) ASSERT_TRUE(sprite.RasterFor(90, 60));
    EXPECT_EQ(Sprite::RasterCount(), before + sprites.size());
    Sprite::RasteriseAhead(wishes);  // all cached: nothing more is drawn
    EXPECT_EQ(Sprite::RasterCount(), before + sprites.size());
}

TEST(Sprite, RasterFillsTheStepWithinATransparentMargin) {
    const Sprite square = Sprite::FromSvgText(test::SquareSvg("#ff0000"), "test/red-square");
    const BitmapPtr raster = square.RasterFor(40, 24);
    ASSERT_TRUE(raster);
    const int margin = square.RasterMargin();
    EXPECT_EQ(margin, 1);
    EXPECT_EQ(raster->Width(), Sprite::SizeStep(40) + 2 * margin);
    EXPECT_EQ(raster->Height(), Sprite::SizeStep(24) + 2 * margin);
    // The picture is stretched to the raster although 10 x 10 is not 40 x 24.
    for (auto [x, y] : {std::pair{1, 1}, {raster->Width() - 2, raster->Height() - 2}, {20, 12}}) {
        // The points are the first and last pixels inside the margin and one near the middle.
        const std::uint8_t* p = PixelAt(*raster, x, y);
        EXPECT_EQ(p[0], 255) << x << "," << y;
        EXPECT_EQ(p[3], 255) << x << "," << y;
    }
    EXPECT_EQ(PixelAt(*raster, 0, 0)[3], 0);
    EXPECT_EQ(PixelAt(*raster, raster->Width() - 1, 5)[3], 0);
    const Rect content = square.ContentUv(*raster);
    // With a one-pixel margin, a raster w pixels wide has its content from 1/w to 1 - 1/w.
    EXPECT_FLOAT_EQ(content.x, 1.f / static_cast<float>(raster->Width()));
    EXPECT_FLOAT_EQ(content.x + content.width, 1 - 1.f / static_cast<float>(raster->Width()));
}

TEST(Sprite, ReleasesRastersNoOneHolds) {
    const Sprite card = Sprite::FromSvgText(test::CardSvg(), "test/card-release");
    // The result is dropped at once, so no caller holds this raster when the unused ones are
    // released.
    card.RasterFor(50, 70);
    const BitmapPtr held = card.RasterFor(80, 112);
    Sprite::ReleaseUnusedRasters();
    // A fresh drawing could not pass by chance: held keeps its bitmap alive, so no new one can
    // have that address.
    EXPECT_EQ(card.RasterFor(80, 112), held);
    const auto before = Sprite::RasterCount();
    card.RasterFor(50, 70);
    EXPECT_EQ(Sprite::RasterCount(), before + 1);
}

TEST(Sprite, BitmapSpriteDrawsItsBitmap) {
    auto bitmap = std::make_shared<Bitmap>(12, 7);
    const Sprite sprite = Sprite::FromBitmap(bitmap);
    EXPECT_EQ(sprite.Size(), Vec2(12, 7));
    // The very bitmap comes back whatever size is asked for, with no margin, so its content spans
    // the full 0 to 1.
    EXPECT_EQ(sprite.RasterFor(100, 100), bitmap);
    EXPECT_EQ(sprite.RasterMargin(), 0);
    EXPECT_EQ(sprite.ContentUv(*bitmap), (Rect{0, 0, 1, 1}));
}

TEST(Sprite, UnreadableSvgIsInvalidAndLogged) {
    // The two failed loads account for the 2; asking an empty sprite for a raster just gives null.
    test::ExpectErrors(2);
    EXPECT_FALSE(Sprite::FromSvgText("<svg", "test/broken"));
    EXPECT_FALSE(Sprite::FromSvgFile("/nonexistent/missing.svg"));
    EXPECT_EQ(Sprite().RasterFor(10, 10), nullptr);
}

}  // namespace
}  // namespace pk
