#pragma once
// A timeline of nested tweens, intervals and callbacks. Appended steps run one after the other,
// a joined step starts with the step appended before it, an inserted step or callback starts at a
// given time. Children are rendered in the order of their start times (ties in the order they
// were added), so a step that follows another on the same value reads the value the first left.
// A nested step plays on its sequence's clock: its own time base is ignored, and so is the
// sequence's ease. In the order of same-frame completions a sequence counts as made when the
// sequence itself was made. A step whose owner or target is gone drops out silently.

#include <memory>
#include <utility>
#include <vector>

#include "platform/tween/Tween.h"

namespace pk {

class SequenceTween : public Tween {
  public:
    SequenceTween();

    void Append(std::shared_ptr<Tween> child);
    void Join(std::shared_ptr<Tween> child);
    void Insert(float at, std::shared_ptr<Tween> child);
    void AppendInterval(float seconds);
    // Pushes everything that starts at or after `at` later by `seconds`.
    void InsertInterval(float at, float seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(float at, Callback callback);

    float CycleDuration() const override { return duration_; }
    // True when a tween may still be added: a sequence is fixed once it starts or is nested,
    // since its parent has taken its length.
    bool Open() const { return !Started() && !Nested(); }
    // A tween can be nested once, before it starts, and never into itself.
    static bool CanNest(const Tween& child);

  protected:
    void Render(float time) override;
    void BeginCycle(int cycle) override;
    void OnIncrement() override;
    void DisposeChildren(bool silent) override;
    bool ReportsUpdates() const override;

  private:
    friend class Tween;  // a step killed marks its sequence's marks stale
    struct Entry {
        float start;
        std::shared_ptr<Tween> tween;  // null for a callback
        Callback callback;
        bool fired = false;
        bool rewritten = false;  // a later step under way writes the same value
    };
    void Add(float at, std::shared_ptr<Tween> child);
    // True for this sequence and the sequences that hold it: nesting one of them would loop.
    bool Contains(const Tween& tween) const;
    void RenderForward(float time);
    void Play(Entry& entry, float time);
    static bool Done(const Entry& entry);
    void MarkRewritten(float time);
    // Callbacks fire on a played backwards pass (yoyo), not on a rewind for a restart.
    void RenderBackward(float time, bool fireCallbacks);

    std::vector<Entry> entries_;  // sorted by start, stable
    float duration_ = 0;
    float lastStart_ = 0;
    float cursor_ = 0;
    std::vector<std::pair<const void*, const void*>> written_;  // of MarkRewritten
    bool marksStale_ = true;
    std::size_t done_ = 0;  // entries before it are done until the sequence rewinds
};

}  // namespace pk
