#pragma once
// The tween object: a timeline of a delay, then `loops` cycles of CycleDuration(). Plain tweens
// (Tweener) and sequences derive from it. Game code holds a TweenHandle, never a Tween; the
// manager or the sequence that holds a tween owns it.
//
// Rules that callers rely on:
// - A tween reads its start values when it starts (after its delay), not when it is made.
// - Completion runs OnComplete, then OnKill; a kill runs only OnKill and leaves things where they
//   stand. A tween whose owner or target is gone ends silently, with no callback.
// - An exception that leaves a callback is logged as an error and the frame goes on.

#include <functional>
#include <memory>
#include <optional>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace pk {

enum class LoopType {
    Restart,      // every cycle starts again from the start values
    Yoyo,         // every other cycle plays backwards
    Incremental,  // every cycle goes on from where the last one ended
};

class SequenceTween;

class Tween {
  public:
    using Callback = std::function<void()>;

    Tween();
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings, read when the tween starts
    float delay = 0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    Ease ease = kDefaultEase;
    std::optional<AnimationCurve> curve;  // replaces `ease` when set
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::weak_ptr<const bool> owner;
    bool hasOwner = false;
    const void* target = nullptr;  // what KillTarget matches
    // The property of `target` that the tween writes whole, or null: a sequence leaves out a
    // completed step whose value a later step under way writes again in the same frame.
    const void* channel = nullptr;

    // ---- timeline
    virtual float CycleDuration() const = 0;
    // Delay plus all cycles; infinite for endless loops.
    float FullDuration() const;
    // Moves the play head to `time` on this tween's own timeline (delay included).
    void Goto(float time);
    void GotoEnd();
    float Position() const { return position_; }

    // ---- state
    bool Started() const { return started_; }
    bool Completed() const { return completed_; }
    bool Dead() const { return dead_; }
    bool Nested() const { return parent_ != nullptr; }
    bool paused = false;
    // False once its owner or the object that it moves is gone.
    bool Alive() const;

    // Ends the tween: OnKill (unless silent), for nested tweens too.
    void Dispose(bool silent);

    // Runs a callback, logging what escapes it.
    static void Call(const Callback& callback, const char* what);

  protected:
    friend class SequenceTween;
    virtual void OnFirstStart() {}
    // Shows the state at `time` within one cycle (0 to CycleDuration()).
    virtual void Render(float time) = 0;
    // A new cycle begins; `cycle` counts from 0.
    virtual void BeginCycle(int cycle);
    virtual void OnIncrement() {}
    virtual bool TargetAlive() const { return true; }
    virtual void DisposeChildren(bool /*silent*/) {}
    // True when playing the tween again at its end runs an update callback.
    virtual bool ReportsUpdates() const { return static_cast<bool>(onUpdate); }
    int EffectiveLoops() const;

  private:
    void RenderCycle(int cycle, float local);

    SequenceTween* parent_ = nullptr;
    float position_ = 0;
    int cycle_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool dead_ = false;
};

}  // namespace pk
