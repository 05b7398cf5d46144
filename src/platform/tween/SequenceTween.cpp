#include "platform/tween/SequenceTween.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace pk {

SequenceTween::SequenceTween() {
    ease = Ease::Linear;
}

bool SequenceTween::CanNest(const Tween& child) {
    return !child.Nested() && !child.Started() && !child.Dead();
}

bool SequenceTween::Contains(const Tween& tween) const {
    for (const Tween* t = this; t; t = t->parent_)
        if (t == &tween) return true;
    return false;
}

void SequenceTween::Add(float at, std::shared_ptr<Tween> child) {
    if (!Open() || !child || !CanNest(*child) || Contains(*child)) {
        log::Warn("[Tween] a tween joins one sequence once, before either starts or is nested");
        return;
    }
    child->parent_ = this;
    lastStart_ = at;
    duration_ = std::max(duration_, at + child->FullDuration());
    auto place = std::upper_bound(entries_.begin(), entries_.end(), at,
                                  [](float t, const Entry& e) { return t < e.start; });
    entries_.insert(place, Entry{at, std::move(child), {}});
}

void SequenceTween::Append(std::shared_ptr<Tween> child) {
    Add(duration_, std::move(child));
}
void SequenceTween::Join(std::shared_ptr<Tween> child) {
    Add(lastStart_, std::move(child));
}
void SequenceTween::Insert(float at, std::shared_ptr<Tween> child) {
    Add(std::max(0.0f, at), std::move(child));
}

void SequenceTween::AppendInterval(float seconds) {
    if (!Open()) return;
    lastStart_ = duration_;
    duration_ += std::max(0.0f, seconds);
}

void SequenceTween::InsertInterval(float at, float seconds) {
    if (!Open() || seconds <= 0) return;
    for (auto& entry : entries_)
        if (entry.start >= at) entry.start += seconds;
    if (lastStart_ >= at) lastStart_ += seconds;
    duration_ = std::max(duration_, at) + seconds;
}

void SequenceTween::AppendCallback(Callback callback) {
    InsertCallback(duration_, std::move(callback));
}

void SequenceTween::InsertCallback(float at, Callback callback) {
    if (!Open()) return;
    at = std::max(0.0f, at);
    duration_ = std::max(duration_, at);
    auto place = std::upper_bound(entries_.begin(), entries_.end(), at,
                                  [](float t, const Entry& e) { return t < e.start; });
    entries_.insert(place, Entry{at, nullptr, std::move(callback)});
}

void SequenceTween::Render(float time) {
    if (time >= cursor_)
        RenderForward(time);
    else
        RenderBackward(time, true);
    cursor_ = time;
}

// A completed step is played again at its end in each frame; where a later step writes the same
// property of the same target in the same pass, nothing of that is seen, and it is left out. The
// marks hold until a step starts, ends or is killed, or the sequence rewinds.
void SequenceTween::MarkRewritten(float time) {
    marksStale_ = false;
    written_.clear();
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        entry.rewritten = false;
        if (entry.start > time || !entry.tween) continue;
        const Tween& child = *entry.tween;
        if (!child.channel || child.Dead() || !child.Started() || child.hasOwner) continue;
        const std::pair key{child.target, child.channel};
        if (std::find(written_.begin(), written_.end(), key) == written_.end())
            written_.push_back(key);
        else
            entry.rewritten = child.Completed() && !child.onUpdate;
    }
}

// A step done is done: the steps before the first one under way are passed over until the
// sequence rewinds, and only the steps from there are played.
void SequenceTween::RenderForward(float time) {
    if (marksStale_) MarkRewritten(time);
    bool finished = true;  // every entry before this one is done
    // Index loop: a callback may kill this sequence, which only marks it dead.
    for (std::size_t i = done_; i < entries_.size() && !Dead(); ++i) {
        Entry& entry = entries_[i];
        if (entry.start > time) break;
        Play(entry, time);
        // A callback that rewound the sequence moved done_ back.
        if (finished && done_ == i && Done(entry))
            done_ = i + 1;
        else
            finished = false;
    }
}

void SequenceTween::Play(Entry& entry, float time) {
    if (!entry.tween) {
        if (!entry.fired) {
            entry.fired = true;
            Call(entry.callback, "sequence");
        }
        return;
    }
    if (entry.rewritten) return;
    Tween& child = *entry.tween;
    if (child.Dead()) return;
    if (!child.Alive()) {
        child.Dispose(true);
        return;
    }
    if (child.Completed() && child.Position() >= time - entry.start) return;
    const bool started = child.Started(), completed = child.Completed();
    child.Goto(time - entry.start);
    if (child.Started() != started || child.Completed() != completed || child.Dead()) marksStale_ = true;
}

// A step that reports its updates is played at its end in every frame, done or not.
bool SequenceTween::Done(const Entry& entry) {
    if (!entry.tween) return entry.fired;
    const Tween& child = *entry.tween;
    return child.Dead() || (child.Completed() && !child.ReportsUpdates());
}

bool SequenceTween::ReportsUpdates() const {
    if (onUpdate) return true;
    for (const auto& entry : entries_)
        if (entry.tween && entry.tween->ReportsUpdates()) return true;
    return false;
}

void SequenceTween::RenderBackward(float time, bool fireCallbacks) {
    marksStale_ = true;
    done_ = 0;
    for (std::size_t i = entries_.size(); i-- > 0 && !Dead();) {
        Entry& entry = entries_[i];
        if (!entry.tween) {
            if (fireCallbacks && entry.start >= time && !entry.fired) {
                entry.fired = true;
                Call(entry.callback, "sequence");
            }
            continue;
        }
        Tween& child = *entry.tween;
        if (child.Dead() || !child.Started()) continue;
        child.Goto(std::clamp(time - entry.start, 0.0f, child.FullDuration()));
    }
}

void SequenceTween::BeginCycle(int cycle) {
    marksStale_ = true;
    done_ = 0;
    for (auto& entry : entries_) entry.fired = false;
    if (loopType == LoopType::Restart) {
        RenderBackward(0, false);
    }
    cursor_ = loopType == LoopType::Yoyo && cycle % 2 == 1 ? duration_ : 0;
    if (loopType == LoopType::Incremental) OnIncrement();
}

void SequenceTween::OnIncrement() {
    for (auto& entry : entries_)
        if (entry.tween) entry.tween->OnIncrement();
}

void SequenceTween::DisposeChildren(bool silent) {
    for (auto& entry : entries_)
        if (entry.tween) entry.tween->Dispose(silent);
}

}  // namespace pk
