/*
 * Checks how a bitmap converts between its own straight-alpha bytes and premultiplied 32-bit
 * words, and that it survives a trip through a PNG file. Loading divides the colours by alpha and
 * also gives fully transparent pixels a colour from beside them; storing multiplies them back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/ScratchFolder.h"
#include "platform/render/Bitmap.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

// Packs alpha into the top byte and blue into the lowest: Argb(128, 64, 32, 128) is 0x80402080.
std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

struct Pixel {
    int r, g, b, a;
    bool operator==(const Pixel&) const = default;
};

Pixel At(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* p = bitmap.Pixels() + y * bitmap.Pitch() + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(Bitmap, ConvertsPremultipliedToStraightAlpha) {
    struct Case {
        std::uint32_t argb;
        Pixel straight;
    };
    // Each channel becomes value * 255 / alpha, rounded: 64 at alpha 128 gives 127.5, so 128, and
    // 1 at alpha 1 gives 255.
    const Case cases[] = {
        {Argb(255, 200, 100, 0), {200, 100, 0, 255}},   // opaque stays
        {Argb(128, 64, 32, 128), {128, 64, 255, 128}},  // half alpha doubles the channels
        {Argb(1, 1, 0, 1), {255, 0, 255, 1}},           // faint but saturated
    };
    for (const Case& c : cases) {
        Bitmap bitmap(1, 1);
        bitmap.LoadPremultipliedArgb(reinterpret_cast<const std::uint8_t*>(&c.argb), 4);
        EXPECT_EQ(At(bitmap, 0, 0), c.straight) << std::hex << c.argb;
    }
}

TEST(Bitmap, TransparentPixelsTakeANeighboursColour) {
    // A white pixel beside transparent black ones: sampled linearly, the edge must not turn grey.
    std::vector<std::uint32_t> data{0, Argb(255, 255, 255, 255), 0, 0};
    Bitmap bitmap(4, 1);
    bitmap.LoadPremultipliedArgb(reinterpret_cast<const std::uint8_t*>(data.data()), 16);
    // Pixels 0 and 2 touch the white one and take its colour, but keep alpha 0. Pixel 3 touches
    // only pixel 2, itself transparent, so a borrowed colour does not spread on.
    EXPECT_EQ(At(bitmap, 0, 0), (Pixel{255, 255, 255, 0}));
    EXPECT_EQ(At(bitmap, 2, 0), (Pixel{255, 255, 255, 0}));
    EXPECT_EQ(At(bitmap, 3, 0), (Pixel{0, 0, 0, 0}));  // beyond the reach of one sample
}

TEST(Bitmap, RoundTripsThroughPremultipliedArgb) {
    Bitmap bitmap(2, 1);
    const std::uint8_t pixels[] = {10, 20, 30, 255, 200, 100, 50, 128};
    std::copy(std::begin(pixels), std::end(pixels), bitmap.Pixels());
    std::vector<std::uint32_t> argb(2);
    bitmap.StorePremultipliedArgb(reinterpret_cast<std::uint8_t*>(argb.data()), 8);
    EXPECT_EQ(argb[0], Argb(255, 10, 20, 30));
    // Storing scales by alpha / 255: 200 * 128 / 255 is 100.4, 100 gives 50.2 and 50 gives 25.1,
    // each rounded down here.
    EXPECT_EQ(argb[1], Argb(128, 100, 50, 25));
}

TEST(Bitmap, SavesAndLoadsPng) {
    Bitmap bitmap(3, 2);
    // Runs through both rows as one stretch of 4-byte pixels, so pixel 4 is column 1 of row 1. Red
    // reaches 200 at most and fits its byte.
    for (int i = 0; i < 6; ++i) {
        std::uint8_t* p = bitmap.Pixels() + i * 4;
        p[0] = static_cast<std::uint8_t>(i * 40);
        p[1] = 255;
        p[2] = 0;
        p[3] = 255;
    }
    const test::ScratchFolder folder;
    const auto path = folder / "bitmap.png";
    ASSERT_TRUE(bitmap.SavePng(path.string()));
    auto loaded = Bitmap::LoadPng(path.string());
    // Deleted before the assertions, since a failed one returns from the test at once.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->Width(), 3);
    ASSERT_EQ(loaded->Height(), 2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(At(*loaded, i % 3, i / 3), (Pixel{i * 40, 255, 0, 255}));
    // Equal pixels do not mean equal ids: the loaded bitmap counts as another one.
    EXPECT_NE(loaded->Id(), bitmap.Id());
}

TEST(Bitmap, MissingPngIsNull) {
    EXPECT_EQ(Bitmap::LoadPng("/nonexistent/none.png"), nullptr);
}

}  // namespace
}  // namespace pk
