/*
 * Turns a play head position into rendered cycles and lifecycle callbacks. Goto starts the tween
 * once its delay has passed, catches up on cycles skipped since the last call, renders through
 * RenderCycle and then reports completion. GotoEnd builds on it, and Dispose sets the dead flag
 * that Goto checks again after callbacks.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <limits>

#include "platform/core/Guard.h"
#include "platform/tween/SequenceTween.h"

namespace pk {

Tween::Tween() = default;

int Tween::EffectiveLoops() const {
    // An endless loop of nothing would never end; a nested tween cannot outlast its sequence.
    if (loops == 0) return 1;
    if (loops < 0 && (CycleDuration() <= 0 || parent_)) return 1;
    return loops;
}

float Tween::FullDuration() const {
    const int n = EffectiveLoops();
    if (n < 0) return std::numeric_limits<float>::infinity();
    return delay + CycleDuration() * static_cast<float>(n);
}

bool Tween::Alive() const {
    if (hasOwner) {
        auto alive = owner.lock();
        if (!alive || !*alive) return false;
    }
    return TargetAlive();
}

void Tween::Call(const Callback& callback, const char* what) {
    if (callback) RunGuarded(callback, [what] { return fmt::format("[Tween] {} callback", what); });
}

void Tween::BeginCycle(int /*cycle*/) {
    switch (loopType) {
        case LoopType::Restart:
            Render(0);
            break;
        case LoopType::Incremental:
            OnIncrement();
            break;
        case LoopType::Yoyo:
            break;
    }
}

void Tween::RenderCycle(int cycle, float local) {
    // With a 2-second cycle, cycle 1 of a yoyo at local 0.5 renders at 1.5, and its end renders at
    // 0.
    const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
    Render(backwards ? CycleDuration() - local : local);
}

void Tween::Goto(float time) {
    if (dead_) return;
    const bool rewinding = time < position_;
    position_ = time;
    // Only a tween not yet started waits here; one that rewinds into its delay goes on and renders
    // with no time played.
    if (time < delay && !started_) return;
    if (!started_) {
        started_ = true;
        OnFirstStart();
        Call(onStart, "start");
        if (dead_) return;
    }
    const int n = EffectiveLoops();
    const float cycleLength = CycleDuration();
    const float played = std::max(0.0f, time - delay);
    int cycle = 0;
    float local = cycleLength;
    if (cycleLength > 0) {
        cycle = static_cast<int>(std::floor(played / cycleLength));
        local = played - static_cast<float>(cycle) * cycleLength;
        // Clamping holds the last frame: with delay 1, cycle length 2 and 3 loops, time 7 gives
        // played 6 and cycle 3, which becomes cycle 2 at local 2.
        if (n >= 0 && cycle >= n) {
            cycle = n - 1;
            local = cycleLength;
        }
    }
    // Going back sets the cycle directly, with no step callbacks, and lets completion fire again.
    if (rewinding) {
        cycle_ = cycle;
        completed_ = false;
    }
    // A long frame may cross several cycles; each is shown at its end and the next begun in turn,
    // so no incremental shift is lost.
    while (cycle_ < cycle) {
        RenderCycle(cycle_, cycleLength);
        Call(onStepComplete, "step");
        if (dead_) return;
        BeginCycle(++cycle_);
    }
    RenderCycle(cycle, local);
    Call(onUpdate, "update");
    if (dead_) return;
    if (n >= 0 && time >= FullDuration() && !completed_) {
        completed_ = true;
        Call(onStepComplete, "step");
        if (!dead_) Call(onComplete, "complete");
    }
}

void Tween::GotoEnd() {
    const float end = FullDuration();
    if (std::isfinite(end)) {
        Goto(end);
        return;
    }
    // Endless: finish the cycle under way.
    const float cycleLength = CycleDuration();
    const int cycle = static_cast<int>(std::floor(std::max(0.0f, position_ - delay) / cycleLength));
    Goto(delay + cycleLength * static_cast<float>(cycle + 1) - 1e-6f);
    if (dead_) return;
    RenderCycle(cycle_, cycleLength);
    completed_ = true;
    Call(onComplete, "complete");
}

void Tween::Dispose(bool silent) {
    if (dead_) return;
    // Set first, so that a kill callback which disposes this tween again returns at once.
    dead_ = true;
    if (parent_) parent_->marksStale_ = true;
    DisposeChildren(silent);
    if (!silent) Call(onKill, "kill");
}

}  // namespace pk
