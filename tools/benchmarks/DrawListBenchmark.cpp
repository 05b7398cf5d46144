// A table in play: tilted cards that move every frame over 100 widgets, through update and the
// draw list, and drawn at 1920 x 1080 by each renderer: all 52 cards at full size (the deal), or a
// hand of 13 and a trick of 4 at 0.6. Reports the 99th percentile of a frame. SoftwareBlits draws a
// dialog's layers of rectangles on the software renderer with our blits and with SDL's.
// BreathingUnderAVeil redraws the regions of four breathing buttons beneath a dialog's veil, at
// 1920 x 1080 or 3840 x 2160, with the blending loops for AVX2 (1) or for every processor (0), and
// gives the time of a frame and of a region's pixel. BlendLoops times the loops alone over a
// button's pixels in the cache: a blend, a tinted one and the veil's fill, each with either loop;
// StretchLoops the linear stretch alone, with either loop.

#include <benchmark/benchmark.h>

#include "FrameTimes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftBlit.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/DrawOrder.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"

namespace pk {
namespace {

// Drawn at 180 x 252, the same size the card nodes get, so the picture is not stretched before the
// camera and the tilt act on it.
const char* kCardSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="180" height="252">
  <rect x="2" y="2" width="176" height="248" rx="14" fill="#fbf6e9" stroke="#8a6d3b" stroke-width="3"/>
  <path d="M90 60 L130 126 L90 192 L50 126 Z" fill="#c0392b"/></svg>)";
// The rounded corners end 13 pixels in, inside the 16 pixel border given to the sprite, so slicing
// does not stretch them.
const char* kPanelSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <rect x="1" y="1" width="62" height="62" rx="12" fill="#142850" stroke="#d4af37" stroke-width="2"/></svg>)";

// Builds the scene in the one global World, clearing it before and after, so two tables must not
// be alive at once. Callers run Step and then Build for each frame.
class Table {
  public:
    explicit Table(int cardCount = 52) {
        Screen::Set(1920, 1080, 1);
        World& world = World::Instance();
        world.Clear();
        Scene& scene = world.CreateScene("Bench");
        Node& eye = scene.AddRoot("Camera");
        eye.SetLocalPosition({0, 0, -1000});
        Camera& camera = eye.AddComponent<Camera>();
        Node& game = AddCanvas(scene, "Game", Canvas::Mode::Camera, &camera);
        Node& felt = game.AddChild("felt");
        felt.SetAnchors({0, 0}, {1, 1});
        felt.SetSizeDelta({0, 0});
        felt.AddComponent<Image>().SetTint({0.05f, 0.35f, 0.2f, 1});
        const Sprite card = Sprite::FromSvgText(kCardSvg, "bench/card");
        for (int i = 0; i < cardCount; ++i) {
            Node& node = game.AddChild("card." + std::to_string(i));
            node.SetSizeDelta({180, 252});
            // Applies to the small table alone: with 17 cards, 0 to 12 keep their full size as the
            // hand and 13 to 16 shrink as the trick.
            if (cardCount < 52 && i >= 13) node.SetLocalScale(0.6f);
            node.AddComponent<Image>().SetSprite(card);
            cards_.push_back(&node);
        }
        Node& ui = AddCanvas(scene, "UI", Canvas::Mode::Overlay, nullptr);
        const Sprite panel = Sprite::FromSvgText(kPanelSvg, "bench/panel").WithBorder({16, 16, 16, 16});
        for (int i = 0; i < 100; ++i) {
            Node& node = ui.AddChild("widget." + std::to_string(i));
            // Ten columns by ten rows, with 16 pixels between neighbours. Widget 37 is column 7,
            // row 3: x = -880 + 1232 = 352, y = 480 - 288 = 192.
            node.SetAnchoredPosition(
                {-880 + 176.f * static_cast<float>(i % 10), 480 - 96.f * static_cast<float>(i / 10)});
            node.SetSizeDelta({160, 80});
            Image& image = node.AddComponent<Image>();
            image.SetSprite(panel);
            // Half the widgets are sliced and half simple, so both ways of building an image are
            // part of the measurement.
            image.type = i % 2 ? Image::Type::Sliced : Image::Type::Simple;
        }
        // Runs a frame at once, so a Build straight after construction finds cards that have been
        // placed.
        Step();
    }
    // Clearing the world ends the nodes that cards_ points to; the table does not own them.
    ~Table() { World::Instance().Clear(); }

    // Moves every card a little, as a deal or a fan does, and runs one frame.
    void Step() {
        phase_ += 0.05f;
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            // Neighbouring cards are 0.12 apart in phase, so 52 of them span 6.12, nearly a full
            // turn of the sine, and spread over the whole sweep of 700 units to either side
            // instead of moving as one pile.
            const float t = phase_ + static_cast<float>(i) * 0.12f;
            cards_[i]->SetLocalPosition({std::sin(t) * 700, -200 + std::cos(t * 0.7f) * 200, -40});
            cards_[i]->SetLocalEulerAngles({38, 0, std::sin(t) * 20});
        }
        // A fixed step of a sixtieth of a second, whatever the real time, keeps the motion the
        // same on slow and fast machines.
        World::Instance().Frame(1.0 / 60);
    }
    // The nodes come from DrawOrder::Current() and not from this object, so the list shows the
    // world as the last Step left it.
    void Build(DrawList& list) { builder_.Build(list, DrawOrder::Current()); }

  private:
    // The camera also decides the sorting layer: with one the canvas goes to Game, with null to
    // UI. Camera mode therefore has to be passed together with a camera.
    static Node& AddCanvas(Scene& scene, const char* name, Canvas::Mode mode, Camera* camera) {
        Node& root = scene.AddRoot(name);
        root.AddComponent<CanvasScaler>();
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.mode = mode;
        canvas.SetSortingLayer(camera ? "Game" : "UI");
        if (camera) canvas.camera.Reset(camera);
        return root;
    }

    std::vector<Node*> cards_;
    DrawListBuilder builder_;
    float phase_ = 0;
};

// Times each iteration of `body` and reports the 99th percentile in milliseconds.
template <class Body>
void TimeFrames(benchmark::State& state, Body body) {
    bench::FrameTimes times;
    // Setup done by the caller before this loop stays out of the times; everything in body is
    // measured, including the changes to the scene.
    for (auto _ : state) {
        times.Start();
        body();
        times.Stop();
    }
    times.ReportP99(state, "p99_ms", 1000);
}

// Measures the processor's share of a frame, with no renderer involved. The counters are read
// after the loop and describe the last list built.
void UpdateAndBuildDrawList(benchmark::State& state) {
    Table table;
    DrawList list;
    TimeFrames(state, [&] {
        table.Step();
        table.Build(list);
        benchmark::DoNotOptimize(list.TriangleCount());
    });
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(UpdateAndBuildDrawList)->Unit(benchmark::kMicrosecond);

void DrawFrame(benchmark::State& state, Renderer::Backend backend, int cardCount) {
    // The last argument 0 keeps a driver already set in the environment. This must come before the
    // renderer is created, since SDL reads the variable when it starts its video part.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    log::SetLevel(log::Level::Warning);
    Table table(cardCount);
    auto renderer = Renderer::CreateHidden(1920, 1080, backend);
    // A request for the accelerated renderer may end in a software one. Skipping then keeps
    // software times from being listed under the gl names.
    if (!renderer || (backend == Renderer::Backend::Accelerated && renderer->IsSoftware())) {
        state.SkipWithError("no such renderer here");
        return;
    }
    DrawList list;
    TimeFrames(state, [&] {
        table.Step();
        table.Build(list);
        renderer->BeginFrame(Color::Black());
        renderer->Draw(list);
        renderer->Present();
    });
    state.counters["batches"] = renderer->FrameStats().batches;
}
// A picture with a soft, translucent edge and a gradient within.
BitmapPtr SoftPanel(int width, int height) {
    auto bitmap = std::make_shared<Bitmap>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = bitmap->Pixels() + y * bitmap->Pitch() + x * 4;
            // Distance to the nearest border, which sets the alpha: 40 at the rim, 12 more for
            // each pixel inwards, 244 at 17 pixels and the full 255 from 18 on. The picture thus
            // has both translucent and opaque pixels to blend.
            const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
            // The factors keep the sums within a byte: red ends at 219 at most and blue at 249.
            p[0] = static_cast<std::uint8_t>(20 + x * 200 / width), p[1] = 40,
            p[2] = static_cast<std::uint8_t>(80 + y * 170 / height);
            p[3] = static_cast<std::uint8_t>(std::min(255, 40 + edge * 12));
        }
    return bitmap;
}

// Adds the whole picture as two triangles that share a diagonal. The vertices are white, so alpha
// fades the picture without tinting it; a null bitmap gives a plain rectangle, as for the veils.
void AddRect(DrawList& list, const BitmapPtr& bitmap, float x0, float y0, float x1, float y1,
             std::uint8_t alpha) {
    // The list may already hold vertices, so the triangles below count from the index returned
    // here and not from 0.
    const int first = list.Open(bitmap, std::nullopt);
    list.AddVertex({x0, y0, 255, 255, 255, alpha, 0, 0});
    list.AddVertex({x1, y0, 255, 255, 255, alpha, 1, 0});
    list.AddVertex({x1, y1, 255, 255, 255, alpha, 1, 1});
    list.AddVertex({x0, y1, 255, 255, 255, alpha, 0, 1});
    list.AddTriangle(first, first + 1, first + 2);
    list.AddTriangle(first, first + 2, first + 3);
}

// The list is built once, before the timing, so the loop measures drawing alone. Run with own true
// and false, it draws the same layers both ways.
void SoftwareBlits(benchmark::State& state, bool own) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    log::SetLevel(log::Level::Warning);
    auto renderer = Renderer::CreateHidden(1920, 1080, Renderer::Backend::Software);
    if (!renderer) {
        state.SkipWithError("no software renderer here");
        return;
    }
    renderer->SetOwnBlits(own);
    // The sizes give three cases: the wall is drawn at its own size, the panel at twice its size
    // (450 x 300 to 900 x 600), and the buttons slightly enlarged, from 130 x 120 to 150 x 140.
    const BitmapPtr wall = SoftPanel(1920, 1080), panel = SoftPanel(450, 300), button = SoftPanel(130, 120);
    DrawList list;
    list.Clear(1920, 1080);
    AddRect(list, wall, 0, 0, 1920, 1080, 255);
    AddRect(list, nullptr, 0, 0, 1920, 1080, 150);  // the dialog's veil
    AddRect(list, panel, 510, 240, 1410, 840, 255);
    for (int i = 0; i < 3; ++i)
        AddRect(list, button, 600.0f + i * 260, 600, 600.0f + i * 260 + 150, 740, 230);
    TimeFrames(state, [&] {
        renderer->BeginFrame(Color::Black());
        renderer->Draw(list);
        renderer->Present();
    });
    state.counters["own_blits"] = renderer->FrameStats().ownBlits;
}
// The home's row of offers beneath the lesson's dialog: each button a picture, an icon and a
// tinted label, breathing a pixel each way in turn, the veil over the whole window above them.
void BreathingUnderAVeil(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    log::SetLevel(log::Level::Warning);
    const int scale = static_cast<int>(state.range(0));
    // The call returns the choice now in force. If that differs from the one asked for, the run is
    // skipped, so that the plain loops are never timed under the label avx2.
    if (softblit::UseWideLoops(state.range(1) != 0) != (state.range(1) != 0)) {
        state.SkipWithError("no AVX2 here");
        return;
    }
    auto renderer = Renderer::CreateHidden(1920 * scale, 1080 * scale, Renderer::Backend::Software);
    if (!renderer) {
        state.SkipWithError("no software renderer here");
        return;
    }
    const auto s = static_cast<float>(scale);
    // All pictures but the wall grow with the scale and are drawn near their own size; at scale 2
    // the wall is stretched to twice its size.
    const BitmapPtr wall = SoftPanel(1920, 1080), button = SoftPanel(125 * scale, 135 * scale),
                    icon = SoftPanel(60 * scale, 60 * scale), label = SoftPanel(100 * scale, 24 * scale),
                    panel = SoftPanel(900 * scale, 500 * scale);
    FrameDamage damage;
    damage.SetWholePixels(true);
    // Redraw paints just the changed regions, so the rest of the window has to survive from the
    // frame before.
    renderer->SetRetained(true);
    DrawList list;
    // Builds the whole list for a given frame number, with no other state, so two frames differ
    // only in the size of the buttons.
    auto build = [&](int frame) {
        list.Clear(1920 * scale, 1080 * scale);
        AddRect(list, wall, 0, 0, 1920 * s, 1080 * s, 255);
        for (int i = 0; i < 4; ++i) {
            // Runs through 0, 1 and 2 pixels, times the scale. Consecutive frames never give a
            // button the same size, so all four change in each frame; buttons 0 and 3 move in
            // step.
            const float grow = static_cast<float>((frame + i) % 3) * s, x = (620.0f + i * 180) * s,
                        y = 900 * s;
            AddRect(list, button, x - grow, y - grow, x + 125 * s + grow, y + 135 * s + grow, 255);
            AddRect(list, icon, x + 32 * s, y + 20 * s, x + 92 * s, y + 80 * s, 255);
            // Written out by hand because AddRect uses white vertices and the label needs its tint
            // in them.
            const int first = list.Open(label, std::nullopt);
            for (const auto& [vx, vy, u, v] : {std::tuple{x + 12 * s, y + 100 * s, 0.0f, 0.0f},
                                               {x + 112 * s, y + 100 * s, 1.0f, 0.0f},
                                               {x + 112 * s, y + 124 * s, 1.0f, 1.0f},
                                               {x + 12 * s, y + 124 * s, 0.0f, 1.0f}})
                list.AddVertex({vx, vy, 250, 230, 120, 255, u, v});
            list.AddTriangle(first, first + 1, first + 2);
            list.AddTriangle(first, first + 2, first + 3);
        }
        // Added after the buttons, so it lies over them, and each changed region must blend it
        // again. The dialog's panel ends at 700, above the buttons at 900, and does not cover
        // them.
        AddRect(list, nullptr, 0, 0, 1920 * s, 1080 * s, 150);  // the veil
        AddRect(list, panel, 510 * s, 200 * s, 1410 * s, 700 * s, 255);
    };
    // Frame 0 is drawn whole and accepted before the timing starts, which gives the damage a frame
    // to compare the next one with.
    build(0);
    renderer->BeginFrame(Color::Black());
    renderer->Draw(list);
    renderer->Present();
    damage.Changed(list);
    damage.Accept();
    int frame = 0;
    double pixels = 0;
    for (auto _ : state) {
        // Incremented first, so the first timed frame is number 1 and differs from the one already
        // on the window.
        build(++frame);
        const std::vector<PixelRect> regions = damage.Changed(list);
        // A frame drawn whole would spoil the time per region pixel, so it ends the run. If the
        // damage is whole, Redraw is not even tried.
        if (damage.Whole() || !renderer->Redraw(list, regions, Color::Black(), &damage)) {
            state.SkipWithError("the frame was drawn whole");
            return;
        }
        // Accepted only once the redraw has succeeded, so the next comparison starts from what was
        // really drawn.
        damage.Accept();
        renderer->Present();
        // Sums the area really redrawn, which follows the regions and not the size of the buttons.
        for (const PixelRect& region : regions) pixels += static_cast<double>(region.width) * region.height;
    }
    // The rate flag divides the pixels by the time, and the invert flag turns that over into time
    // per pixel: a million pixels in 2 ms give 2 ns.
    state.counters["ns_per_pixel"] =
        benchmark::Counter(pixels, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["backdrops"] = renderer->FrameStats().backdrops;
    // The choice of loops outlives this function, so the wide ones are asked for again for the
    // benchmarks that run later.
    softblit::UseWideLoops(true);
}
// The first argument picks the loop: 0 a plain blend, 1 a tinted one, 2 the fill. The second asks
// for the wide loops or the plain ones.
void BlendLoops(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    if (softblit::UseWideLoops(state.range(1) != 0) != (state.range(1) != 0)) {
        state.SkipWithError("no AVX2 here");
        return;
    }
    // A button's size, rows of an odd width.
    constexpr int kWidth = 125, kHeight = 135;
    // SoftPanel returns a pointer to a const bitmap while Pixels needs a writable address. The
    // cast is valid because the bitmap was created non-const.
    auto button = std::const_pointer_cast<Bitmap>(SoftPanel(kWidth, kHeight));
    // Filled once and not reset between iterations, so each blend works on the last one's result
    // and no refill is counted in the time.
    std::vector<std::uint32_t> window(static_cast<std::size_t>(kWidth) * kHeight, 0x203040u);
    // The pitch is in bytes although the data are 32-bit words: 125 pixels make 500.
    const softblit::Pixels pixels{window.data(), kWidth * 4, kWidth, kHeight};
    const softblit::Pixels picture{reinterpret_cast<std::uint32_t*>(button->Pixels()), button->Pitch(),
                                   kWidth, kHeight};
    for (auto _ : state) {
        if (kind == 2)
            softblit::Fill(pixels, {0, 0, kWidth, kHeight}, {10, 20, 40, 150});
        else
            softblit::Blend(pixels, {0, 0, kWidth, kHeight}, picture, 0, 0,
                            kind == 0 ? softblit::Tint{} : softblit::Tint{250, 230, 120, 255});
        // Makes the compiler treat the pixels as used, so that it cannot drop the work whose
        // result nobody reads.
        benchmark::DoNotOptimize(window.data());
    }
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kWidth * kHeight,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    softblit::UseWideLoops(true);
}
// Three kinds times two loops give six runs.
BENCHMARK(BlendLoops)->ArgsProduct({{0, 1, 2}, {1, 0}})->ArgNames({"blend_tinted_fill", "avx2"});

// A breathing picture stretched whole at a size near its own (the free coins' piggy, 210 to
// 222 x 202), and a region's part of a glow stretched five times its size.
void StretchLoops(benchmark::State& state) {
    const bool glow = state.range(0) != 0;
    if (softblit::UseWideLoops(state.range(1) != 0) != (state.range(1) != 0)) {
        state.SkipWithError("no AVX2 here");
        return;
    }
    const int size = glow ? 192 : 210;
    const int width = glow ? 992 : 222, height = glow ? 672 : 202;
    // The full width and height set the scale, and part says which pixels of that result are made.
    // For the glow these are 7,800 pixels out of 992 x 672; for the other picture, all 44,844.
    const PixelRect part = glow ? PixelRect{400, 300, 130, 60} : PixelRect{0, 0, width, height};
    auto source = std::const_pointer_cast<Bitmap>(SoftPanel(size, size));
    const softblit::Pixels picture{reinterpret_cast<std::uint32_t*>(source->Pixels()), source->Pitch(), size,
                                   size};
    // Holds the part alone, with rows as wide as the part, so the glow needs no buffer of its full
    // stretched size.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(part.width) * part.height);
    for (auto _ : state) {
        softblit::Stretch(picture, {0, 0, size, size}, width, height, part,
                          {out.data(), part.width * 4, part.width, part.height});
        benchmark::DoNotOptimize(out.data());
    }
    // Counts the pixels written, not those of the full stretched size, so the two cases can be
    // compared.
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * part.width * part.height,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    softblit::UseWideLoops(true);
}
BENCHMARK(StretchLoops)->ArgsProduct({{0, 1}, {1, 0}})->ArgNames({"glow", "avx2"});

// The first list is the scale, 1 for 1920 x 1080 and 2 for 3840 x 2160; the second chooses the
// loops.
BENCHMARK(BreathingUnderAVeil)->ArgsProduct({{1, 2}, {1, 0}})->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(SoftwareBlits, own, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareBlits, sdl, false)->Unit(benchmark::kMillisecond);

// The last number is the count of cards: 52 for the deal, and 17 for play, a hand of 13 and a
// trick of 4.
BENCHMARK_CAPTURE(DrawFrame, gl_deal, Renderer::Backend::Accelerated, 52)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, gl_play, Renderer::Backend::Accelerated, 17)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, software_deal, Renderer::Backend::Software, 52)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, software_play, Renderer::Backend::Software, 17)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pk
