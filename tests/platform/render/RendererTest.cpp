#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <optional>
#include <vector>

#include "TestArt.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

constexpr int kWidth = 200, kHeight = 100;

struct Rgb {
    int r, g, b;
};

// y counts up from the bottom, as in the scene.
Rgb At(const Bitmap& frame, int x, int yUp) {
    const std::uint8_t* p = frame.Pixels() + (frame.Height() - 1 - yUp) * frame.Pitch() + x * 4;
    return {p[0], p[1], p[2]};
}

MeshBuilder Quad(Rect rect, Color color, BitmapPtr bitmap = nullptr, Rect uv = {0, 0, 1, 1}) {
    MeshBuilder mesh;
    mesh.AddGridQuad(rect, uv, color, 1, 1);
    mesh.bitmap = std::move(bitmap);
    return mesh;
}

// Two translucent rays, a glow to turn.
Sprite Rays() {
    return Sprite::FromSvgText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><path d="M5,5L0,0H10ZM5,5L10,10H0Z" fill="#fd8" fill-opacity="0.6"/></svg>)",
        "test/rays");
}

// Four rays from the middle to the middle of each side, fading out: the corners show nothing.
Sprite RaysInACircle() {
    return Sprite::FromSvgText(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><defs><radialGradient id="f" cx="10" cy="10" r="10" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#fe9" stop-opacity="0.9"/><stop offset="1" stop-color="#e0b040" stop-opacity="0"/></radialGradient></defs><path d="M10,10L20,8V12ZM10,10L0,8V12ZM10,10L8,0H12ZM10,10L8,20H12Z" fill="url(#f)"/><circle cx="10" cy="10" r="4" fill="url(#f)"/></svg>)svg",
        "test/rays-in-a-circle");
}

#define EXPECT_RGB(frame, x, y, R, G, B, tolerance)                     \
    do {                                                                \
        const Rgb got = At(frame, x, y);                                \
        EXPECT_NEAR(got.r, R, tolerance) << "at " << (x) << "," << (y); \
        EXPECT_NEAR(got.g, G, tolerance) << "at " << (x) << "," << (y); \
        EXPECT_NEAR(got.b, B, tolerance) << "at " << (x) << "," << (y); \
    } while (false)

class RendererTest : public testing::TestWithParam<Renderer::Backend> {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        renderer = Renderer::CreateHidden(kWidth, kHeight, GetParam());
        ASSERT_TRUE(renderer);
        builder.Begin(list, kWidth, kHeight);
    }
    void Add(const MeshBuilder& mesh, MeshDraw draw = {}) {
        draw.mesh = &mesh;
        builder.Add(draw, Projection::Overlay({kWidth, kHeight}));
    }
    std::shared_ptr<Bitmap> DrawFrame() {
        renderer->BeginFrame(Color::Black());
        renderer->Draw(list);
        auto frame = renderer->ReadPixels();
        renderer->Present();
        return frame;
    }

    // The bytes of `frame` unlike the list drawn whole by a renderer that never drew before; -1 when
    // it cannot draw.
    int DifferingFromAfresh(const Bitmap& frame, int width = kWidth, int height = kHeight) {
        auto fresh = Renderer::CreateHidden(width, height, GetParam());
        if (!fresh) return -1;
        fresh->BeginFrame(Color::Black());
        fresh->Draw(list);
        const auto afresh = fresh->ReadPixels();
        if (!afresh) return -1;
        int differing = 0;
        for (int i = 0; i < width * height * 4; ++i) differing += frame.Pixels()[i] != afresh->Pixels()[i];
        return differing;
    }

    // A renderer of its own that keeps the window's pixels between frames.
    std::unique_ptr<Renderer> RetainedRenderer(int width, int height) {
        auto retained = Renderer::CreateHidden(width, height, GetParam());
        if (retained) retained->SetRetained(true);
        return retained;
    }

    // The list drawn as the next frame of `kept`, over its turned picture where it may be: the bytes
    // unlike the frame drawn afresh. `over`: whether it was drawn over the turned picture.
    int UnlikeAfreshOverTurned(Renderer& kept, bool& over, int width, int height) {
        over = kept.RedrawOverTurned(list, Color::Black());
        if (!over) {
            kept.BeginFrame(Color::Black());
            kept.Draw(list);
        }
        const auto shown = kept.ReadPixels();
        kept.Present();
        return shown ? DifferingFromAfresh(*shown, width, height) : -1;
    }

    // Four frames of a glow turning beneath `above`, each drawn whole and compared with one drawn
    // afresh: the pictures stretched in each.
    std::vector<int> StretchesOverATurningGlow(const std::vector<MeshBuilder>& above) {
        const Sprite rays = Rays();
        const BitmapPtr raster = rays.RasterFor(160, 160);
        const MeshBuilder glow = Quad({-80, -80, 160, 160}, Color::White(), raster, rays.ContentUv(*raster));
        const MeshBuilder wall = Quad({0, 0, 200, 100}, {0.2f, 0.3f, 0.4f, 1});
        std::vector<int> stretched;
        for (const float degrees : {10.0f, 12.0f, 14.0f, 16.0f}) {
            SCOPED_TRACE(degrees);
            builder.Begin(list, kWidth, kHeight);
            Add(wall);
            Add(glow, {.localToWorld = glm::rotate(glm::translate(Mat4(1), Vec3(100, 50, 0)),
                                                   glm::radians(degrees), Vec3(0, 0, 1))});
            for (const MeshBuilder& picture : above) Add(picture);
            const auto kept = DrawFrame();
            stretched.push_back(renderer->FrameStats().stretches);
            EXPECT_LE(renderer->StretchBytes(), Renderer::kStretchBytes);
            EXPECT_TRUE(kept && DifferingFromAfresh(*kept) == 0);
        }
        return stretched;
    }

    std::unique_ptr<Renderer> renderer;
    DrawList list;
    DrawListBuilder builder;
};

TEST_P(RendererTest, DrawsQuadsCullsBackFacesAndHonoursClips) {
    EXPECT_EQ(renderer->IsSoftware(), GetParam() == Renderer::Backend::Software);
    const MeshBuilder red = Quad({10, 10, 50, 50}, {1, 0, 0, 1});
    Add(red);
    // Turned about its vertical axis so that its back faces the viewer.
    const MeshBuilder green = Quad({-25, 10, 50, 50}, {0, 1, 0, 1});
    Add(green, {.localToWorld = glm::rotate(glm::translate(Mat4(1), Vec3(125, 0, 0)), kPi, Vec3(0, 1, 0)),
                .cullBackFace = true});
    const MeshBuilder blue = Quad({160, 10, 40, 50}, {0, 0, 1, 1});
    Add(blue, {.clip = Rect{150, 0, 30, 100}});

    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->Width(), kWidth);
    ASSERT_EQ(frame->Height(), kHeight);
    EXPECT_RGB(*frame, 35, 35, 255, 0, 0, 0);
    EXPECT_RGB(*frame, 12, 58, 255, 0, 0, 0);
    EXPECT_RGB(*frame, 35, 70, 0, 0, 0, 0);   // above it
    EXPECT_RGB(*frame, 125, 35, 0, 0, 0, 0);  // the culled back face
    EXPECT_RGB(*frame, 170, 35, 0, 0, 255, 0);
    EXPECT_RGB(*frame, 190, 35, 0, 0, 0, 0);  // clipped away
}

TEST_P(RendererTest, BlendsCairoPicturesWithStraightAlpha) {
    // Cairo hands over 50 % white as (128, 128, 128, 128); blended as straight alpha unconverted it
    // would come out at a quarter.
    const Sprite veil = Sprite::FromSvgText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#fff" fill-opacity="0.5"/></svg>)",
        "test/veil");
    const BitmapPtr raster = veil.RasterFor(40, 40);
    const MeshBuilder mesh = Quad({20, 20, 60, 60}, Color::White(), raster, veil.ContentUv(*raster));
    Add(mesh);
    const MeshBuilder tinted = Quad({120, 20, 60, 60}, {1, 0, 0, 0.5f}, raster, veil.ContentUv(*raster));
    Add(tinted);
    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    EXPECT_RGB(*frame, 50, 50, 128, 128, 128, 2);
    EXPECT_RGB(*frame, 150, 50, 64, 0, 0, 2);  // vertex colour and alpha multiply the texture
}

TEST_P(RendererTest, DrawsALargeTurnedPictureWhole) {
    // A wheel's glow: a large picture, turned, its corners beyond the edges of the window.
    constexpr int kW = 1920, kH = 1080;
    auto wide = Renderer::CreateHidden(kW, kH, GetParam());
    ASSERT_TRUE(wide);
    const Sprite plate = Sprite::FromSvgText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#2080ff"/></svg>)",
        "test/plate");
    const BitmapPtr raster = plate.RasterFor(1410, 1410);
    const MeshBuilder glow = Quad({-705, -705, 1410, 1410}, Color::White(), raster, plate.ContentUv(*raster));
    for (const float degrees : {15.0f, 45.0f, 100.0f}) {
        SCOPED_TRACE(degrees);
        builder.Begin(list, kW, kH);
        builder.Add({.mesh = &glow,
                     .localToWorld = glm::rotate(glm::translate(Mat4(1), Vec3(600, 516, 0)),
                                                 glm::radians(degrees), Vec3(0, 0, 1))},
                    Projection::Overlay({kW, kH}));
        wide->BeginFrame(Color::Black());
        wide->Draw(list);
        const auto frame = wide->ReadPixels();
        wide->Present();
        ASSERT_TRUE(frame);
        EXPECT_RGB(*frame, 600, 516, 32, 128, 255, 3);
        EXPECT_RGB(*frame, 2, 516, 32, 128, 255, 3);
        EXPECT_RGB(*frame, 600, 2, 32, 128, 255, 3);
        EXPECT_RGB(*frame, 1900, 1060, 0, 0, 0, 0);
    }
}

TEST_P(RendererTest, DrawsAPictureTurnedAQuarterTurnedRatherThanFlipped) {
    // A wheel's sectors at a quarter turn: their corners then lie on an axis-aligned rectangle,
    // though the picture runs across it.
    const Sprite halves = Sprite::FromSvgText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="10" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#00f"/></svg>)",
        "test/halves");
    const BitmapPtr raster = halves.RasterFor(40, 20);
    const MeshBuilder mesh = Quad({-40, -20, 80, 40}, Color::White(), raster, halves.ContentUv(*raster));
    for (const float degrees : {90.0f, 270.0f}) {
        SCOPED_TRACE(degrees);
        builder.Begin(list, kWidth, kHeight);
        Add(mesh, {.localToWorld = glm::rotate(glm::translate(Mat4(1), Vec3(100, 50, 0)),
                                               glm::radians(degrees), Vec3(0, 0, 1))});
        const auto frame = DrawFrame();
        ASSERT_TRUE(frame);
        // Its left half, red, turns to below the centre at a quarter turn, above at three.
        const int red = degrees == 90 ? 25 : 75, blue = degrees == 90 ? 75 : 25;
        for (const int x : {88, 100, 112}) {
            EXPECT_RGB(*frame, x, red, 255, 0, 0, 3);
            EXPECT_RGB(*frame, x, blue, 0, 0, 255, 3);
        }
    }
}

TEST_P(RendererTest, DrawsOverATurnedPictureAsWhenDrawnAfresh) {
    // A glow turning over a still screen: each frame drawn whole by one renderer, which keeps what
    // lies beneath the glow, must equal the frame drawn by a renderer that never drew before,
    // while a tile beneath the glow moves, changes colour, goes and comes back.
    const Sprite rays = Sprite::FromSvgText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><path d="M5,5L0,0H10ZM5,5L10,10H0Z" fill="#fd8" fill-opacity="0.6"/></svg>)",
        "test/rays");
    const BitmapPtr raster = rays.RasterFor(160, 160);
    const MeshBuilder wall = Quad({0, 0, 200, 100}, {0.2f, 0.3f, 0.4f, 1});
    const MeshBuilder glow = Quad({-80, -80, 160, 160}, Color::White(), raster, rays.ContentUv(*raster));
    const MeshBuilder top = Quad({150, 60, 30, 30}, {0, 0, 1, 1});
    struct Step {
        float degrees;
        float tileX;  // below 0: no tile
        Color tile;
    };
    const Step steps[] = {{10, 20, {1, 0, 0, 1}},    {14, 20, {1, 0, 0, 1}},    {18, 40, {1, 0, 0, 1}},
                          {22, 40, {0, 1, 0, 0.5f}}, {26, 40, {0, 1, 0, 0.5f}}, {30, -1, {}},
                          {34, 60, {1, 0, 0, 1}},    {34, 60, {1, 0, 0, 1}}};
    auto build = [&](const Step& step, const MeshBuilder& tile) {
        builder.Begin(list, kWidth, kHeight);
        Add(wall);
        if (step.tileX >= 0) Add(tile);
        Add(glow, {.localToWorld = glm::rotate(glm::translate(Mat4(1), Vec3(100, 50, 0)),
                                               glm::radians(step.degrees), Vec3(0, 0, 1))});
        Add(top);
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.degrees);
        const MeshBuilder tile = Quad({step.tileX, 30, 30, 40}, step.tile);
        build(step, tile);
        const auto kept = DrawFrame();
        ASSERT_TRUE(kept);
        EXPECT_EQ(DifferingFromAfresh(*kept), 0);
    }
}

TEST_P(RendererTest, DrawsStretchedPicturesAboveATurnedPictureFromCopiesKeptAtTheirSize) {
    // A wheel over its turning glow: the stretched pictures above the glow are drawn in every
    // frame. Each frame must equal the frame drawn afresh, while the picture changes size and
    // place; one that its own clip cuts is stretched as SDL stretches it, from a cut source.
    const Sprite rays = Sprite::FromSvgText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><path d="M5,5L0,0H10ZM5,5L10,10H0Z" fill="#fd8" fill-opacity="0.6"/></svg>)",
        "test/rays");
    const BitmapPtr raster = rays.RasterFor(160, 160);
    auto face = std::make_shared<Bitmap>(12, 12);
    for (int i = 0; i < 12 * 12; ++i) {
        std::uint8_t* p = face->Pixels() + i * 4;
        p[0] = static_cast<std::uint8_t>(i * 37), p[1] = static_cast<std::uint8_t>(i * 11),
        p[2] = static_cast<std::uint8_t>(255 - i), p[3] = i % 5 == 0 ? 120 : 255;
    }
    const MeshBuilder wall = Quad({0, 0, 200, 100}, {0.2f, 0.3f, 0.4f, 1});
    const MeshBuilder glow = Quad({-80, -80, 160, 160}, Color::White(), raster, rays.ContentUv(*raster));
    const MeshBuilder cut = Quad({150, 10, 40, 60}, Color::White(), face);
    struct Step {
        float degrees;
        Rect wheel;
        int stretches;  // on the software renderer
    };
    // The first frame keeps the pixels beneath and makes the wheel's copy, which the next reuse;
    // the picture that its clip cuts is stretched at each blit.
    const Step steps[] = {{10, {60, 20, 50, 50}, 2}, {12, {60, 20, 50, 50}, 1}, {14, {60, 20, 50, 50}, 1},
                          {16, {60, 20, 70, 64}, 2}, {18, {60, 20, 70, 64}, 1}, {20, {30, 10, 70, 64}, 1},
                          {22, {30, 10, 70, 64}, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.degrees);
        const MeshBuilder wheel = Quad(step.wheel, Color::White(), face);
        builder.Begin(list, kWidth, kHeight);
        Add(wall);
        Add(glow, {.localToWorld = glm::rotate(glm::translate(Mat4(1), Vec3(100, 50, 0)),
                                               glm::radians(step.degrees), Vec3(0, 0, 1))});
        Add(wheel);
        Add(cut, {.clip = Rect{150, 20, 40, 30}});
        const auto kept = DrawFrame();
        if (GetParam() == Renderer::Backend::Software) {
            EXPECT_EQ(renderer->FrameStats().stretches, step.stretches);
        }
        ASSERT_TRUE(kept);
        EXPECT_EQ(DifferingFromAfresh(*kept), 0);
    }
}

// Pictures of 8 x 8 pixels, each its own, stretched over the whole content: copies of 80 kB.
std::vector<MeshBuilder> PicturesOverAll(int count, int seed, std::uint8_t alpha) {
    std::vector<MeshBuilder> pictures;
    for (int i = 0; i < count; ++i) {
        auto picture = std::make_shared<Bitmap>(8, 8);
        for (int p = 0; p < 64; ++p) {
            std::uint8_t* px = picture->Pixels() + p * 4;
            px[0] = static_cast<std::uint8_t>(i * 3 + p + seed), px[1] = static_cast<std::uint8_t>(p * 4),
            px[2] = static_cast<std::uint8_t>(255 - i), px[3] = p % 3 == 0 ? 0 : alpha;
        }
        pictures.push_back(Quad({0, 0, 200, 100}, Color::White(), picture));
    }
    return pictures;
}

TEST_P(RendererTest, KeepsTwiceTheCopiesOfABreathOnContentTwiceAsLarge) {
    // A breathing picture's sizes on content of 1920 x 1080 pixels, then twice as large each way
    // on 3840 x 2160: its copies are four times the bytes there, and the share holds twice those
    // bytes, half as many of them.
    if (GetParam() != Renderer::Backend::Software) GTEST_SKIP() << "only the software renderer keeps them";
    auto picture = std::make_shared<Bitmap>(16, 16);
    for (int p = 0; p < 256; ++p) {
        std::uint8_t* px = picture->Pixels() + p * 4;
        px[0] = static_cast<std::uint8_t>(p), px[1] = static_cast<std::uint8_t>(p * 7), px[2] = 90,
        px[3] = 200;
    }
    std::vector<std::size_t> kept, bytes;
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const int width = 1920 * scale, height = 1080 * scale;
        renderer = Renderer::CreateHidden(width, height, GetParam());
        ASSERT_TRUE(renderer);
        std::shared_ptr<Bitmap> frame;
        // 100 sizes of 160 to 240 kB at 1920 x 1080, five times what the share holds.
        for (int round = 0; round < 2; ++round)
            for (int size = 200; size < 300; ++size) {
                builder.Begin(list, width, height);
                const auto s = static_cast<float>(scale);
                const MeshBuilder quad =
                    Quad({100 * s, 100 * s, static_cast<float>(size) * s, 200 * s}, Color::White(), picture);
                Add(quad);
                renderer->BeginFrame(Color::Black());
                renderer->Draw(list);
                if (round == 1 && size == 299) frame = renderer->ReadPixels();
                renderer->Present();
                EXPECT_LE(renderer->StretchBytes(), renderer->StretchShare());
            }
        kept.push_back(renderer->StretchCount());
        bytes.push_back(renderer->StretchBytes());
        ASSERT_TRUE(frame);
        EXPECT_EQ(DifferingFromAfresh(*frame, width, height), 0);
    }
    EXPECT_GT(kept[0], 10u);
    EXPECT_GT(bytes[0], Renderer::kStretchBytes * 9 / 10);
    EXPECT_GT(bytes[1], bytes[0] * 18 / 10);
    EXPECT_NEAR(static_cast<double>(kept[1]), kept[0] / 2.0, 1.0);
}

TEST_P(RendererTest, KeepsTheCopiesAboveATurnedPictureWithinTheirShare) {
    // Above a turning glow every stretched picture is drawn in every frame, so none of their copies
    // is ever the least recently drawn: more of them than the share holds must not all be kept.
    if (GetParam() != Renderer::Backend::Software) GTEST_SKIP() << "only the software renderer keeps them";
    // Together 6.4 MB.
    const std::vector<int> stretched = StretchesOverATurningGlow(PicturesOverAll(80, 0, 6));
    // The copies that fit are made once and drawn from; the rest are stretched at each blit.
    const int kept = static_cast<int>(Renderer::kStretchBytes / (200 * 100 * 4));
    EXPECT_EQ(renderer->StretchCount(), static_cast<std::size_t>(kept));
    EXPECT_EQ(stretched.back(), 80 - kept);
}

TEST_P(RendererTest, GivesTheCopiesAboveATurnedPictureThePlaceOfThoseNoLongerDrawn) {
    // A screen's stretched pictures fill the share, then a glow turns under three others: from
    // the second frame over the glow on, the copies that the screen no longer draws make room for
    // them, rather than each being stretched at every blit until the screen's copies go idle.
    if (GetParam() != Renderer::Backend::Software) GTEST_SKIP() << "only the software renderer keeps them";
    const MeshBuilder wall = Quad({0, 0, 200, 100}, {0.2f, 0.3f, 0.4f, 1});
    const std::vector<MeshBuilder> screen = PicturesOverAll(60, 0, 20);
    builder.Begin(list, kWidth, kHeight);
    Add(wall);
    for (const MeshBuilder& picture : screen) Add(picture);
    ASSERT_TRUE(DrawFrame());
    ASSERT_GT(renderer->StretchBytes() + 3 * 200 * 100 * 4, Renderer::kStretchBytes);
    // Made once, in the second frame, then drawn from.
    EXPECT_EQ(StretchesOverATurningGlow(PicturesOverAll(3, 100, 20)), (std::vector<int>{3, 3, 0, 0}));
    // The screen again: its pictures find no copy of those given up, though each batch last drew one.
    builder.Begin(list, kWidth, kHeight);
    Add(wall);
    for (const MeshBuilder& picture : screen) Add(picture);
    const auto again = DrawFrame();
    ASSERT_TRUE(again);
    EXPECT_EQ(DifferingFromAfresh(*again), 0);
    EXPECT_GT(renderer->FrameStats().stretches, 0);
}

// Copies given up to make room above a turned picture, and copies made again in their place, all
// leave once no frame draws them: none is kept by the queue of idle copies, none dropped early.
// No frame is read back, since that would free a bitmap and every copy would be looked at again.
TEST_P(RendererTest, CopiesGivenUpAboveATurnedPictureAndMadeAgainGoOnceIdle) {
    if (GetParam() != Renderer::Backend::Software) GTEST_SKIP() << "only the software renderer keeps them";
    auto draw = [&] {
        renderer->BeginFrame(Color::Black());
        renderer->Draw(list);
        renderer->Present();
    };
    const MeshBuilder wall = Quad({0, 0, 200, 100}, {0.2f, 0.3f, 0.4f, 1});
    const std::vector<MeshBuilder> screen = PicturesOverAll(60, 0, 20);
    const std::vector<MeshBuilder> above = PicturesOverAll(3, 100, 20);
    auto drawScreen = [&] {
        builder.Begin(list, kWidth, kHeight);
        Add(wall);
        for (const MeshBuilder& picture : screen) Add(picture);
        draw();
    };
    drawScreen();
    const std::size_t screenCopies = renderer->StretchCount();
    ASSERT_GT(screenCopies, 0u);
    const Sprite rays = Rays();
    const BitmapPtr raster = rays.RasterFor(160, 160);
    const MeshBuilder glow = Quad({-80, -80, 160, 160}, Color::White(), raster, rays.ContentUv(*raster));
    for (int turn = 0; turn < 8; ++turn) {
        builder.Begin(list, kWidth, kHeight);
        Add(wall);
        Add(glow, {.localToWorld = glm::rotate(glm::translate(Mat4(1), Vec3(100, 50, 0)),
                                               glm::radians(10.0f + 2 * turn), Vec3(0, 0, 1))});
        for (const MeshBuilder& picture : above) Add(picture);
        draw();
    }
    // The screen's copies given up for those above the glow are made again.
    for (int frame = 0; frame < 3; ++frame) drawScreen();
    // The screen stays drawn: the copies above the glow go, those of the screen stay.
    for (std::uint64_t frame = 0; frame <= Renderer::kIdleFrames; ++frame) drawScreen();
    EXPECT_LE(renderer->StretchCount(), screenCopies);
    builder.Begin(list, kWidth, kHeight);
    Add(wall);
    for (std::uint64_t frame = 0; frame < Renderer::kIdleFrames; ++frame) draw();
    EXPECT_GT(renderer->StretchCount(), 0u) << "dropped before they were idle";
    draw();
    EXPECT_EQ(renderer->StretchCount(), 0u);
    EXPECT_EQ(renderer->StretchBytes(), 0u);
}

TEST_P(RendererTest, KeepsAllOfATurnedPictureBeneathABreathingOneThoughAnOpaqueOneAboveCoversSomeOfIt) {
    // A large turned picture beneath a breathing square, and a small opaque lid over both that
    // moves away: what was kept beneath the square must hold the turned picture under the lid too.
    constexpr int kLarge = 1024, kTall = 768;
    auto large = Renderer::CreateHidden(kLarge, kTall, GetParam());
    ASSERT_TRUE(large);
    large->SetRetained(true);
    const Sprite rays = Sprite::FromSvgText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><path d="M5,5L0,0H10ZM5,5L10,10H0Z" fill="#fd8" fill-opacity="0.6"/></svg>)",
        "test/rays");
    const BitmapPtr raster = rays.RasterFor(360, 360);
    const MeshBuilder wall = Quad({0, 0, kLarge, kTall}, {0.2f, 0.3f, 0.4f, 1});
    const MeshBuilder glow = Quad({-180, -180, 360, 360}, Color::White(), raster, rays.ContentUv(*raster));
    FrameDamage damage;
    damage.SetWholePixels(large->IsSoftware());
    int keptFrames = 0;
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        const float grow = static_cast<float>(frame % 2) * 2;
        const MeshBuilder square =
            Quad({412 - grow, 284 - grow, 200 + 2 * grow, 200 + 2 * grow}, {1, 0, 0, 0.5f});
        const MeshBuilder lid = Quad({frame < 4 ? 490.0f : 530.0f, 364, 40, 40}, {0, 0, 1, 1});
        builder.Begin(list, kLarge, kTall);
        const auto overlay = Projection::Overlay({kLarge, kTall});
        builder.Add({.mesh = &wall}, overlay);
        builder.Add({.mesh = &glow,
                     .localToWorld = glm::rotate(glm::translate(Mat4(1), Vec3(512, 384, 0)),
                                                 glm::radians(20.0f), Vec3(0, 0, 1))},
                    overlay);
        builder.Add({.mesh = &square}, overlay);
        builder.Add({.mesh = &lid, .clip = Rect{0, 0, kLarge, kTall}}, overlay);
        const auto regions = damage.Changed(list);
        if (damage.Whole() || !large->Redraw(list, regions, Color::Black(), &damage)) {
            large->BeginFrame(Color::Black());
            large->Draw(list);
        } else {
            keptFrames += large->FrameStats().backdrops > 0;
        }
        damage.Accept();
        const auto got = large->ReadPixels();
        large->Present();
        ASSERT_TRUE(got);
        EXPECT_EQ(DifferingFromAfresh(*got, kLarge, kTall), 0);
    }
    if (large->IsSoftware()) {
        EXPECT_GE(keptFrames, 3);
    }
}

TEST_P(RendererTest, LetterboxesOutsideTheContent) {
    renderer->SetContentRect(PixelRect{50, 0, 100, 100});
    builder.Begin(list, 100, 100);
    const MeshBuilder red = Quad({0, 0, 100, 100}, {1, 0, 0, 1});
    builder.Add({.mesh = &red}, Projection::Overlay({100, 100}));
    renderer->BeginFrame(Color::Grey(0.5f));
    renderer->Draw(list);
    renderer->SetContentRect(std::nullopt);
    const auto frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    EXPECT_RGB(*frame, 25, 50, 0, 0, 0, 0);
    EXPECT_RGB(*frame, 51, 50, 255, 0, 0, 0);
    EXPECT_RGB(*frame, 148, 50, 255, 0, 0, 0);
    EXPECT_RGB(*frame, 175, 50, 0, 0, 0, 0);
}

BitmapPtr Filled(int size, std::uint8_t alpha) {
    auto bitmap = std::make_shared<Bitmap>(size, size);
    for (int i = 0; i < size * size; ++i) {
        std::uint8_t* p = bitmap->Pixels() + i * 4;
        p[0] = 0, p[1] = 0, p[2] = 200, p[3] = alpha;
    }
    return bitmap;
}

TEST_P(RendererTest, GivesBackThePixelsBeneathATurnedPictureOnceNoFrameDrawsOverThem) {
    const MeshBuilder wall = Quad({0, 0, 200, 100}, {0.2f, 0.3f, 0.4f, 1});
    const MeshBuilder glow = Quad({-80, -80, 160, 160}, Color::White(), Filled(16, 200), {0, 0, 1, 1});
    renderer->SetRetained(true);
    auto build = [&](float degrees) {
        builder.Begin(list, kWidth, kHeight);
        Add(wall);
        Add(glow, {.localToWorld = glm::rotate(glm::translate(Mat4(1), Vec3(100, 50, 0)),
                                               glm::radians(degrees), Vec3(0, 0, 1))});
    };
    build(10);
    DrawFrame();
    build(14);
    DrawFrame();
    if (GetParam() != Renderer::Backend::Software) GTEST_SKIP() << "only the software renderer keeps them";
    // The glow stops; the screen goes on with small changes drawn by rectangles.
    for (std::uint64_t frame = 0; frame <= Renderer::kIdleFrames; ++frame) {
        ASSERT_GT(renderer->UnderlayBytes(), 0u) << frame;
        ASSERT_TRUE(renderer->Redraw(list, {{0, 0, 4, 4}}, Color::Black()));
        renderer->Present();
    }
    EXPECT_EQ(renderer->UnderlayBytes(), 0u);
}

TEST_P(RendererTest, RedrawsATurningGlowOnlyBesideWhatCoversItAsWhenDrawnAfresh) {
    // A wheel over its turning glow, presented frame after frame: each frame redrawn over the glow
    // must equal the frame drawn by a renderer that never drew before, while the glow turns and
    // fades, a light above the wheel blinks, the wheel moves and a tile beneath changes.
    const Sprite rays = Sprite::FromSvgText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><path d="M5,5L0,0H10ZM5,5L10,10H0Z" fill="#fd8" fill-opacity="0.6"/></svg>)",
        "test/rays");
    const BitmapPtr raster = rays.RasterFor(160, 160);
    const BitmapPtr rim = Filled(8, 255), label = Filled(6, 140);
    const MeshBuilder wall = Quad({0, 0, 200, 100}, {0.2f, 0.3f, 0.4f, 1});
    const MeshBuilder caption = Quad({120, 70, 70, 20}, Color::White(), label);
    renderer->SetRetained(true);
    struct Step {
        float degrees, glowAlpha;
        float wheelX, tileX;
        Color light;         // alpha 0: none
        bool redrawnBefore;  // a flash drawn by rectangles comes between
        bool overTurned;     // drawn over the glow rather than whole
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 0.5f}, none{0, 0, 0, 0};
    const Step steps[] = {{10, 1, 70, 20, red, false, false},   {12, 1, 70, 20, red, false, true},
                          {14, 1, 70, 20, none, false, true},   {16, 1, 70, 80, green, false, true},
                          {18, 1, 40, 80, green, false, true},  {20, 0.5f, 40, 80, red, false, true},
                          {20, 0.5f, 40, 80, red, true, false}, {24, 0.5f, 40, 10, red, false, true},
                          {26, 0.5f, 40, 10, red, false, true}, {28, 0.5f, 40, 10, red, true, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.degrees);
        const MeshBuilder tile = Quad({step.tileX, 30, 30, 40}, {1, 0.5f, 0, 1});
        const MeshBuilder glow =
            Quad({-80, -80, 160, 160}, {1, 1, 1, step.glowAlpha}, raster, rays.ContentUv(*raster));
        const MeshBuilder wheel = Quad({step.wheelX, 20, 64, 60}, Color::White(), rim);
        const MeshBuilder light = Quad({step.wheelX + 20, 40, 12, 12}, step.light);
        const MeshBuilder flash = Quad({step.wheelX + 30, 25, 10, 10}, {0, 0, 1, 1});
        auto build = [&](bool flashing) {
            builder.Begin(list, kWidth, kHeight);
            Add(wall);
            Add(tile);
            Add(glow, {.localToWorld = glm::rotate(glm::translate(Mat4(1), Vec3(100, 50, 0)),
                                                   glm::radians(step.degrees), Vec3(0, 0, 1))});
            Add(wheel);
            if (step.light.a > 0) Add(light);
            Add(caption);
            if (flashing) Add(flash);
        };
        if (step.redrawnBefore) {
            // A flash over the wheel, drawn and gone by rectangles; over the glow where it turned.
            build(true);
            ASSERT_TRUE(renderer->Redraw(list, {{static_cast<int>(step.wheelX) + 28, kHeight - 37, 14, 14}},
                                         Color::Black()));
            renderer->Present();
        }
        build(false);
        const bool over = renderer->RedrawOverTurned(list, Color::Black());
        if (GetParam() == Renderer::Backend::Software) {
            EXPECT_EQ(over, step.overTurned);
            // The wheel and the caption above the glow come from copies kept at their size, made by
            // the first frame, drawn whole.
            if (over) {
                EXPECT_EQ(renderer->FrameStats().stretches, 0);
            }
        } else {
            EXPECT_FALSE(over);
        }
        if (!over) {
            renderer->BeginFrame(Color::Black());
            renderer->Draw(list);
        }
        const auto kept = renderer->ReadPixels();
        renderer->Present();
        ASSERT_TRUE(kept);
        EXPECT_EQ(DifferingFromAfresh(*kept), 0);
    }
}

TEST_P(RendererTest, RedrawsConfettiFallingOverATurningGlowPieceByPieceAsWhenDrawnAfresh) {
    // Two hundred small pieces falling and turning over a turning glow of rays that fade out in a
    // circle, in three batches as three emitters draw them: each frame redrawn over the glow where
    // the pieces were and are and within the glow's circle, rather than whole, must equal the frame
    // drawn by a renderer that never drew before.
    if (GetParam() != Renderer::Backend::Software)
        GTEST_SKIP() << "only the software renderer keeps the window";
    constexpr int kW = 1280, kH = 720;
    auto kept = Renderer::CreateHidden(kW, kH, GetParam());
    ASSERT_TRUE(kept);
    kept->SetRetained(true);
    const Sprite rays = RaysInACircle();
    const BitmapPtr raster = rays.RasterFor(500, 500);
    const BitmapPtr piece = Filled(4, 230);
    // A halo above the glow, stretched larger than a copy drawn whole may be.
    const MeshBuilder halo = Quad({kW / 2 - 300, kH / 2 - 300, 600, 600}, {1, 1, 1, 0.5f}, Filled(8, 90));
    const MeshBuilder wall = Quad({0, 0, kW, kH}, {0.2f, 0.3f, 0.4f, 1});
    const MeshBuilder glow = Quad({-250, -250, 500, 500}, Color::White(), raster, rays.ContentUv(*raster));
    const Projection projection = Projection::Overlay({kW, kH});
    const Color colors[] = {{1, 0.8f, 0.2f, 1}, {1, 0.3f, 0.3f, 0.8f}, Color::White()};
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE(frame);
        std::vector<MeshBuilder> confetti(3);
        for (int i = 0; i < 200; ++i) {
            const float x = 10 + static_cast<float>((i * 97) % (kW - 20));
            const float y = static_cast<float>(kH - 10 - (i * 53 + frame * (2 + i % 3)) % (kH - 20));
            const float turn = glm::radians(static_cast<float>(i * 29 + frame * 9));
            const Vec2 right = Vec2(std::cos(turn), std::sin(turn)) * 4.0f;
            const Vec2 up = Vec2(-std::sin(turn), std::cos(turn)) * 2.5f;
            MeshBuilder& mesh = confetti[i % 3];
            const Color color = colors[i % 3];
            const auto at = [&](Vec2 offset, Vec2 uv) {
                return Vertex{Vec3(Vec2(x, y) + offset, 0), color, uv};
            };
            mesh.AddQuad(at(-right - up, {0, 0}), at(-right + up, {0, 1}), at(right + up, {1, 1}),
                         at(right - up, {1, 0}));
            mesh.bitmap = piece;
        }
        builder.Begin(list, kW, kH);
        builder.Add({.mesh = &wall}, projection);
        builder.Add({.mesh = &glow,
                     .localToWorld = glm::rotate(glm::translate(Mat4(1), Vec3(kW / 2, kH / 2, 0)),
                                                 glm::radians(10.0f + 3 * frame), Vec3(0, 0, 1))},
                    projection);
        builder.Add({.mesh = &halo}, projection);
        for (const MeshBuilder& mesh : confetti) builder.Add({.mesh = &mesh}, projection);
        const bool over = kept->RedrawOverTurned(list, Color::Black());
        EXPECT_EQ(over, frame > 0);
        // Stretched for the parts shown until drawn twice at its size, then copied and drawn from
        // the copy.
        if (frame > 2) {
            EXPECT_EQ(kept->FrameStats().stretches, 0);
        }
        if (!over) {
            kept->BeginFrame(Color::Black());
            kept->Draw(list);
        }
        const auto shown = kept->ReadPixels();
        kept->Present();
        ASSERT_TRUE(shown);
        EXPECT_EQ(DifferingFromAfresh(*shown, kW, kH), 0);
    }
}

TEST_P(RendererTest, StretchesOnlyWhatShowsOfAWheelOverATurningGlowAsWhenDrawnAfresh) {
    // A round wheel and a ring of lights over a glow turning beneath them, each rasterised a little
    // larger than shown, as the lucky wheel's are: the bands redrawn beside the wheel cut both, and
    // their clear corners are left out of the stretch. A tile beneath comes and goes, a batch of its
    // own. Each frame goes over the glow and must equal the frame drawn afresh.
    if (GetParam() != Renderer::Backend::Software)
        GTEST_SKIP() << "only the software renderer keeps the window";
    constexpr int kW = 1280, kH = 720;
    const std::unique_ptr<Renderer> kept = RetainedRenderer(kW, kH);
    ASSERT_TRUE(kept);
    const Sprite rays = RaysInACircle();
    const BitmapPtr raster = rays.RasterFor(700, 700);
    const Sprite wheel = Sprite::FromSvgText(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><circle cx="50" cy="50" r="49.3" fill="#c84"/><circle cx="50" cy="50" r="30" fill="#248" fill-opacity="0.7"/></svg>)svg",
        "test/wheel");
    const Sprite lights = Sprite::FromSvgText(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><circle cx="50" cy="50" r="47" fill="none" stroke="#fff" stroke-width="5" stroke-opacity="0.8"/></svg>)svg",
        "test/lights");
    const BitmapPtr face = wheel.RasterFor(460, 460), ring = lights.RasterFor(531, 531);
    const MeshBuilder wall = Quad({0, 0, kW, kH}, {0.2f, 0.3f, 0.4f, 1});
    const MeshBuilder glow = Quad({-350, -350, 700, 700}, Color::White(), raster, rays.ContentUv(*raster));
    const MeshBuilder faceMesh = Quad({411, 131, 451, 451}, Color::White(), face, wheel.ContentUv(*face));
    const MeshBuilder ringMesh =
        Quad({376.5f, 96.5f, 521, 521}, {1, 0.9f, 0.7f, 1}, ring, lights.ContentUv(*ring));
    const MeshBuilder tile = Quad({100, 500, 60, 40}, {0.3f, 0.9f, 0.4f, 1}, Filled(4, 255));
    const Projection projection = Projection::Overlay({kW, kH});
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        builder.Begin(list, kW, kH);
        builder.Add({.mesh = &wall}, projection);
        if (frame == 3 || frame == 4) builder.Add({.mesh = &tile}, projection);
        builder.Add({.mesh = &glow,
                     .localToWorld = glm::rotate(glm::translate(Mat4(1), Vec3(kW / 2 - 3, kH / 2 + 4, 0)),
                                                 glm::radians(10.0f + 0.7f * frame), Vec3(0, 0, 1))},
                    projection);
        builder.Add({.mesh = &faceMesh}, projection);
        builder.Add({.mesh = &ringMesh}, projection);
        bool over = false;
        EXPECT_EQ(UnlikeAfreshOverTurned(*kept, over, kW, kH), 0);
        EXPECT_EQ(over, frame > 0);
    }
}

TEST_P(RendererTest, DrawsNothingOfWhatAnOpaquePictureOverTheWholeContentHides) {
    const MeshBuilder under = Quad({10, 10, 50, 50}, {1, 0, 0, 1}, Filled(4, 255));
    Add(under);
    const MeshBuilder cover = Quad({-20, 0, kWidth + 40, kHeight}, Color::White(), Filled(8, 255));
    Add(cover);
    const MeshBuilder above = Quad({100, 10, 20, 20}, {0, 1, 0, 1});
    Add(above);
    auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(renderer->FrameStats().batches, 2);  // the cover and what lies on it
    EXPECT_RGB(*frame, 35, 35, 0, 0, 200, 0);
    EXPECT_RGB(*frame, 110, 20, 0, 255, 0, 0);

    // A cover that lets a pixel through, or is faded, or leaves an edge open, hides nothing.
    const MeshBuilder seeThrough = Quad({0, 0, kWidth, kHeight}, Color::White(), Filled(8, 254));
    const MeshBuilder faded = Quad({0, 0, kWidth, kHeight}, {1, 1, 1, 0.9f}, Filled(8, 255));
    const MeshBuilder narrow = Quad({1, 0, kWidth, kHeight}, Color::White(), Filled(8, 255));
    for (const MeshBuilder* open : {&seeThrough, &faded, &narrow}) {
        builder.Begin(list, kWidth, kHeight);
        Add(under);
        Add(*open);
        DrawFrame();
        EXPECT_EQ(renderer->FrameStats().batches, 2);
    }
}

TEST_P(RendererTest, RedrawsARegionFromTheOpaquePictureThatCoversIt) {
    renderer->SetRetained(true);
    const MeshBuilder under = Quad({0, 0, kWidth, kHeight}, {1, 0, 0, 0.5f});
    const MeshBuilder above = Quad({65, 45, 10, 10}, {0, 1, 0, 1});
    const PixelRect region{60, 40, 20, 20};  // pixels from the top: the scene's 60..80 up
    const MeshBuilder cover = Quad({40, 20, 80, 60}, Color::White(), Filled(8, 255));
    const MeshBuilder seeThrough = Quad({40, 20, 80, 60}, Color::White(), Filled(8, 254));
    const MeshBuilder faded = Quad({40, 20, 80, 60}, {1, 1, 1, 0.9f}, Filled(8, 255));
    const MeshBuilder short_ = Quad({40, 20, 30, 60}, Color::White(), Filled(8, 255));
    // A picture with a clear edge, as a rasterised drawing has, shown by its opaque middle.
    auto framed = std::make_shared<Bitmap>(12, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            std::uint8_t* p = framed->Pixels() + (y * 12 + x) * 4;
            p[0] = 0, p[1] = 0, p[2] = 200, p[3] = x == 0 || y == 0 || x == 11 || y == 11 ? 0 : 255;
        }
    const MeshBuilder middle = Quad({40, 20, 80, 60}, Color::White(), framed, {0.25f, 0.25f, 0.5f, 0.5f});
    const MeshBuilder edged = Quad({40, 20, 80, 60}, Color::White(), framed);
    // The same with a clear line down it, which the region holds.
    auto lined = std::make_shared<Bitmap>(12, 12);
    std::memcpy(lined->Pixels(), framed->Pixels(), 12 * 12 * 4);
    for (int y = 0; y < 12; ++y) lined->Pixels()[(y * 12 + 5) * 4 + 3] = 0;
    const MeshBuilder crossed = Quad({40, 20, 80, 60}, Color::White(), lined);
    const struct {
        const char* what;
        const MeshBuilder* middle;
        int batches;  // drawn in the region
    } cases[] = {
        {"an opaque picture over the region", &cover, 2},
        {"one that lets light through", &seeThrough, 3},
        {"a faded one", &faded, 3},
        {"one that covers a part of the region", &short_, 3},
        {"the opaque middle of a picture with a clear edge", &middle, 2},
        {"that picture whole, its edge outside the region", &edged, 2},
        {"that picture with a clear line in the region", &crossed, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        builder.Begin(list, kWidth, kHeight);
        Add(under);
        Add(*c.middle);
        Add(above);
        const auto whole = DrawFrame();
        ASSERT_TRUE(whole);
        ASSERT_TRUE(renderer->Redraw(list, {region}, Color::Black()));
        // Drawn as triangles, only a picture opaque throughout is taken for a cover.
        const bool throughout = c.middle != &edged || renderer->IsSoftware();
        EXPECT_EQ(renderer->FrameStats().batches, throughout ? c.batches : 3);
        const auto redrawn = renderer->ReadPixels();
        renderer->Present();
        ASSERT_TRUE(redrawn);
        for (const auto& [x, y] : {std::pair{61, 41}, {70, 50}, {78, 58}, {66, 45}})
            EXPECT_RGB(*redrawn, x, y, At(*whole, x, y).r, At(*whole, x, y).g, At(*whole, x, y).b, 0);
    }
}

TEST_P(RendererTest, UploadsABitmapOnceAndDropsItsTextureWhenUnused) {
    auto kept = std::make_shared<Bitmap>(4, 4);
    auto dropped = std::make_shared<Bitmap>(4, 4);
    MeshBuilder onKept = Quad({0, 0, 10, 10}, Color::White(), kept);
    MeshBuilder onDropped = Quad({20, 0, 10, 10}, Color::White(), dropped);
    Add(onKept);
    Add(onDropped);
    DrawFrame();
    EXPECT_EQ(renderer->FrameStats().uploads, 2);
    EXPECT_EQ(renderer->TextureCount(), 2u);

    builder.Begin(list, kWidth, kHeight);
    Add(onKept);
    onDropped.bitmap.reset();
    dropped.reset();
    DrawFrame();
    EXPECT_EQ(renderer->FrameStats().uploads, 0);
    EXPECT_EQ(renderer->TextureCount(), 1u);

    builder.Begin(list, kWidth, kHeight);
    for (std::uint64_t i = 0; i <= Renderer::kIdleFrames; ++i) DrawFrame();
    EXPECT_EQ(renderer->TextureCount(), 0u);
}

// A window's renderer holds each picture once: as its texture. Pixels let go are drawn again,
// the same, when the texture has to be made anew.
TEST_P(RendererTest, LetsUploadedPixelsGoAndDrawsThemAgainForANewTexture) {
    renderer->SetLetPixelsGo(true);
    const Sprite card = Sprite::FromSvgText(test::CardSvg(), "renderer-let-go-card");
    const BitmapPtr raster = card.RasterFor(60, 84);
    const std::vector<std::uint8_t> drawn(raster->Pixels(),
                                          raster->Pixels() + raster->Pitch() * raster->Height());
    auto plain = std::make_shared<Bitmap>(4, 4);  // nothing could draw it again
    const MeshBuilder onCard = Quad({10, 10, 60, 84}, Color::White(), raster);
    const MeshBuilder onPlain = Quad({100, 10, 10, 10}, Color::White(), plain);
    Add(onCard);
    Add(onPlain);
    const auto first = DrawFrame();
    EXPECT_FALSE(raster->HoldsPixels());
    EXPECT_TRUE(plain->HoldsPixels());

    renderer->ForgetTextures();
    const std::uint64_t rastersBefore = Sprite::RasterCount();
    const auto second = DrawFrame();
    EXPECT_EQ(renderer->FrameStats().uploads, 2);
    EXPECT_EQ(Sprite::RasterCount(), rastersBefore + 1);
    EXPECT_FALSE(raster->HoldsPixels());
    ASSERT_EQ(first->Width() * first->Height(), second->Width() * second->Height());
    EXPECT_EQ(0, std::memcmp(first->Pixels(), second->Pixels(), first->Pitch() * first->Height()));
    const std::vector<std::uint8_t> again(raster->Pixels(),
                                          raster->Pixels() + raster->Pitch() * raster->Height());
    EXPECT_EQ(drawn, again);
}

TEST_P(RendererTest, KeepsTheTextureThatIsAPicturesOnlyCopyWhileThePictureLives) {
    renderer->SetLetPixelsGo(true);
    const Sprite card = Sprite::FromSvgText(test::CardSvg(), "renderer-only-copy-card");
    BitmapPtr raster = card.RasterFor(60, 84);
    MeshBuilder onCard = Quad({10, 10, 60, 84}, Color::White(), raster);
    Add(onCard);
    DrawFrame();
    builder.Begin(list, kWidth, kHeight);
    for (std::uint64_t i = 0; i <= Renderer::kIdleFrames; ++i) DrawFrame();
    EXPECT_EQ(renderer->TextureCount(), 1u);
    onCard.bitmap.reset();
    raster.reset();
    Sprite::ReleaseUnusedRasters();
    DrawFrame();
    EXPECT_EQ(renderer->TextureCount(), 0u);
}

// Each texture goes at the very present at which it becomes unused, however long nothing else
// changed: a picture idle for long enough, and one whose let-go pixels came back.
TEST_P(RendererTest, DropsATextureAtThePresentItBecomesUnused) {
    renderer->SetLetPixelsGo(true);
    const Sprite card = Sprite::FromSvgText(test::CardSvg(), "renderer-unused-card");
    const BitmapPtr raster = card.RasterFor(60, 84);
    auto plain = std::make_shared<Bitmap>(4, 4);
    MeshBuilder onCard = Quad({10, 10, 60, 84}, Color::White(), raster);
    MeshBuilder onPlain = Quad({100, 10, 10, 10}, Color::White(), plain);
    Add(onCard);
    Add(onPlain);
    // Frames read back would free a bitmap each.
    auto present = [this] {
        renderer->BeginFrame(Color::Black());
        renderer->Draw(list);
        renderer->Present();
    };
    present();
    builder.Begin(list, kWidth, kHeight);
    for (std::uint64_t i = 0; i < Renderer::kIdleFrames; ++i) present();
    EXPECT_EQ(renderer->TextureCount(), 2u);
    present();
    EXPECT_EQ(renderer->TextureCount(), 1u);
    for (int i = 0; i < 5; ++i) present();
    EXPECT_EQ(renderer->TextureCount(), 1u);
    ASSERT_TRUE(raster->Pixels());
    present();
    EXPECT_EQ(renderer->TextureCount(), 0u);
}

// On the software renderer a blit stretched to a new size is stretched once into a copy, kept
// while it is drawn, given back two seconds of frames after its last draw or with its picture,
// and the small copies together stay within their share of memory, the oldest going first.
TEST_P(RendererTest, KeepsStretchedCopiesWhileDrawnAndWithinTheirMemory) {
    if (!renderer->IsSoftware()) GTEST_SKIP() << "only the software renderer stretches copies";
    auto picture = std::make_shared<Bitmap>(16, 16);
    MeshBuilder stretched = Quad({10, 10, 40, 30}, Color::White(), picture);
    Add(stretched);
    DrawFrame();
    EXPECT_EQ(renderer->FrameStats().stretches, 1);
    EXPECT_EQ(renderer->StretchBytes(), 40u * 30 * 4);
    DrawFrame();
    EXPECT_EQ(renderer->FrameStats().stretches, 0);

    builder.Begin(list, kWidth, kHeight);
    for (std::uint64_t i = 0; i < Renderer::kIdleFrames; ++i) DrawFrame();
    EXPECT_EQ(renderer->StretchCount(), 1u);
    DrawFrame();
    EXPECT_EQ(renderer->StretchCount(), 0u);
    EXPECT_EQ(renderer->StretchBytes(), 0u);

    builder.Begin(list, kWidth, kHeight);
    Add(stretched);
    DrawFrame();
    EXPECT_EQ(renderer->StretchCount(), 1u);
    builder.Begin(list, kWidth, kHeight);
    stretched.bitmap.reset();
    picture.reset();
    DrawFrame();
    EXPECT_EQ(renderer->StretchCount(), 0u);

    // Sizes of 40 to 80 kB, more than the share holds, drawn in a loop as a breathing picture is:
    // the first sizes that fit stay, the rest are stretched at each blit, and no pass drops a copy
    // to make another.
    auto sizes = std::make_shared<Bitmap>(16, 16);
    std::vector<int> widths;
    for (int width = 101; width <= 200; ++width) widths.push_back(width);
    std::size_t drawnBytes = 0;
    auto drawAt = [&](int width) {
        builder.Begin(list, kWidth, kHeight);
        const MeshBuilder quad = Quad({0, 0, static_cast<float>(width), 100}, Color::White(), sizes);
        Add(quad);
        DrawFrame();
    };
    for (const int width : widths) {
        drawAt(width);
        drawnBytes += static_cast<std::size_t>(width) * 100 * 4;
        EXPECT_LE(renderer->StretchBytes(), Renderer::kStretchBytes) << width;
    }
    ASSERT_GT(drawnBytes, Renderer::kStretchBytes);
    const std::size_t kept = renderer->StretchCount();
    ASSERT_GT(kept, 0u);
    ASSERT_LT(kept, widths.size());
    int stretchedAgain = 0;
    for (const int width : widths) {
        drawAt(width);
        stretchedAgain += renderer->FrameStats().stretches;
    }
    EXPECT_EQ(renderer->StretchCount(), kept);
    EXPECT_EQ(stretchedAgain, static_cast<int>(widths.size() - kept));
    drawAt(widths.front());
    EXPECT_EQ(renderer->FrameStats().stretches, 0);
    drawAt(widths.back());
    EXPECT_EQ(renderer->FrameStats().stretches, 1);
}

// Two pictures breathe together, drawn at a few sizes in turn beside a still one: each size's copy
// stays while the breath comes back to it, and goes the frame after kIdleFrames without it, with
// every other copy drawn last in the same frame.
TEST_P(RendererTest, DropsEachCopyOfABreathTheFrameItFallsIdle) {
    if (!renderer->IsSoftware()) GTEST_SKIP() << "only the software renderer stretches copies";
    const std::vector<BitmapPtr> pictures{std::make_shared<Bitmap>(16, 16), std::make_shared<Bitmap>(16, 16)};
    std::map<std::pair<int, int>, std::uint64_t> lastDrawn;  // picture and size: the frame
    std::uint64_t frame = 0;
    auto draw = [&](std::optional<int> breath) {
        builder.Begin(list, kWidth, kHeight);
        const MeshBuilder still = Quad({100, 0, 30, 30}, Color::White(), pictures[0]);
        Add(still);
        const float size = static_cast<float>(breath.value_or(0));
        const MeshBuilder first = Quad({0, 0, size, size}, Color::White(), pictures[0]);
        const MeshBuilder second = Quad({0, 40, size, size}, Color::White(), pictures[1]);
        if (breath) Add(first), Add(second);
        // A frame read back would free a bitmap, and every copy would be looked at again.
        renderer->BeginFrame(Color::Black());
        renderer->Draw(list);
        renderer->Present();
        ++frame;
        lastDrawn[{0, 30}] = frame;
        if (breath) lastDrawn[{0, *breath}] = lastDrawn[{1, *breath}] = frame;
        std::size_t shown = 0;
        for (const auto& [copy, last] : lastDrawn) shown += last + Renderer::kIdleFrames >= frame;
        return shown;
    };
    std::vector<int> breath;
    for (int size = 20; size < 29; ++size) breath.push_back(size);
    for (int size = 29; size > 20; --size) breath.push_back(size);
    for (std::size_t i = 0; i < 10 * breath.size(); ++i) {
        const std::size_t shown = draw(breath[i % breath.size()]);
        ASSERT_EQ(renderer->StretchCount(), shown) << "frame " << frame;
    }
    ASSERT_GT(10 * breath.size(), Renderer::kIdleFrames);
    ASSERT_EQ(renderer->StretchCount(), 21u);
    for (std::uint64_t i = 0; i <= Renderer::kIdleFrames + breath.size(); ++i) {
        const std::size_t shown = draw(std::nullopt);
        ASSERT_EQ(renderer->StretchCount(), shown) << "frame " << frame;
    }
    EXPECT_EQ(renderer->StretchCount(), 1u);
}

// A copy made at a new size takes the buffer of one given back when it fits: the stretch must write
// all of it, whatever the buffer held, two copies must never share one, and a buffer too small for
// the size stays where it is.
TEST_P(RendererTest, DrawsStretchedCopiesInBuffersGivenBackAsWhenDrawnAfresh) {
    if (!renderer->IsSoftware()) GTEST_SKIP() << "only the software renderer stretches copies";
    auto picture = [](int seed) {
        auto bitmap = std::make_shared<Bitmap>(16, 16);
        for (int i = 0; i < 16 * 16; ++i) {
            std::uint8_t* p = bitmap->Pixels() + i * 4;
            p[0] = static_cast<std::uint8_t>(i * seed), p[1] = static_cast<std::uint8_t>(255 - i * 3),
            p[2] = static_cast<std::uint8_t>(seed * 40), p[3] = (i + seed) % 3 == 0 ? 0 : (i % 7 ? 255 : 90);
        }
        return bitmap;
    };
    const MeshBuilder wall = Quad({0, 0, 200, 100}, {0.2f, 0.3f, 0.4f, 1});
    auto drawn = [&](const std::vector<MeshBuilder>& quads) {
        builder.Begin(list, kWidth, kHeight);
        Add(wall);
        for (const MeshBuilder& quad : quads) Add(quad);
        return DrawFrame();
    };
    auto giveBack = [&] {
        for (std::uint64_t i = 0; i <= Renderer::kIdleFrames; ++i) drawn({});
        ASSERT_EQ(renderer->StretchCount(), 0u);
    };
    const BitmapPtr first = picture(1), second = picture(2), third = picture(3), fourth = picture(4);
    drawn({Quad({10, 10, 60, 40}, Color::White(), first), Quad({100, 10, 60, 40}, Color::White(), second)});
    giveBack();
    ASSERT_EQ(renderer->StretchPoolBytes(), 2u * 60 * 40 * 4);

    // Somewhat smaller: each takes one of them, and their pixels are all their own.
    auto frame = drawn({Quad({12, 14, 56, 38}, Color::White(), third),
                        Quad({100, 10, 58, 40}, {1, 0.5f, 0.5f, 0.8f}, fourth)});
    EXPECT_EQ(renderer->FrameStats().stretches, 2);
    EXPECT_EQ(renderer->StretchPoolBytes(), 0u);
    ASSERT_TRUE(frame);
    EXPECT_EQ(DifferingFromAfresh(*frame), 0);
    giveBack();
    const std::size_t pooled = renderer->StretchPoolBytes();
    ASSERT_EQ(pooled, 2u * 60 * 40 * 4);

    // Larger than either: a buffer of its own.
    frame = drawn({Quad({30, 20, 70, 50}, Color::White(), first)});
    EXPECT_EQ(renderer->FrameStats().stretches, 1);
    EXPECT_EQ(renderer->StretchPoolBytes(), pooled);
    ASSERT_TRUE(frame);
    EXPECT_EQ(DifferingFromAfresh(*frame), 0);

    // The buffers kept go once no copy is made for as long as a copy may go undrawn.
    giveBack();
    drawn({});
    EXPECT_EQ(renderer->StretchPoolBytes(), 0u);
    EXPECT_EQ(renderer->StretchBytes(), 0u);
}

TEST_P(RendererTest, KeepsPixelsUnlessAskedToLetThemGo) {
    const Sprite card = Sprite::FromSvgText(test::CardSvg(), "renderer-keep-card");
    const BitmapPtr raster = card.RasterFor(60, 84);
    const MeshBuilder onCard = Quad({10, 10, 60, 84}, Color::White(), raster);
    Add(onCard);
    DrawFrame();
    EXPECT_TRUE(raster->HoldsPixels());
}

TEST_P(RendererTest, ABitmapTooLargeForATextureIsReportedOnce) {
    test::ExpectErrors(1);  // none where the renderer takes it
    auto huge = std::make_shared<Bitmap>(70000, 1);
    const MeshBuilder mesh = Quad({0, 0, 10, 10}, Color::White(), huge);
    Add(mesh);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(DrawFrame());
    renderer->ForgetTextures();
    EXPECT_EQ(renderer->TextureCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Backends, RendererTest,
                         testing::Values(Renderer::Backend::Accelerated, Renderer::Backend::Software),
                         [](const testing::TestParamInfo<Renderer::Backend>& backend) {
                             return backend.param == Renderer::Backend::Software ? "Software" : "Accelerated";
                         });

TEST(FitAspect, BarsOnlyBeyondTheRange) {
    struct Case {
        int width, height;
        PixelRect content;
    };
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},
        {1024, 768, {0, 0, 1024, 768}},      // 4:3, the narrowest kept whole
        {1000, 1000, {0, 125, 1000, 750}},   // square: bars above and below
        {3200, 1000, {433, 0, 2333, 1000}},  // wider than 21:9: bars at the sides
        {0, 100, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitAspect(c.width, c.height, 4.f / 3, 21.f / 9), c.content) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace pk
