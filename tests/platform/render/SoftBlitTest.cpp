#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "FrameDifference.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftBlit.h"

namespace pk {
namespace {

constexpr int kWidth = 300, kHeight = 280;

// Pixels of every value in turn, the same from the same seed: each the next of one linear
// congruential sequence.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    std::vector<std::uint32_t> operator()(int width, int height) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        for (std::uint32_t& pixel : pixels) pixel = state_ = state_ * 1664525u + 1013904223u;
        return pixels;
    }

  private:
    std::uint32_t state_;
};

// A picture of every alpha (rows) over colours that change along the row, `shift` apart per channel.
BitmapPtr Sweep(int width, int height, int shift) {
    auto bitmap = std::make_shared<Bitmap>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = bitmap->Pixels() + y * bitmap->Pitch() + x * 4;
            p[0] = static_cast<std::uint8_t>(x * 7 + y * shift);
            p[1] = static_cast<std::uint8_t>(255 - x);
            p[2] = static_cast<std::uint8_t>(x * 3 + shift);
            p[3] = static_cast<std::uint8_t>(y * 255 / std::max(1, height - 1));
        }
    return bitmap;
}

// Opaque, every level along the row in red and blue, along the column in green.
BitmapPtr Ground() {
    auto bitmap = std::make_shared<Bitmap>(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = bitmap->Pixels() + y * bitmap->Pitch() + x * 4;
            p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y * 3);
            p[2] = static_cast<std::uint8_t>(255 - x), p[3] = 255;
        }
    return bitmap;
}

struct Quad {
    BitmapPtr bitmap;  // none: a fill
    float x0, y0, x1, y1;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    std::optional<PixelRect> clip;
};

void Add(DrawList& list, const Quad& q) {
    const int first = list.Open(q.bitmap, q.clip);
    list.AddVertex({q.x0, q.y0, q.r, q.g, q.b, q.a, q.u0, q.v0});
    list.AddVertex({q.x1, q.y0, q.r, q.g, q.b, q.a, q.u1, q.v0});
    list.AddVertex({q.x1, q.y1, q.r, q.g, q.b, q.a, q.u1, q.v1});
    list.AddVertex({q.x0, q.y1, q.r, q.g, q.b, q.a, q.u0, q.v1});
    list.AddTriangle(first, first + 1, first + 2);
    list.AddTriangle(first, first + 2, first + 3);
}

// Translucent fills over the ground, one at each alpha from 1 to 254 and in another colour each,
// the last ones reaching past the ground's every level.
std::vector<Quad> EveryAlphaFills() {
    std::vector<Quad> quads{{Ground(), 0, 0, kWidth, kHeight}};
    for (int a = 1; a < 255; ++a)
        quads.push_back({nullptr, static_cast<float>(a % 40), static_cast<float>(a % 23), kWidth, kHeight, 0,
                         0, 1, 1, static_cast<std::uint8_t>(a * 37), static_cast<std::uint8_t>(255 - a * 3),
                         static_cast<std::uint8_t>(a * 91), static_cast<std::uint8_t>(a)});
    return quads;
}

class SoftBlitTest : public testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        own = Renderer::CreateHidden(kWidth, kHeight, Renderer::Backend::Software);
        sdl = Renderer::CreateHidden(kWidth, kHeight, Renderer::Backend::Software);
        ASSERT_TRUE(own && sdl);
        sdl->SetOwnBlits(false);
    }
    std::shared_ptr<Bitmap> Frame(Renderer& renderer, const DrawList& list) {
        renderer.BeginFrame(Color::Grey(0.3f));
        renderer.Draw(list);
        auto frame = renderer.ReadPixels();
        renderer.Present();
        return frame;
    }

    std::unique_ptr<Renderer> own, sdl;
    const BitmapPtr ground = Ground();
    const BitmapPtr sweep = Sweep(256, 256, 0), odd = Sweep(37, 53, 91);
};

TEST_F(SoftBlitTest, BlitsTheVeryPixelsOfSdlsSoftwareRenderer) {
    const float w = kWidth, h = kHeight;
    struct Case {
        std::string what;
        std::vector<Quad> quads;
        bool ownPath = true;  // drawn by our loops rather than handed to SDL
    };
    const std::vector<Case> cases{
        {"opaque", {{ground, 0, 0, w, h}}},
        {"every alpha over every level", {{ground, 0, 0, w, h}, {sweep, 20, 10, 276, 266}}},
        {"colour modulated", {{ground, 0, 0, w, h}, {sweep, 20, 10, 276, 266, 0, 0, 1, 1, 200, 90, 31}}},
        {"alpha modulated", {{ground, 0, 0, w, h}, {sweep, 20, 10, 276, 266, 0, 0, 1, 1, 255, 255, 255, 77}}},
        {"both modulated, another sweep",
         {{ground, 0, 0, w, h}, {Sweep(256, 256, 57), 20, 10, 276, 266, 0, 0, 1, 1, 13, 240, 128, 200}}},
        {"clipped by its batch",
         {{ground, 0, 0, w, h},
          {sweep, 20, 10, 276, 266, 0, 0, 1, 1, 255, 255, 255, 255, PixelRect{33, 41, 101, 77}}}},
        {"part of the picture", {{ground, 0, 0, w, h}, {sweep, 40, 40, 168, 104, 0.25f, 0.5f, 0.75f, 0.75f}}},
        {"past the window's edges",
         {{ground, 0, 0, w, h}, {sweep, -30, 200, 226, 456}, {odd, 280, -20, 317, 33}}},
        {"one pixel and odd sizes",
         {{ground, 0, 0, w, h},
          {odd, 5, 5, 6, 6, 0.5f, 0.5f, 0.52f, 0.51f},
          {odd, 50, 60, 87, 113},
          {odd, 100, 100, 137, 101, 0, 0.6f, 1, 0.618f, 255, 128, 0, 190}}},
        {"stretched up", {{ground, 0, 0, w, h}, {odd, 10, 20, 211, 263, 0, 0, 1, 1, 255, 255, 255, 230}}},
        {"stretched down", {{ground, 0, 0, w, h}, {sweep, 15, 25, 112, 146, 0, 0, 1, 1, 90, 200, 255, 255}}},
        {"stretched past the edge", {{ground, 0, 0, w, h}, {odd, 200, 150, 371, 333}}},
        {"a stretched picture that its clip cuts",
         {{ground, 0, 0, w, h},
          {odd, 10, 20, 211, 263, 0, 0, 1, 1, 255, 255, 255, 255, PixelRect{50, 50, 90, 90}}},
         false},
        {"fills, opaque and translucent",
         {{ground, 0, 0, w, h},
          {nullptr, 10, 10, 90, 50, 0, 0, 1, 1, 200, 30, 90, 255},
          {nullptr, 30, 20, 290, 270, 0, 0, 1, 1, 20, 130, 250, 77},
          {nullptr, 100, 0, 160, 280, 0, 0, 1, 1, 255, 255, 255, 1},
          {nullptr, 5, 200, 295, 260, 0, 0, 1, 1, 0, 0, 0, 254}}},
        {"a fill at every alpha and many colours, each over the last", EveryAlphaFills(), true},
        {"a fill narrower than a pixel",
         {{ground, 0, 0, w, h}, {nullptr, 40.2f, 30, 40.4f, 90, 0, 0, 1, 1, 255, 0, 0, 128}}},
    };
    const bool hasWide = softblit::UseWideLoops(true);
    for (const bool wide : {true, false})
        for (const Case& c : cases) {
            if (wide && !hasWide) continue;
            softblit::UseWideLoops(wide);
            SCOPED_TRACE(c.what + (wide ? ", AVX2" : ", every processor"));
            DrawList list;
            list.Clear(kWidth, kHeight);
            for (const Quad& q : c.quads) Add(list, q);
            const auto got = Frame(*own, list);
            const int ownBlits = own->FrameStats().ownBlits;
            const auto want = Frame(*sdl, list);
            ASSERT_TRUE(got && want);
            EXPECT_EQ(test::FirstDifference(*got, *want), "");
            EXPECT_EQ(sdl->FrameStats().ownBlits, 0);
            EXPECT_EQ(ownBlits, static_cast<int>(c.quads.size()) - (c.ownPath ? 0 : 1));
        }
    softblit::UseWideLoops(true);
}

// A stretched blit drawn whole comes from a copy kept between frames, which follows whatever the
// frame draws: another picture, its pixels made anew, another part or size, another tint.
TEST_F(SoftBlitTest, DrawsStretchedBlitsFromKeptCopiesThatFollowTheFrame) {
    auto picture = std::const_pointer_cast<Bitmap>(Sweep(37, 53, 91));
    const BitmapPtr other = Sweep(37, 53, 13);
    struct Step {
        std::string what;
        Quad quad;
        std::function<void()> before = [] {};
    };
    const std::vector<Step> steps{
        {"stretched up", {picture, 10, 20, 211, 263, 0, 0, 1, 1, 255, 255, 255, 230}},
        {"the same again, from the copy", {picture, 10, 20, 211, 263, 0, 0, 1, 1, 255, 255, 255, 230}},
        {"another tint", {picture, 10, 20, 211, 263, 0, 0, 1, 1, 40, 200, 90, 120}},
        {"another size", {picture, 10, 20, 212, 261, 0, 0, 1, 1, 40, 200, 90, 120}},
        {"another part", {picture, 10, 20, 212, 261, 0.25f, 0, 1, 0.5f, 40, 200, 90, 120}},
        {"another picture at that size", {other, 10, 20, 212, 261, 0.25f, 0, 1, 0.5f, 40, 200, 90, 120}},
        {"the first size once more", {picture, 10, 20, 211, 263, 0, 0, 1, 1, 255, 255, 255, 230}},
        {"its pixels drawn anew for new textures",
         {picture, 10, 20, 211, 263, 0, 0, 1, 1, 255, 255, 255, 230},
         [&] {
             for (int i = 0; i < picture->Pitch() * picture->Height(); i += 4) picture->Pixels()[i] ^= 0x5a;
             own->ForgetTextures();
             sdl->ForgetTextures();
         }},
        {"stretched down past the edge", {picture, 250, 200, 275, 290}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.before();
        DrawList list;
        list.Clear(kWidth, kHeight);
        Add(list, {ground, 0, 0, kWidth, kHeight});
        Add(list, step.quad);
        const auto got = Frame(*own, list);
        const auto want = Frame(*sdl, list);
        ASSERT_TRUE(got && want);
        EXPECT_EQ(test::FirstDifference(*got, *want), "");
        EXPECT_EQ(own->FrameStats().ownBlits, 2);
        EXPECT_GT(own->StretchCount(), 0u);
    }
}

// A region that cuts a stretched picture draws it from a copy stretched to its size.
TEST_F(SoftBlitTest, RedrawsRegionsThroughStretchedCopiesAsSdlDoes) {
    DrawList list;
    list.Clear(kWidth, kHeight);
    Add(list, {ground, 0, 0, kWidth, kHeight});
    Add(list, {odd, 10, 20, 211, 263, 0, 0, 1, 1, 255, 255, 255, 200});
    Add(list, {sweep, 150, 100, 250, 150, 0, 0, 1, 1, 30, 255, 100, 255});
    for (Renderer* renderer : {own.get(), sdl.get()}) {
        renderer->SetRetained(true);
        Frame(*renderer, list);
    }
    const std::vector<PixelRect> regions{{40, 60, 50, 30}, {180, 110, 20, 70}};
    std::vector<std::shared_ptr<Bitmap>> frames;
    for (Renderer* renderer : {own.get(), sdl.get()}) {
        ASSERT_TRUE(renderer->Redraw(list, regions, Color::Grey(0.3f)));
        frames.push_back(renderer->ReadPixels());
        renderer->Present();
    }
    ASSERT_TRUE(frames[0] && frames[1]);
    EXPECT_EQ(test::FirstDifference(*frames[0], *frames[1]), "");
    EXPECT_EQ(test::FirstDifference(*frames[0], *Frame(*sdl, list)), "");
}

// A stretched picture too large for a kept copy of its own, cut by a region: stretched only where
// the region shows it, in every frame, with the pixels of the picture drawn whole.
TEST_F(SoftBlitTest, RedrawsOnlyThePartOfAStretchedPictureThatARegionCuts) {
    DrawList list;
    list.Clear(kWidth, kHeight);
    Add(list, {ground, 0, 0, kWidth, kHeight});
    Add(list, {odd, -150, -40, 583, 411, 0, 0, 1, 1, 255, 255, 255, 210});
    Add(list, {sweep, 150, 100, 250, 150, 0, 0, 1, 1, 30, 255, 100, 255});
    for (Renderer* renderer : {own.get(), sdl.get()}) {
        renderer->SetRetained(true);
        Frame(*renderer, list);
    }
    ASSERT_EQ(own->StretchCount(), 1u);  // the small one
    const std::vector<PixelRect> regions{{37, 61, 53, 29}, {180, 110, 20, 70}};
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(own->Redraw(list, regions, Color::Grey(0.3f)));
        const auto got = own->ReadPixels();
        own->Present();
        EXPECT_EQ(own->StretchCount(), 1u);
        EXPECT_EQ(own->FrameStats().stretches, 2);
        ASSERT_TRUE(got);
        EXPECT_EQ(test::FirstDifference(*got, *Frame(*sdl, list)), "");
    }

    // Within the window at a size not drawn before, cut by its clip as SDL would sample it from a
    // cut source: inside the regions the pixels are those of the picture drawn whole.
    DrawList resized;
    resized.Clear(kWidth, kHeight);
    Add(resized, {ground, 0, 0, kWidth, kHeight});
    Add(resized, {odd, -150, -40, 583, 411, 0, 0, 1, 1, 255, 255, 255, 210});
    Add(resized, {sweep, 151, 99, 253, 152, 0, 0, 1, 1, 30, 255, 100, 255});
    const std::vector<PixelRect> cuts{{160, 90, 40, 30}, {230, 140, 30, 20}};
    ASSERT_TRUE(own->Redraw(resized, cuts, Color::Grey(0.3f)));
    EXPECT_EQ(own->FrameStats().ownBlits, 6);
    const auto got = own->ReadPixels();
    own->Present();
    const auto whole = Frame(*sdl, resized);
    ASSERT_TRUE(got && whole);
    int differing = 0;
    for (const PixelRect& cut : cuts)
        for (int y = cut.y; y < cut.y + cut.height; ++y)
            differing += std::memcmp(got->Pixels() + y * got->Pitch() + cut.x * 4,
                                     whole->Pixels() + y * whole->Pitch() + cut.x * 4, cut.width * 4) != 0;
    EXPECT_EQ(differing, 0);
}

// A breathing picture redrawn in its region: a size not drawn before is stretched as it is drawn,
// and a copy is made only of a size that a later frame comes back to, which later frames draw.
TEST_F(SoftBlitTest, RedrawsABreathingPictureFromCopiesOnlyOfTheSizesItComesBackTo) {
    auto breathing = [&](int size) {
        DrawList list;
        list.Clear(kWidth, kHeight);
        Add(list, {ground, 0, 0, kWidth, kHeight});
        Add(list, {odd, 20, 30, 20.0f + size, 30.0f + size, 0, 0, 1, 1, 255, 255, 255, 220});
        return list;
    };
    for (Renderer* renderer : {own.get(), sdl.get()}) {
        renderer->SetRetained(true);
        Frame(*renderer, breathing(39));
    }
    ASSERT_EQ(own->StretchCount(), 1u);
    struct Step {
        int size;
        std::size_t copies;
        int stretches;
    };
    for (const Step step :
         {Step{40, 1, 1}, {41, 1, 1}, {42, 1, 1}, {41, 2, 1}, {40, 3, 1}, {41, 3, 0}, {39, 3, 0}}) {
        SCOPED_TRACE(step.size);
        const DrawList list = breathing(step.size);
        ASSERT_TRUE(own->Redraw(list, {{15, 25, 50, 50}}, Color::Grey(0.3f)));
        EXPECT_EQ(own->FrameStats().stretches, step.stretches);
        const auto got = own->ReadPixels();
        own->Present();
        EXPECT_EQ(own->StretchCount(), step.copies);
        ASSERT_TRUE(got);
        EXPECT_EQ(test::FirstDifference(*got, *Frame(*sdl, list)), "");
    }
}

// On content of 3840 x 2160 pixels a breath's copies are larger, and its share too: fourteen sizes,
// 5.3 MB of copies, more than the share of smaller content holds, are each made once and then
// redrawn from, each of those frames against SDL's drawn whole.
TEST_F(SoftBlitTest, RedrawsABreathOnLargeContentFromCopiesBeyondTheSmallerShare) {
    constexpr int kLargeWidth = 3840, kLargeHeight = 2160;
    auto ownLarge = Renderer::CreateHidden(kLargeWidth, kLargeHeight, Renderer::Backend::Software);
    auto sdlLarge = Renderer::CreateHidden(kLargeWidth, kLargeHeight, Renderer::Backend::Software);
    ASSERT_TRUE(ownLarge && sdlLarge);
    sdlLarge->SetOwnBlits(false);
    auto breathing = [&](int size) {
        DrawList list;
        list.Clear(kLargeWidth, kLargeHeight);
        Add(list, {nullptr, 0, 0, kLargeWidth, kLargeHeight, 0, 0, 1, 1, 40, 90, 60, 255});
        Add(list, {odd, 20, 30, 20.0f + size, 30.0f + size, 0, 0, 1, 1, 255, 255, 255, 220});
        return list;
    };
    for (Renderer* renderer : {ownLarge.get(), sdlLarge.get()}) {
        renderer->SetRetained(true);
        Frame(*renderer, breathing(299));
    }
    const PixelRect region{15, 25, 330, 330};
    auto redraw = [&](int size, bool compare) {
        const DrawList list = breathing(size);
        ASSERT_TRUE(ownLarge->Redraw(list, {region}, Color::Grey(0.3f)));
        const auto got = compare ? ownLarge->ReadPixels() : nullptr;
        ownLarge->Present();
        if (!compare) return;
        ASSERT_TRUE(got);
        EXPECT_EQ(test::FirstDifference(*got, *Frame(*sdlLarge, list)), "");
    };
    // A size drawn again in the next frame gets its copy.
    for (int size = 300; size < 314; ++size) {
        redraw(size, false);
        redraw(size, false);
    }
    EXPECT_GT(ownLarge->StretchBytes(), Renderer::kStretchBytes);
    EXPECT_LE(ownLarge->StretchBytes(), ownLarge->StretchShare());
    for (int size = 300; size < 314; ++size) {
        SCOPED_TRACE(size);
        redraw(size, true);
        EXPECT_EQ(ownLarge->FrameStats().stretches, 0);
    }
}

TEST_F(SoftBlitTest, RedrawsACutPictureAsDrawnWholeWhenItsCopyFindsNoRoomInTheShare) {
    // Thirteen pictures stretched over the window, 336 kB each, fill the copies' share before the
    // small picture that the regions cut comes: it gets no copy, and its part is stretched as
    // the whole picture draws it.
    std::vector<BitmapPtr> veils;
    for (int i = 0; i < 13; ++i) veils.push_back(Sweep(37, 53, i * 19));
    auto still = [&](int size) {
        DrawList list;
        list.Clear(kWidth, kHeight);
        Add(list, {ground, 0, 0, kWidth, kHeight});
        for (const BitmapPtr& veil : veils)
            Add(list, {veil, 0, 0, kWidth, kHeight, 0, 0, 1, 1, 255, 255, 255, 18});
        Add(list, {odd, 20, 30, 20.0f + size, 30.0f + size, 0, 0, 1, 1, 255, 255, 255, 220});
        return list;
    };
    for (Renderer* renderer : {own.get(), sdl.get()}) {
        renderer->SetRetained(true);
        Frame(*renderer, still(45));
    }
    const DrawList list = still(45);
    for (const PixelRect cut :
         {PixelRect{15, 25, 30, 30}, {15, 25, 30, 30}, {50, 60, 30, 20}, {30, 40, 8, 9}}) {
        SCOPED_TRACE(cut.x);
        ASSERT_TRUE(own->Redraw(list, {cut}, Color::Grey(0.3f)));
        const auto got = own->ReadPixels();
        own->Present();
        EXPECT_LE(own->StretchBytes(), Renderer::kStretchBytes);
        ASSERT_TRUE(got);
        EXPECT_EQ(test::FirstDifference(*got, *Frame(*sdl, list)), "");
    }
}

constexpr int kBlendSize = 256;

// Blends `picture` over `ground` (kBlendSize square) by the loops for AVX2 and by those for every
// processor, against SDL's own blitter: whole rows, then rows of 1 to 17 pixels beside them, which
// take each loop's rest of a row.
void ExpectBlendsAsSdlsBlitter(std::vector<std::uint32_t>& picture, const std::vector<std::uint32_t>& ground,
                               const std::string& what, softblit::Tint tint = {}) {
    constexpr int kSize = kBlendSize;
    std::vector<std::uint32_t> got(kSize * kSize), want(kSize * kSize);
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(picture.data(), kSize, kSize, 32, kSize * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to =
        SDL_CreateRGBSurfaceWithFormatFrom(want.data(), kSize, kSize, 32, kSize * 4, SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(from && to);
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(from, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(from, tint.a);
    const softblit::Pixels picturePixels{picture.data(), kSize * 4, kSize, kSize},
        pixels{got.data(), kSize * 4, kSize, kSize};
    const bool hasWide = softblit::UseWideLoops(true);
    for (const bool wide : {true, false}) {
        if (wide && !hasWide) continue;
        softblit::UseWideLoops(wide);
        want = ground;
        got = ground;
        SDL_Rect whole{0, 0, kSize, kSize - 40};
        SDL_BlitSurface(from, &whole, to, &whole);
        softblit::Blend(pixels, {0, 0, kSize, kSize - 40}, picturePixels, 0, 0, tint);
        for (int width = 1; width <= 17; ++width) {
            SDL_Rect part{width * 13 % 200, kSize - 40, width, 40};
            SDL_Rect at = part;
            SDL_BlitSurface(from, &part, to, &at);
            softblit::Blend(pixels, {part.x, part.y, width, 40}, picturePixels, part.x, part.y, tint);
        }
        for (int i = 0; i < kSize * kSize; ++i)
            ASSERT_EQ(got[i], want[i]) << what << (wide ? ", AVX2" : ", every processor") << ", pixel "
                                       << i % kSize << "," << i / kSize;
    }
    softblit::UseWideLoops(true);
    SDL_FreeSurface(to);
    SDL_FreeSurface(from);
}

// Every level of each channel of the window's, its fourth byte too, down the rows.
std::vector<std::uint32_t> EveryLevelGround() {
    std::vector<std::uint32_t> ground(kBlendSize * kBlendSize);
    for (int y = 0; y < kBlendSize; ++y)
        for (int x = 0; x < kBlendSize; ++x)
            ground[y * kBlendSize + x] =
                static_cast<std::uint32_t>((y ^ 0x35) << 24 | y << 16 | (y ^ 0xaa) << 8 | (255 - y));
    return ground;
}

// Every level of each channel of a picture, along the rows, with the alpha that `alpha` gives.
template <typename Alpha>
std::vector<std::uint32_t> EveryLevelPicture(Alpha alpha) {
    std::vector<std::uint32_t> picture(kBlendSize * kBlendSize);
    for (int y = 0; y < kBlendSize; ++y)
        for (int x = 0; x < kBlendSize; ++x)
            picture[y * kBlendSize + x] = static_cast<std::uint32_t>(x | (x ^ 0x55) << 8 | (255 - x) << 16) |
                                          static_cast<std::uint32_t>(alpha(x, y)) << 24;
    return picture;
}

// Every level of each channel of a picture over every level of the window's, at every alpha.
TEST(SoftBlend, BlendsEveryLevelOverEveryLevelAsSdlsBlitter) {
    const std::vector<std::uint32_t> ground = EveryLevelGround();
    for (int alpha = 0; alpha < 256; ++alpha) {
        std::vector<std::uint32_t> picture = EveryLevelPicture([alpha](int, int) { return alpha; });
        ExpectBlendsAsSdlsBlitter(picture, ground, "alpha " + std::to_string(alpha));
        if (testing::Test::HasFatalFailure()) return;
    }
}

// The same modulated by a colour, an alpha or both, as a faded label or a tinted picture is: each
// channel modulated, then scaled by the modulated alpha, with every build of the loops.
TEST(SoftBlend, BlendsEveryLevelModulatedOverEveryLevelAsSdlsBlitter) {
    const std::vector<std::uint32_t> ground = EveryLevelGround();
    const softblit::Tint tints[] = {{255, 255, 255, 1}, {255, 255, 255, 128}, {255, 255, 255, 254},
                                    {200, 90, 31, 255}, {0, 255, 1, 255},     {13, 240, 128, 200},
                                    {254, 1, 255, 77},  {255, 255, 254, 255}, {0, 0, 0, 0}};
    for (int alpha = 0; alpha < 256; alpha += 3) {
        std::vector<std::uint32_t> picture =
            EveryLevelPicture([alpha](int x, int y) { return (alpha + x + y) % 256; });
        for (const softblit::Tint tint : tints) {
            ExpectBlendsAsSdlsBlitter(picture, ground,
                                      "alpha " + std::to_string(alpha) + ", tint " + std::to_string(tint.r) +
                                          "," + std::to_string(tint.g) + "," + std::to_string(tint.b) + "," +
                                          std::to_string(tint.a),
                                      tint);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

// Runs of clear and of opaque pixels, of every length up to 17 and starting anywhere in a row,
// between pixels of other alphas (1 and 254 the nearest): a blend that takes a run as a skip or a
// copy must take the very pixels that blending them gives.
TEST(SoftBlend, TakesRunsOfClearAndOpaquePixelsAsBlendingThem) {
    const std::vector<std::uint32_t> ground = EveryLevelGround();
    constexpr int kCycle[] = {0, 255, 0, 128, 255, 1, 255, 254, 0};
    std::vector<std::uint32_t> picture = EveryLevelPicture([&kCycle](int x, int y) {
        const int run = 1 + y % 17, shift = y / 17;
        return kCycle[((x + shift) / run) % std::size(kCycle)];
    });
    ExpectBlendsAsSdlsBlitter(picture, ground, "runs");
}

// Layers drawn row by row give the pixels of the same blits drawn one after another, pass by
// pass: the pixels kept beneath, a picture of every alpha plain and tinted, and a veil at every
// alpha over them, in rows of odd widths, cut by the window's edges and by one another.
TEST(SoftLayers, DrawRowByRowThePixelsOfSeparatePasses) {
    constexpr int kWindowWidth = 131, kWindowHeight = 261;
    Noise noise(777);
    // Every alpha down its rows, noise in its colours.
    std::vector<std::uint32_t> picture = noise(37, 256), label = noise(101, 256);
    for (int y = 0; y < 256; ++y)
        for (const auto& [pixels, width] : {std::pair{&picture, 37}, {&label, 101}})
            for (int x = 0; x < width; ++x) {
                std::uint32_t& pixel = (*pixels)[static_cast<std::size_t>(y) * width + x];
                pixel = (pixel & 0xffffffu) | static_cast<std::uint32_t>((y + x * (width == 101)) % 256)
                                                  << 24;
            }
    std::vector<std::uint32_t> kept = noise(kWindowWidth, kWindowHeight);
    for (std::uint32_t& pixel : kept) pixel &= 0xffffffu;
    const softblit::Pixels keptPixels{kept.data(), kWindowWidth * 4, kWindowWidth, kWindowHeight},
        picturePixels{picture.data(), 37 * 4, 37, 256}, labelPixels{label.data(), 101 * 4, 101, 256};
    const softblit::Tint tint{250, 131, 7, 201};
    struct Blit {
        PixelRect target;
        const softblit::Pixels* picture;  // none: the veil
        int sourceX = 0, sourceY = 0;
        softblit::Tint tint{};
    };
    const std::vector<Blit> blits{
        {{0, 0, kWindowWidth, kWindowHeight}, &keptPixels},
        {{3, 2, 37, 256}, &picturePixels},
        {{-9, 5, 37, 256}, &picturePixels, 0, 0, tint},              // past the left edge
        {{100, -40, 37, 256}, &picturePixels},                       // past the top and right
        {{20, 7, 101, 256}, &labelPixels, 0, 0, tint},               // the tinted label
        {{51, 90, 1, 100}, &labelPixels, 44, 0},                     // a column of one pixel
        {{40, 30, 13, 255}, nullptr, 0, 0, {10, 220, 70, 255}},      // an opaque fill beneath the veil
        {{-5, -5, kWindowWidth + 10, kWindowHeight + 10}, nullptr},  // the veil over the window
        {{17, 33, 29, 61}, nullptr, 0, 0, {255, 0, 128, 77}},        // another above it, odd width
    };
    std::vector<std::uint32_t> separate(kept.size()), layered(kept.size());
    const softblit::Pixels separatePixels{separate.data(), kWindowWidth * 4, kWindowWidth, kWindowHeight},
        layeredPixels{layered.data(), kWindowWidth * 4, kWindowWidth, kWindowHeight};
    for (int alpha = 0; alpha < 256; ++alpha) {
        SCOPED_TRACE(alpha);
        const softblit::Tint veil{static_cast<std::uint8_t>(alpha * 37),
                                  static_cast<std::uint8_t>(255 - alpha),
                                  static_cast<std::uint8_t>(alpha * 91), static_cast<std::uint8_t>(alpha)};
        separate.assign(separate.size(), 0x5a5a5au);
        layered.assign(layered.size(), 0xa5a5a5u);
        softblit::Layers layers;
        for (const Blit& blit : blits) {
            if (!blit.picture) {
                const softblit::Tint colour = blit.tint == softblit::Tint{} ? veil : blit.tint;
                softblit::Fill(separatePixels, blit.target, colour);
                layers.Fill(layeredPixels, blit.target, colour);
            } else if (blit.picture == &keptPixels) {
                separate = kept;
                layers.Copy(layeredPixels, blit.target, keptPixels, 0, 0);
            } else {
                const int sourceY = (blit.sourceY + alpha) % 64;  // the picture's rows move with the veil
                softblit::Blend(separatePixels, blit.target, *blit.picture, blit.sourceX, sourceY, blit.tint);
                layers.Blend(layeredPixels, blit.target, *blit.picture, blit.sourceX, sourceY, blit.tint);
            }
        }
        layers.Draw(layeredPixels);
        EXPECT_TRUE(layers.Empty());
        for (int i = 0; i < static_cast<int>(kept.size()); ++i)
            ASSERT_EQ(layered[i], separate[i]) << "pixel " << i % kWindowWidth << "," << i / kWindowWidth;
    }
}

// Stretched blits among the layers, each row stretched as it is drawn, give the pixels of each
// stretched into a picture of its own and blended over the passes beneath: stretched up and down,
// tinted, parts of a stretch, cut by the window's edges, overlapping one another, the kept pixels
// beneath and a veil above them, a picture's rows read more than once where it is stretched up.
TEST(SoftLayers, DrawStretchesRowByRowAsStretchingThemApartDoes) {
    constexpr int kWindowWidth = 97, kWindowHeight = 83;
    Noise noise(4242);
    std::vector<std::uint32_t> kept = noise(kWindowWidth, kWindowHeight), picture(19 * 23);
    for (std::uint32_t& pixel : kept) pixel &= 0xffffffu;
    // Noise in its own pixels, with clear and opaque ones among the rest, as a button's cells have.
    auto paint = [&] {
        const std::vector<std::uint32_t> fresh = noise(19, 23);
        std::copy(fresh.begin(), fresh.end(), picture.begin());
        for (std::size_t i = 0; i < picture.size(); i += 5) picture[i] &= 0xffffffu;
        for (std::size_t i = 2; i < picture.size(); i += 7) picture[i] |= 0xff000000u;
    };
    paint();
    const softblit::Pixels keptPixels{kept.data(), kWindowWidth * 4, kWindowWidth, kWindowHeight},
        picturePixels{picture.data(), 19 * 4, 19, 23};
    struct Blit {
        PixelRect target;                                 // in the window
        PixelRect source;                                 // empty: a fill of `tint`
        int width = 0, height = 0, partX = 0, partY = 0;  // the stretch, and where the target lies in it
        softblit::Tint tint{};
    };
    const std::vector<Blit> blits{
        {{4, 3, 40, 50}, {0, 0, 19, 23}, 40, 50},                            // stretched up, whole
        {{30, 20, 11, 9}, {2, 3, 15, 17}, 11, 9, 0, 0, {200, 90, 31, 180}},  // down, tinted, over it
        {{-6, 40, 30, 30}, {0, 0, 19, 23}, 60, 45, 10, 5},                   // a part, past the left edge
        {{70, -8, 40, 20}, {5, 0, 14, 23}, 80, 31, 33, 0},                   // past the top and right
        {{60, 12, 20, 6}, {3, 10, 12, 1}, 20, 6},  // one source row down a band, each frame's rows alike
        {{50, 50, 1, 30}, {0, 0, 19, 23}, 7, 90, 3, 40},                          // a column of one pixel
        {{20, 30, 60, 10}, {}, 0, 0, 0, 0, {10, 220, 70, 120}},                   // a fill between them
        {{45, 35, 52, 48}, {0, 0, 19, 23}, 52, 48, 0, 0, {255, 255, 255, 77}},    // faded, to the corner
        {{0, 0, kWindowWidth, kWindowHeight}, {}, 0, 0, 0, 0, {5, 10, 20, 153}},  // the veil
    };
    std::vector<std::uint32_t> separate = kept, layered(kept.size(), 0xa5a5a5u), scratch;
    const softblit::Pixels separatePixels{separate.data(), kWindowWidth * 4, kWindowWidth, kWindowHeight},
        layeredPixels{layered.data(), kWindowWidth * 4, kWindowWidth, kWindowHeight};
    const bool hasWide = softblit::UseWideLoops(true);
    for (const bool wide : {true, false}) {
        if (wide && !hasWide) continue;
        SCOPED_TRACE(wide ? "AVX2" : "every processor");
        softblit::UseWideLoops(wide);
        // The same layers draw the next frame over a picture painted anew, as a renderer's do.
        softblit::Layers layers;
        for (int frame = 0; frame < 2; ++frame) {
            SCOPED_TRACE(frame);
            if (frame > 0) paint();
            separate = kept;
            layers.Copy(layeredPixels, {0, 0, kWindowWidth, kWindowHeight}, keptPixels, 0, 0);
            for (const Blit& blit : blits) {
                if (blit.source.Empty()) {
                    softblit::Fill(separatePixels, blit.target, blit.tint);
                    layers.Fill(layeredPixels, blit.target, blit.tint);
                    continue;
                }
                scratch.assign(static_cast<std::size_t>(blit.target.width) * blit.target.height, 0);
                softblit::Stretch(
                    picturePixels, blit.source, blit.width, blit.height,
                    {blit.partX, blit.partY, blit.target.width, blit.target.height},
                    {scratch.data(), blit.target.width * 4, blit.target.width, blit.target.height});
                softblit::Blend(
                    separatePixels, blit.target,
                    {scratch.data(), blit.target.width * 4, blit.target.width, blit.target.height}, 0, 0,
                    blit.tint);
                layers.Stretch(layeredPixels, blit.target, picturePixels, blit.source, blit.width,
                               blit.height, blit.partX, blit.partY, blit.tint);
            }
            layers.Draw(layeredPixels);
            EXPECT_TRUE(layers.Empty());
            for (int i = 0; i < static_cast<int>(kept.size()); ++i)
                ASSERT_EQ(layered[i], separate[i]) << "pixel " << i % kWindowWidth << "," << i / kWindowWidth;
        }
    }
    softblit::UseWideLoops(true);
}

// Our stretch against SDL's own linear stretch, pixel for pixel, with either build of its loops:
// every width and height from one to twice the source and some far smaller and larger, parts of a
// picture at its edges, and parts of the stretched picture, each of which must be those pixels of
// the whole stretch.
TEST(SoftStretch, GivesTheVeryPixelsOfSdlsLinearStretch) {
    constexpr int kPicture = 23;
    std::vector<std::uint32_t> noise = Noise(12345)(kPicture, kPicture);
    const softblit::Pixels picture{noise.data(), kPicture * 4, kPicture, kPicture};
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(noise.data(), kPicture, kPicture, 32, kPicture * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(from);
    const std::vector<PixelRect> sources{{0, 0, 23, 23}, {0, 0, 1, 1},  {22, 3, 1, 17}, {5, 22, 13, 1},
                                         {2, 3, 2, 2},   {7, 1, 16, 9}, {0, 11, 9, 12}};
    std::vector<int> sizes;
    for (int size = 1; size <= 46; ++size) sizes.push_back(size);
    for (const int size : {61, 97, 128, 255, 333}) sizes.push_back(size);
    std::vector<std::uint32_t> want, got;
    int compared = 0;
    auto compare = [&](const PixelRect& source, int width, int height) {
        want.assign(static_cast<std::size_t>(width) * height, 0);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(want.data(), width, height, 32, width * 4,
                                                             SDL_PIXELFORMAT_RGBA32);
        const SDL_Rect cut{source.x, source.y, source.width, source.height};
        ASSERT_EQ(SDL_SoftStretchLinear(from, &cut, to, nullptr), 0) << SDL_GetError();
        SDL_FreeSurface(to);
        const PixelRect parts[] = {{0, 0, width, height},
                                   {width / 3, height / 2, width - width / 3, (height + 1) / 2 - height % 2},
                                   {width - 1, 0, 1, height},
                                   {0, height - 1, width, 1}};
        for (const PixelRect& part : parts) {
            if (part.Empty()) continue;
            got.assign(static_cast<std::size_t>(part.width) * part.height, 0x5a5a5a5au);
            softblit::Stretch(picture, source, width, height, part,
                              {got.data(), part.width * 4, part.width, part.height});
            for (int y = 0; y < part.height; ++y)
                for (int x = 0; x < part.width; ++x)
                    ASSERT_EQ(got[y * part.width + x], want[(part.y + y) * width + part.x + x])
                        << "source " << source.x << "," << source.y << " " << source.width << "x"
                        << source.height << " to " << width << "x" << height << ", part at " << part.x << ","
                        << part.y << ", pixel " << part.x + x << "," << part.y + y;
        }
        ++compared;
    };
    const bool hasWide = softblit::UseWideLoops(true);
    for (const bool wide : {true, false}) {
        if (wide && !hasWide) continue;
        softblit::UseWideLoops(wide);
        SCOPED_TRACE(wide ? "AVX2" : "every processor");
        compared = 0;
        for (const PixelRect& source : sources)
            for (const int width : sizes)
                for (const int height : {1, 2, 3, 7, 22, 23, 24, 45, 64, 200}) {
                    compare(source, width, height);
                    compare(source, height, width);
                    if (HasFatalFailure()) {
                        softblit::UseWideLoops(true);
                        return SDL_FreeSurface(from);
                    }
                }
        EXPECT_GT(compared, 7000);
    }
    softblit::UseWideLoops(true);
    SDL_FreeSurface(from);
}

}  // namespace
}  // namespace pk
