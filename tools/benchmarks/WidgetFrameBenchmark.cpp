// One frame of a busy screen of real widgets: a gliding scroll view of 60 buttons laid out by a grid,
// 20 toggles in groups, 10 sliders, 10 scroll bars and a particle effect of 100 particles, through
// update and the draw list.
#include <benchmark/benchmark.h>

#include "FrameTimes.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/DrawOrder.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace pk {
namespace {

// Returns the node and not the image, because callers go on to hang components and children on it.
// Whoever needs the image asks for it with GetComponent<Image>().
Node& AddImage(Node& parent, const std::string& name, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.SetSizeDelta(size);
    node.AddComponent<Image>();
    return node;
}

// Puts three branches under one canvas: the scroll view, a side column of toggles, sliders and
// bars, and the particles. It returns the scroll view because that is the one widget the benchmark
// pushes by hand. The reference is good until the world is cleared.
ScrollView& BuildScreen(Scene& scene) {
    Node& root = scene.AddRoot("UI");
    root.AddComponent<CanvasScaler>();
    root.AddComponent<Canvas>().SetSortingLayer("UI");
    Node& view = AddImage(root, "view", {800, 600});
    view.AddComponent<RectMask>();
    Node& content = view.AddChild("content");
    // Anchored along the top edge of the view with the pivot at its own top, the content keeps its
    // top in place and grows downwards as the grid sizes it.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    auto& grid = content.AddComponent<GridLayout>();
    grid.constraint = GridLayout::Constraint::FixedColumnCount;
    // Sixty cells in 4 columns make 15 rows, 1800 units of cells in a view 600 high, so the list
    // has room to glide.
    grid.constraintCount = 4;
    grid.cellSize = {180, 120};
    grid.fitSize = true;
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.content.Reset(&content);
    scroll.horizontal = false;
    for (int i = 0; i < 60; ++i) {
        Node& cell = AddImage(content, "cell" + std::to_string(i), {180, 120});
        auto& button = cell.AddComponent<Button>();
        button.targetGraphic.Reset(cell.GetComponent<Image>());
        button.pressScale = 0.95f;
    }
    Node& side = root.AddChild("side");
    side.AddComponent<CanvasGroup>();
    for (int g = 0; g < 5; ++g) {
        Node& row = side.AddChild("row" + std::to_string(g));
        auto& group = row.AddComponent<ToggleGroup>();
        for (int t = 0; t < 4; ++t) {
            Node& node = AddImage(row, "toggle" + std::to_string(t), {60, 60});
            auto& toggle = node.AddComponent<Toggle>();
            toggle.targetGraphic.Reset(node.GetComponent<Image>());
            toggle.checkmark.Reset(&AddImage(node, "mark", {40, 40}).AddComponent<Image>());
            toggle.SetGroup(&group);
        }
    }
    for (int i = 0; i < 10; ++i) {
        Node& bar = AddImage(side, "slider" + std::to_string(i), {300, 20});
        Node& fill = AddImage(bar, "fill", {0, 0});
        auto& slider = bar.AddComponent<Slider>();
        slider.fillRect.Reset(&fill);
        slider.SetValue(0.1f * static_cast<float>(i));
        Node& track = AddImage(side, "scrollbar" + std::to_string(i), {20, 300});
        auto& scrollbar = track.AddComponent<Scrollbar>();
        scrollbar.handleRect.Reset(&AddImage(track, "handle", {0, 0}));
        // Only the first bar is tied to the scroll view. The other nine are there for their load.
        if (i == 0) scroll.verticalScrollbar.Reset(&scrollbar);
    }
    auto& particles = root.AddChild("sparkles").AddComponent<ParticleSystem>();
    // At 100 a second, each living one second, the effect levels off at its limit of 100 particles
    // after about 60 frames. Earlier frames carry fewer.
    particles.ratePerSecond = 100;
    particles.lifetime = {1, 1};
    particles.maxParticles = 100;
    particles.gravity = {0, -300};
    particles.colorOverLife = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
    return scroll;
}

void BM_WidgetFrameAndDrawList(benchmark::State& state) {
    World& world = World::Instance();
    world.Clear();
    Screen::Set(1920, 1080);
    ScrollView& scroll = BuildScreen(world.CreateScene("Bench"));
    // The list and the builder live across all frames, so their construction isn't part of a
    // measured frame.
    DrawList list;
    DrawListBuilder builder;
    bench::FrameTimes times;
    // Counted up before the test, so the first push comes in frame 120 with -1500, the next in
    // frame 240 with 1500, and so on in turn every two virtual seconds.
    int frame = 0;
    for (auto _ : state) {
        // Keep the list gliding up and down, so that its buttons move every frame.
        if (++frame % 120 == 0) scroll.SetVelocity({0, frame % 240 == 0 ? 1500.0f : -1500.0f});
        // The push above stays outside the measured span.
        times.Start();
        world.Frame(1.0 / 60);
        // Built after the world's frame, so the list shows what that frame has just moved.
        builder.Build(list, DrawOrder::Current());
        // Keeps the compiler from dropping the list as an unused result.
        benchmark::DoNotOptimize(list);
        times.Stop();
    }
    times.ReportP99(state, "p99_us");
    world.Clear();
}
BENCHMARK(BM_WidgetFrameAndDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pk
