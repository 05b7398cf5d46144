#include "platform/render/TurnedBlit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "platform/render/SoftBlit.h"

namespace pk {
namespace {

constexpr int kW = 320, kH = 240;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface Noise(int w, int h, Uint32 format, unsigned seed) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) row[x] = random();
    }
    return surface;
}

// A picture with every kind of alpha: clear, opaque and between.
std::vector<Uint8> Picture(int w, int h, unsigned seed) {
    std::vector<Uint8> pixels(static_cast<std::size_t>(w * h * 4));
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<Uint8>(random());
        const unsigned kind = random() % 4;
        pixels[i + 3] = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<Uint8>(random());
    }
    return pixels;
}

// A w x h picture turned by `degrees` about (cx, cy), scaled, as two triangles.
std::vector<SDL_Vertex> TurnedQuad(float cx, float cy, float w, float h, float degrees, SDL_Color color) {
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    auto corner = [&](float x, float y, float u, float v) {
        return SDL_Vertex{{cx + x * c - y * s, cy + x * s + y * c}, color, {u, v}};
    };
    const SDL_Vertex ul = corner(-w / 2, -h / 2, 0, 0), ur = corner(w / 2, -h / 2, 1, 0),
                     lr = corner(w / 2, h / 2, 1, 1), ll = corner(-w / 2, h / 2, 0, 1);
    return {ll, ul, ur, ll, ur, lr};
}

struct Case {
    const char* name;
    float cx, cy, w, h, degrees;
    SDL_Color color;
    SDL_Rect viewport, clip;  // clip in the viewport's pixels
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class TurnedBlitTest : public testing::TestWithParam<Case> {};

struct Outcome {
    int differing = 0, drawn = 0;
};

// The same, mostly clear, as a glow of rays is: stripes at a slant, and a few lone specks of 2 x 2
// texels with alpha far from them, at the picture's corners among others.
std::vector<Uint8> Gapped(int w, int h, unsigned seed) {
    std::vector<Uint8> pixels = Picture(w, h, seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x * 3 + y * 7) % 900 >= 80) pixels[static_cast<std::size_t>((y * w + x) * 4 + 3)] = 0;
    const int specks[][2] = {{w - 2, 0}, {0, h - 2}, {w / 2, h / 2}, {200, 100}, {40, 60}};
    for (const auto& [x, y] : specks)
        for (int i = 0; i < 4; ++i)
            pixels[static_cast<std::size_t>(((y + i / 2) * w + x + i % 2) * 4 + 3)] = 200;
    return pixels;
}

// Draws the case's picture, `picW` x `picH`, with SDL's rasteriser and with the turned blit onto
// the same noise, `w` x `h`, and counts the pixels that differ and that SDL changed. `gapped`: a
// picture with clear gaps, drawn by the turned blit with its shown blocks.
Outcome Compare(const Case& c, int w, int h, int picW, int picH, bool gapped = false) {
    std::vector<Uint8> texels = gapped ? Gapped(picW, picH, 7) : Picture(picW, picH, 7);
    Surface bySdl = Noise(w, h, SDL_PIXELFORMAT_RGB888, 11);
    Surface ours = Noise(w, h, SDL_PIXELFORMAT_RGB888, 11);
    const std::vector<SDL_Vertex> quad = TurnedQuad(c.cx, c.cy, c.w, c.h, c.degrees, c.color);

    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl.get());
    EXPECT_TRUE(renderer);
    if (!renderer) return {};
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picW, picH);
    SDL_UpdateTexture(texture, nullptr, texels.data(), picW * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_RenderSetViewport(renderer, &c.viewport);
    SDL_RenderSetClipRect(renderer, &c.clip);
    SDL_RenderGeometry(renderer, texture, quad.data(), static_cast<int>(quad.size()), nullptr, 0);
    SDL_RenderFlush(renderer);

    const PixelRect viewport{c.viewport.x, c.viewport.y, c.viewport.w, c.viewport.h};
    const PixelRect clip =
        Intersect(viewport, {c.clip.x + c.viewport.x, c.clip.y + c.viewport.y, c.clip.w, c.clip.h});
    TexelSource source{texels.data(), picW, picH, picW * 4};
    ShownBlocks blocks;
    if (gapped) {
        blocks.Find(source);
        source.blocks = &blocks;
    }
    EXPECT_TRUE(BlitTurned(ours.get(), clip, c.viewport.x, c.viewport.y, source, quad.data(),
                           static_cast<int>(quad.size()), nullptr))
        << c.name;
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);

    Outcome outcome;
    Surface before = Noise(w, h, SDL_PIXELFORMAT_RGB888, 11);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto at = [&](const Surface& s) {
                return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                       y * s->pitch)[x] &
                       0xffffff;
            };
            outcome.drawn += at(bySdl) != at(before);
            if (at(bySdl) != at(ours) && outcome.differing++ < 5)
                ADD_FAILURE() << c.name << " at " << x << "," << y << ": SDL " << std::hex << at(bySdl)
                              << ", ours " << at(ours) << ", beneath " << at(before);
        }
    return outcome;
}

// Whatever SDL's own rasteriser draws for a turned picture, the turned blit draws to the pixel.
TEST_P(TurnedBlitTest, DrawsThePixelsOfSdlsRasteriser) {
    const Outcome outcome = Compare(GetParam(), kW, kH, 97, 83);
    EXPECT_EQ(outcome.differing, 0);
    EXPECT_GT(outcome.drawn, 100);
}

// Turned pictures of every size, angle and colour, from slivers that cross a large picture's width
// within a few pixels (many texels a pixel) to a glow nearly as large as the target, on a target
// large enough for long rows.
TEST(TurnedBlitSweep, DrawsThePixelsOfSdlsRasteriserAtAnySizeAndAngle) {
    constexpr int kSweepW = 1100, kSweepH = 700;
    std::mt19937 random(29);
    std::uniform_real_distribution<float> unit(0, 1);
    int drawn = 0;
    for (int i = 0; i < 120; ++i) {
        const bool sliver = i % 4 == 3;
        const float w = sliver ? 0.6f + unit(random) * 6 : 3 + unit(random) * unit(random) * 1000;
        const float h = sliver ? 300 + unit(random) * 900 : w * (0.5f + unit(random));
        const bool tinted = i % 3 == 1;
        const SDL_Color color = tinted ? SDL_Color{static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                                                   static_cast<Uint8>(random()), static_cast<Uint8>(random())}
                                       : SDL_Color{255, 255, 255, 255};
        const Case c{"Sweep", unit(random) * kSweepW,   unit(random) * kSweepH,  w, h, unit(random) * 360,
                     color,   {0, 0, kSweepW, kSweepH}, {0, 0, kSweepW, kSweepH}};

        const bool large = i % 2 == 0 || sliver;
        const Outcome outcome = Compare(c, kSweepW, kSweepH, large ? 300 : 97, large ? 260 : 83);
        ASSERT_EQ(outcome.differing, 0) << "quad " << i << ": " << w << " x " << h << " at " << c.cx << ","
                                        << c.cy << " turned " << c.degrees;
        drawn += outcome.drawn;
    }
    EXPECT_GT(drawn, 1000000);
}

// A picture with clear gaps, its texels far from any with alpha left unread: the pixels are SDL's
// still, turned, enlarged, shrunk to several texels a pixel, tinted, clipped, with rows that end
// inside a group of pixels and lone texels at the picture's edges.
TEST(TurnedBlitShownBlocks, DrawsThePixelsOfSdlsRasteriserOverClearGaps) {
    constexpr int kBigW = 640, kBigH = 480;
    const SDL_Rect whole{0, 0, kBigW, kBigH};
    const Case cases[] = {
        {"AsLarge", 320, 240, 300, 260, 0, {255, 255, 255, 255}, whole, whole},
        {"Turned", 321.4f, 239.7f, 300, 260, 37, {255, 255, 255, 255}, whole, whole},
        {"Steep", 300.2f, 250.9f, 300, 260, 97.5f, {255, 255, 255, 255}, whole, whole},
        {"Enlarged", 330, 230, 560, 470, 211, {255, 255, 255, 255}, whole, whole},
        {"Shrunk", 310.3f, 242.6f, 130, 111, 301, {255, 255, 255, 255}, whole, whole},
        {"ShrunkFar", 290.5f, 200.5f, 61, 53, 64, {255, 255, 255, 255}, whole, whole},
        {"Tinted", 320, 240, 290, 250, 142, {200, 120, 255, 140}, whole, whole},
        {"Clipped", 320, 240, 300, 260, 263, {255, 255, 255, 230}, whole, {211, 97, 133, 177}},
        {"OddWidth", 319.5f, 240.5f, 301, 17, 3, {255, 255, 255, 255}, whole, whole},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Compare(c, kBigW, kBigH, 300, 260, true);
        EXPECT_EQ(outcome.differing, 0) << c.name;
        EXPECT_GT(outcome.drawn, 100) << c.name;
    }
}

// The coin cases below drawn by the turned blit alone, with the loops for AVX2 or those for every
// processor.
Surface DrawnByUs(const Case& c, bool wide) {
    softblit::UseWideLoops(wide);
    std::vector<Uint8> texels = Picture(26, 26, 7);
    Surface ours = Noise(kW, kH, SDL_PIXELFORMAT_RGB888, 11);
    const std::vector<SDL_Vertex> quad = TurnedQuad(c.cx, c.cy, c.w, c.h, c.degrees, c.color);
    const PixelRect clip = Intersect({0, 0, kW, kH}, {c.clip.x, c.clip.y, c.clip.w, c.clip.h});
    EXPECT_TRUE(BlitTurned(ours.get(), clip, 0, 0, {texels.data(), 26, 26, 26 * 4}, quad.data(),
                           static_cast<int>(quad.size()), nullptr));
    softblit::UseWideLoops(true);
    return ours;
}

// A coin of 26 x 26 texels drawn at about 40 pixels, turned at every quarter and a little either
// side of it, plain, faded and tinted, cut by a region's edge and by the window's: rows of one to
// forty pixels, each ending anywhere within a step of eight. Turned a little, both builds of the
// loops draw SDL's rasteriser's pixels. Turned by 90 or 270 degrees exactly, SDL draws other pixels
// than the turned blit with either build, as it did before the loops for AVX2: there the two builds
// are compared with each other.
TEST(TurnedBlitSmall, DrawsThePixelsOfSdlsRasteriserForASmallPictureWithEitherLoop) {
    const SDL_Rect whole{0, 0, kW, kH};
    const SDL_Color plain{255, 255, 255, 255}, faded{255, 255, 255, 97}, tinted{230, 180, 40, 201};
    const bool hasWide = softblit::UseWideLoops(true);
    int drawn = 0, compared = 0;
    for (const float quarter : {0.0f, 90.0f, 180.0f, 270.0f})
        for (const float near : {0.0f, 0.4f, -1.5f, 6.0f})
            for (const SDL_Color color : {plain, faded, tinted}) {
                const float degrees = quarter + near;
                const Case cases[] = {
                    {"Open", 160.3f, 120.6f, 40, 38, degrees, color, whole, whole},
                    // A region's edge through the coin, the clip starting off a step of eight.
                    {"CutByRegion", 101.5f, 80.2f, 41, 40, degrees, color, whole, {93, 71, 13, 29}},
                    {"AtTheLeftEdge", 6.2f, 50.7f, 40, 40, degrees, color, whole, whole},
                    {"AtTheBottomRight", kW - 9.6f, kH - 7.3f, 39, 42, degrees, color, whole, whole},
                    {"Sliver", 200.5f, 60.5f, 40, 3, degrees, color, whole, whole},
                };
                for (const Case& c : cases) {
                    if (hasWide) {
                        const Surface plainLoops = DrawnByUs(c, false), wideLoops = DrawnByUs(c, true);
                        ASSERT_EQ(std::memcmp(plainLoops->pixels, wideLoops->pixels,
                                              static_cast<std::size_t>(plainLoops->pitch) * kH),
                                  0)
                            << c.name << " turned " << degrees;
                        ++compared;
                    }
                    if (near == 0 && (quarter == 90 || quarter == 270)) continue;
                    for (const bool wide : {false, true}) {
                        if (wide && !hasWide) continue;
                        softblit::UseWideLoops(wide);
                        const Outcome outcome = Compare(c, kW, kH, 26, 26);
                        softblit::UseWideLoops(true);
                        ASSERT_EQ(outcome.differing, 0)
                            << c.name << " turned " << degrees << (wide ? " (AVX2)" : " (every processor)");
                        drawn += outcome.drawn;
                    }
                }
            }
    EXPECT_GT(drawn, 50000);
    if (hasWide) {
        EXPECT_EQ(compared, 240);
    }
}

// A corner so far out that the edge sums would pass 32 bits is left to SDL, drawing nothing.
TEST(TurnedBlitFar, ACornerBeyondTheEdgeSumsReachIsHandedBack) {
    constexpr int kPicW = 8, kPicH = 8;
    std::vector<Uint8> texels = Picture(kPicW, kPicH, 3);
    Surface target = Noise(kW, kH, SDL_PIXELFORMAT_RGB888, 5);
    Surface before = Noise(kW, kH, SDL_PIXELFORMAT_RGB888, 5);
    const SDL_Color white{255, 255, 255, 255};
    const std::vector<SDL_Vertex> far{
        {{10, 10}, white, {0, 0}}, {{30000, 40}, white, {1, 0}}, {{20, 25000}, white, {0, 1}}};
    EXPECT_FALSE(BlitTurned(target.get(), {0, 0, kW, kH}, 0, 0, {texels.data(), kPicW, kPicH, kPicW * 4},
                            far.data(), 3, nullptr));
    EXPECT_EQ(std::memcmp(target->pixels, before->pixels, static_cast<std::size_t>(target->pitch) * kH), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedBlitTest,
    testing::Values(
        Case{"Slight", 160, 120, 97, 83, 7, {255, 255, 255, 255}, {0, 0, kW, kH}, {0, 0, kW, kH}},
        Case{"Steep", 150.3f, 117.8f, 180, 150, 63.5f, {255, 255, 255, 255}, {0, 0, kW, kH}, {0, 0, kW, kH}},
        Case{"Tinted", 170, 110, 120, 140, 200, {200, 120, 255, 140}, {0, 0, kW, kH}, {0, 0, kW, kH}},
        Case{"BeyondEdges", 40, 30, 300, 260, 33, {255, 255, 255, 255}, {0, 0, kW, kH}, {0, 0, kW, kH}},
        Case{"Shrunk", 200.6f, 90.2f, 41, 37, 301, {255, 255, 255, 200}, {0, 0, kW, kH}, {0, 0, kW, kH}},
        Case{
            "InAViewport", 100, 80, 150, 120, 17, {255, 255, 255, 255}, {30, 20, 250, 200}, {0, 0, 250, 200}},
        Case{"Clipped", 160, 120, 200, 170, 128, {255, 255, 255, 230}, {10, 0, 300, 240}, {40, 50, 120, 90}},
        Case{
            "SparkleSized", 160.7f, 120.2f, 17, 15, 41, {255, 240, 200, 180}, {0, 0, kW, kH}, {0, 0, kW, kH}},
        Case{"SparkleSteep",
             90.4f,
             60.9f,
             23,
             21,
             247.5f,
             {255, 255, 255, 255},
             {0, 0, kW, kH},
             {0, 0, kW, kH}}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace pk
