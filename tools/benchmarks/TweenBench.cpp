// One frame of tween and routine work at a busy moment of a match: 52 card tweens (moves, turns
// and scales, some in sequences) and 100 others (fades, tints, value tweens, punches), plus the
// routines that wait on them.
#include <benchmark/benchmark.h>

#include "FrameTimes.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Routines.h"
#include "platform/async/Wait.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace pk;

// Virtual time moves by this fixed step in every frame, so the work of a frame doesn't depend on
// how long the one before it really took.
constexpr float kFrame = 1.0f / 60;

// The handle comes in by value, so the coroutine keeps its own copy. A reference would dangle,
// because the sequence in MakeCardTweens() is a local of one loop pass.
Task Watch(TweenHandle tween) {
    co_await Wait::ForTween(tween);
}

// Endless loops keep the load constant however long the benchmark runs.
void MakeCardTweens(Scene& scene, const Lifetime& owner) {
    for (int i = 0; i < 52; ++i) {
        Node& card = scene.AddRoot("card." + std::to_string(i));
        auto seq = Tweens::Sequence();
        seq.Append(Tweens::MoveLocal(card, {i * 10.0f, 200, 0}, 0.3f))
            .Join(Tweens::Rotate(card, {38, 0, 0}, 0.3f))
            .Join(Tweens::Scale(card, 0.7f, 0.3f))
            .Append(Tweens::RotateBy(card, {0, 0, 180}, 0.35f))
            .SetLoops(-1, LoopType::Yoyo)
            .SetOwner(owner);
        // Cards 0, 4, 8 and so on up to 48 are watched, which makes 13 routines.
        if (i % 4 == 0) Routines::Start(owner, Watch(seq));
    }
}

// The callbacks hold a reference to values, so the vector must outlive the tweens and keep its 60
// elements.
void MakeOtherTweens(Scene& scene, const Lifetime& owner, std::vector<float>& values) {
    Node& panel = scene.AddRoot("panel");
    values.assign(60, 0);
    // Durations run from 0.5 s to 1.09 s, so the loops drift out of step instead of all turning
    // back in one frame.
    for (int i = 0; i < 60; ++i)
        Tweens::Value(0.0f, 1.0f, 0.5f + 0.01f * i, [&values, i](float v) { values[i] = v; })
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine)
            .SetOwner(owner);
    // Twenty moves and twenty punches. They have no owner, so BM_TweenFrame ends them through
    // Tweens::Clear().
    for (int i = 0; i < 40; ++i) {
        Node& widget = panel.AddChild("widget." + std::to_string(i));
        if (i % 2 == 0)
            Tweens::MoveAnchoredY(widget, 30, 0.4f).SetLoops(-1, LoopType::Yoyo).SetUnscaled();
        else
            Tweens::PunchScale(widget, {0.1f, 0.1f, 0}, 0.5f, 2, 0).SetLoops(-1);
    }
}

void BM_TweenFrame(benchmark::State& state) {
    Time::ResetForTests();
    World& world = World::Instance();
    world.Clear();
    Scene& scene = world.CreateScene("Bench");
    Lifetime owner;
    std::vector<float> values;
    MakeCardTweens(scene, owner);
    MakeOtherTweens(scene, owner, values);
    Time::Advance(kFrame);
    bench::FrameTimes times;
    for (auto _ : state) {
        times.Start();
        Time::Advance(kFrame);
        Routines::Update();
        Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
        times.Stop();
    }
    // Read before Tweens::Clear(), so that it counts the tweens the measured frames carried.
    state.counters["tweens"] = Tweens::ActiveCount();
    times.ReportP99(state, "p99_us");
    // The tweens go first, while the vector and the nodes they write to still exist.
    Tweens::Clear();
    Routines::StopAll();
    world.Clear();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
