/*
 * Keeps the list of top-level tweens and moves them on each Update. Factories build a tween,
 * Register adds it to the shared list and returns a weak handle, and Update advances the entries,
 * then sweeps out those that died or were nested into a sequence. Kills leave dead entries in
 * place until that sweep, while Clear empties the list at once.
 */
#include "platform/tween/Tweens.h"

#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Time.h"
#include "platform/tween/SequenceTween.h"
#include "platform/tween/Tweener.h"

namespace pk {
namespace {

struct Entry {
    std::shared_ptr<Tween> tween;
    std::uint64_t bornFrame;
};

std::vector<Entry>& List() {
    static std::vector<Entry> list;
    return list;
}

// A nested tween is advanced by its sequence, so its entry here counts as finished; keeping it
// would advance it twice.
bool Ended(const Entry& e) {
    return e.tween->Dead() || e.tween->Nested();
}

void Advance(Tween& tween, float delta) {
    // Checked before the pause, so a paused tween still ends when its owner goes.
    if (!tween.Alive()) {
        tween.Dispose(true);
        return;
    }
    if (tween.paused) return;
    tween.Goto(tween.Position() + delta);
    // onComplete has already run inside Goto, so this adds onKill after it.
    if (tween.Completed()) tween.Dispose(false);
}

// A value tween's update, or anything else that throws while the tween moves, ends that tween
// alone: it would throw again every frame.
void AdvanceGuarded(Tween& tween, float delta) {
    bool advanced = false;
    RunGuarded(
        [&] {
            Advance(tween, delta);
            advanced = true;
        },
        [] { return std::string("[Tween] a tween's update"); });
    // Still false only if Advance threw, in which case the tween ends without onKill.
    if (!advanced) tween.Dispose(true);
}

template <class T>
TweenHandle MakeValue(T from, T to, float duration, std::function<void(T)> update) {
    // Capture reads this getter at the start, so `from` stands in for a property's current value.
    auto get = [from] { return from; };
    auto set = [update = std::move(update)](const T& v) {
        if (update) update(v);
    };
    return Tweens::Register(std::make_shared<PropertyTween<T>>(get, set, to, duration));
}

}  // namespace

TweenHandle Tweens::Register(std::shared_ptr<Tween> tween) {
    TweenHandle handle(tween);
    List().push_back({std::move(tween), Time::FrameCount()});
    return handle;
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    auto& list = List();
    const std::uint64_t frame = Time::FrameCount();
    const std::size_t count = list.size();  // tweens made from here on wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // A tween registered earlier in this frame is skipped too; its first step comes in a later
        // frame.
        if (Ended(list[i]) || list[i].bornFrame == frame) continue;
        std::shared_ptr<Tween> tween = list[i].tween;  // the list may grow under a callback
        AdvanceGuarded(*tween, tween->unscaled ? unscaledDelta : scaledDelta);
    }
    std::erase_if(list, Ended);
}

int Tweens::KillTarget(const void* target, bool complete) {
    // Null is the default target, so matching it would hit every tween without one.
    if (!target) return 0;
    int killed = 0;
    auto& list = List();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Steps inside a sequence are passed over here even when their target matches.
        if (Ended(list[i]) || list[i].tween->target != target) continue;
        TweenHandle handle(list[i].tween);
        complete ? handle.Complete() : handle.Kill();
        ++killed;
    }
    return killed;
}

int Tweens::KillAll(bool complete) {
    int killed = 0;
    auto& list = List();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (Ended(list[i])) continue;
        TweenHandle handle(list[i].tween);
        complete ? handle.Complete() : handle.Kill();
        ++killed;
    }
    return killed;
}

void Tweens::Clear() {
    auto& list = List();
    // Silent disposal runs no onKill, for nested steps either.
    for (std::size_t i = 0; i < list.size(); ++i) list[i].tween->Dispose(true);
    list.clear();
}

int Tweens::ActiveCount() {
    int active = 0;
    for (const auto& e : List())
        if (!Ended(e)) ++active;
    return active;
}

bool Tweens::AnyMoving() {
    const bool scaledMoves = Time::TimeScale() > 0;
    for (const auto& e : List())
        if (!Ended(e) && !e.tween->paused && (e.tween->unscaled || scaledMoves)) return true;
    return false;
}

SequenceHandle Tweens::Sequence() {
    auto sequence = std::make_shared<SequenceTween>();
    // The list keeps the owning pointer; the returned handle is weak.
    Register(sequence);
    return SequenceHandle(sequence);
}

TweenHandle Tweens::Value(float from, float to, float d, std::function<void(float)> u) {
    return MakeValue(from, to, d, std::move(u));
}
// Mix rounds to the nearest whole number: 0 to 10 at progress 0.26 passes 3.
TweenHandle Tweens::Value(int from, int to, float d, std::function<void(int)> u) {
    return MakeValue(from, to, d, std::move(u));
}
TweenHandle Tweens::Value(Vec2 from, Vec2 to, float d, std::function<void(Vec2)> u) {
    return MakeValue(from, to, d, std::move(u));
}
TweenHandle Tweens::Value(Vec3 from, Vec3 to, float d, std::function<void(Vec3)> u) {
    return MakeValue(from, to, d, std::move(u));
}
TweenHandle Tweens::Value(Color from, Color to, float d, std::function<void(Color)> u) {
    return MakeValue(from, to, d, std::move(u));
}

}  // namespace pk
