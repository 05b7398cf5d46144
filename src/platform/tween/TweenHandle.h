#pragma once
// Handles to tweens. A handle does not keep its tween alive: once the tween has ended (completed,
// killed, or its owner gone) the handle reads as empty and every call on it does nothing.
// Settings return the handle, so that they chain:
//   Tweens::MoveLocal(card, slot, 0.3f).SetEase(Ease::OutBack).SetUnscaled(true).OnComplete(Land);

#include <memory>

#include "platform/core/Weak.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace pk {

class SequenceTween;

template <class Self>
class TweenSettings {
  public:
    TweenSettings() = default;
    explicit TweenSettings(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    // Present and not yet ended.
    bool IsActive() const { return Live() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    // Active, not paused and not complete (a tween waiting out its delay is playing).
    bool IsPlaying() const {
        Tween* t = Live();
        return t && !t->paused && !t->Completed();
    }
    // Has reached its end but is still held: a step inside a sequence that plays on.
    bool IsComplete() const {
        Tween* t = Live();
        return t && t->Completed();
    }
    // Seconds played after the delay, all loops counted; 0 once ended.
    float Elapsed() const {
        Tween* t = Live();
        return t ? std::max(0.0f, t->Position() - t->delay) : 0.0f;
    }
    // One cycle's length.
    float Duration() const {
        Tween* t = Live();
        return t ? t->CycleDuration() : 0.0f;
    }

    Self& SetEase(Ease ease) {
        return Set([&](Tween& t) { t.ease = ease, t.curve.reset(); });
    }
    Self& SetEase(const AnimationCurve& curve) {
        return Set([&](Tween& t) { t.curve = curve; });
    }
    Self& SetDelay(float seconds) {
        return Set([&](Tween& t) { t.delay = std::max(0.0f, seconds); });
    }
    // count -1 loops for ever.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Set([&](Tween& t) { t.loops = count, t.loopType = type; });
    }
    // Real time instead of game time: runs on while the time scale is 0. Ignored when nested.
    Self& SetUnscaled(bool unscaled = true) {
        return Set([&](Tween& t) { t.unscaled = unscaled; });
    }
    // The end value is added to the start value read when the tween starts.
    Self& SetRelative(bool relative = true) {
        return Set([&](Tween& t) { t.relative = relative; });
    }
    // The tween ends silently with its owner.
    Self& SetOwner(const Lifetime& owner) {
        return Set([&](Tween& t) { t.owner = owner.Watch(), t.hasOwner = true; });
    }
    // What KillTarget matches; node and graphic tweens set their object.
    Self& SetTarget(const void* target) {
        return Set([&](Tween& t) { t.target = target; });
    }
    Self& OnStart(Tween::Callback c) {
        return Set([&](Tween& t) { t.onStart = std::move(c); });
    }
    Self& OnUpdate(Tween::Callback c) {
        return Set([&](Tween& t) { t.onUpdate = std::move(c); });
    }
    Self& OnStepComplete(Tween::Callback c) {
        return Set([&](Tween& t) { t.onStepComplete = std::move(c); });
    }
    Self& OnComplete(Tween::Callback c) {
        return Set([&](Tween& t) { t.onComplete = std::move(c); });
    }
    // Runs when the tween is killed and also after it has completed.
    Self& OnKill(Tween::Callback c) {
        return Set([&](Tween& t) { t.onKill = std::move(c); });
    }

    void Pause() {
        Set([](Tween& t) { t.paused = true; });
    }
    void Play() {
        Set([](Tween& t) { t.paused = false; });
    }
    // Stops where it stands; OnKill runs, OnComplete does not. A nested tween stops affecting its
    // sequence.
    void Kill();
    // Jumps to the end, then OnComplete and OnKill. Top-level tweens only.
    void Complete();

    std::weak_ptr<Tween> Weak() const { return tween_; }
    bool operator==(const TweenSettings& o) const { return Live() == o.Live(); }

  protected:
    Tween* Live() const {
        auto t = tween_.lock();
        return t && !t->Dead() ? t.get() : nullptr;
    }
    template <class F>
    Self& Set(F&& apply) {
        if (Tween* t = Live()) apply(*t);
        return static_cast<Self&>(*this);
    }
    std::weak_ptr<Tween> tween_;
};

class TweenHandle : public TweenSettings<TweenHandle> {
  public:
    using TweenSettings::TweenSettings;
};

class SequenceHandle : public TweenSettings<SequenceHandle> {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceTween> sequence);
    operator TweenHandle() const { return TweenHandle(tween_); }

    // The tween leaves the manager and plays as part of this sequence. A tween that has started
    // or is already nested is refused with a warning. Build a sequence before nesting it: once
    // nested (or started) it takes no more steps.
    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Append(const SequenceHandle& sequence);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Join(const SequenceHandle& sequence);
    SequenceHandle& Insert(float at, const TweenHandle& tween);
    SequenceHandle& Insert(float at, const SequenceHandle& sequence);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& InsertInterval(float at, float seconds);
    SequenceHandle& AppendCallback(Tween::Callback callback);
    SequenceHandle& InsertCallback(float at, Tween::Callback callback);

  private:
    enum class Place { Append, Join, Insert };
    SequenceHandle& Nest(Place place, float at, const std::weak_ptr<Tween>& child);
    SequenceTween* Sequence() const;
};

template <class Self>
void TweenSettings<Self>::Kill() {
    if (Tween* t = Live()) t->Dispose(false);
}

template <class Self>
void TweenSettings<Self>::Complete() {
    Tween* t = Live();
    if (!t || t->Nested()) return;
    t->GotoEnd();
    t->Dispose(false);
}

}  // namespace pk
