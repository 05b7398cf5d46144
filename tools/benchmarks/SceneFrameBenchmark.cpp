// One frame of the table: 52 cards moving on a tilted camera canvas and 100 widgets on an
// overlay canvas, then the walk that the draw list and touch read.
#include <benchmark/benchmark.h>

#include "FrameTimes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/DrawOrder.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/World.h"

namespace pk {
namespace {

// Builds a synthetic scene and times two things on it: a world frame followed by a count of
// visible draw items, and a raycast at one fixed point. Both benchmarks clear the shared World,
// build the same scene into it and clear it again when they finish. Cards get a new position and
// angle from their own phase each time their frame hook runs, while widgets keep the layout they
// are built with. The graphics have an empty mesh builder, so the figures include no mesh-building
// work of their own.
class Flat : public Cloneable<Flat, Graphic> {
  protected:
    void BuildMesh(MeshBuilder&, const MeshContext&) override {}
};

// Stands in for a tween: moves and turns its card every frame.
class Wander : public Cloneable<Wander> {
  public:
    float phase = 0;

  protected:
    void OnFrame() override {
        phase += Time::DeltaTime();
        Node& node = GetNode();
        // The phase is in radians, so a card follows an ellipse reaching 600 across and 300 up,
        // and closes it each time the phase grows by about 6.28.
        node.SetAnchoredPosition({std::cos(phase) * 600, std::sin(phase) * 300});
        node.SetLocalEulerAngles({38, 0, phase * 20});
    }
};

void BuildTable(Scene& scene) {
    Node& eye = scene.AddRoot("Camera");
    eye.SetLocalPosition({0, 0, -1000});
    Camera& camera = eye.AddComponent<Camera>();
    Camera::SetMain(&camera);

    Node& tableRoot = scene.AddRoot("Table");
    tableRoot.AddComponent<CanvasScaler>();
    Canvas& table = tableRoot.AddComponent<Canvas>();
    table.mode = Canvas::Mode::Camera;
    table.camera.Reset(&camera);
    table.SetSortingLayer("Game");
    for (int i = 0; i < 52; ++i) {
        Node& card = tableRoot.AddChild("card." + std::to_string(i + 1));
        card.SetSizeDelta({180, 260});
        card.AddComponent<Flat>().cullBackFace = true;
        // Starting phases run from 0 to 5.1, short of a full turn of 6.28, so no two cards start
        // at the same place.
        card.AddComponent<Wander>().phase = static_cast<float>(i) * 0.1f;
        card.AddChild("shadow").AddComponent<Flat>();
    }

    Node& uiRoot = scene.AddRoot("UI");
    uiRoot.AddComponent<CanvasScaler>();
    uiRoot.AddComponent<Canvas>().SetSortingLayer("UI");
    for (int p = 0; p < 10; ++p) {
        Node& panel = uiRoot.AddChild("panel" + std::to_string(p));
        panel.AddComponent<CanvasGroup>();
        // Panels 0, 3, 6 and 9 get a mask, so 40 of the 100 widgets sit under one.
        if (p % 3 == 0) panel.AddComponent<RectMask>();
        panel.SetSizeDelta({400, 300});
        for (int w = 0; w < 10; ++w) {
            Node& widget = panel.AddChild("w" + std::to_string(w));
            widget.SetAnchors({0, 0}, {1, 0});
            widget.SetSizeDelta({0, 30});
            // Offsets run from 0 to 270 in steps of the widget height, so rows touch without
            // overlapping.
            widget.SetAnchoredPosition({0, 30.0f * static_cast<float>(w)});
            widget.AddComponent<Flat>();
        }
    }
}

void BM_TableFrameAndDrawWalk(benchmark::State& state) {
    World& world = World::Instance();
    world.Clear();
    Screen::Set(1920, 1080);
    BuildTable(world.CreateScene("Bench"));
    bench::FrameTimes times;
    for (auto _ : state) {
        times.Start();
        world.Frame(1.0 / 60);
        const DrawOrder& order = DrawOrder::Current();
        std::size_t drawn = 0;
        for (const DrawCanvas& canvas : order.Canvases())
            for (const DrawItem& item : order.Items(canvas)) drawn += item.visible ? 1 : 0;
        // Keeps the compiler from dropping the walk, whose count is otherwise unused.
        benchmark::DoNotOptimize(drawn);
        times.Stop();
    }
    times.ReportP99(state, "p99_us");
    world.Clear();
}
BENCHMARK(BM_TableFrameAndDrawWalk)->Unit(benchmark::kMicrosecond);

void BM_TapHitTest(benchmark::State& state) {
    World& world = World::Instance();
    world.Clear();
    BuildTable(world.CreateScene("Bench"));
    // One frame runs before timing starts, and none runs inside the loop, so each raycast meets
    // the same card positions.
    world.Frame(1.0 / 60);
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Instance().Raycast({960, 300}));
    world.Clear();
}
BENCHMARK(BM_TapHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pk
