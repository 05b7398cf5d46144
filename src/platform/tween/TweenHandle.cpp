/*
 * Forwards sequence-building calls from a weak handle to the live sequence. Each nesting call
 * passes its child's weak pointer to Nest, which checks both sides and picks the matching
 * SequenceTween method; the interval and callback calls go there directly. When the sequence is
 * gone they just return the handle, so chains go on.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/SequenceTween.h"

namespace pk {

SequenceHandle::SequenceHandle(std::weak_ptr<SequenceTween> sequence)
    : TweenSettings(std::weak_ptr<Tween>(sequence.lock())) {}

SequenceTween* SequenceHandle::Sequence() const {
    // The downcast holds because the constructors store either a SequenceTween or nothing; a null
    // from Live stays null.
    return static_cast<SequenceTween*>(Live());
}

SequenceHandle& SequenceHandle::Nest(Place place, float at, const std::weak_ptr<Tween>& child) {
    SequenceTween* sequence = Sequence();
    auto tween = child.lock();
    // Ended children are dropped quietly; started or already nested ones pass through and are
    // refused with a warning in SequenceTween::Add.
    if (!sequence || !tween || tween->Dead()) return *this;
    switch (place) {
        case Place::Append:
            sequence->Append(std::move(tween));
            break;
        case Place::Join:
            sequence->Join(std::move(tween));
            break;
        case Place::Insert:
            sequence->Insert(at, std::move(tween));
            break;
    }
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& t) {
    // The 0 is a filler: Nest reads `at` for Insert alone.
    return Nest(Place::Append, 0, t.Weak());
}
SequenceHandle& SequenceHandle::Append(const SequenceHandle& s) {
    return Nest(Place::Append, 0, s.Weak());
}
SequenceHandle& SequenceHandle::Join(const TweenHandle& t) {
    return Nest(Place::Join, 0, t.Weak());
}
SequenceHandle& SequenceHandle::Join(const SequenceHandle& s) {
    return Nest(Place::Join, 0, s.Weak());
}
SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& t) {
    return Nest(Place::Insert, at, t.Weak());
}
SequenceHandle& SequenceHandle::Insert(float at, const SequenceHandle& s) {
    return Nest(Place::Insert, at, s.Weak());
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (SequenceTween* s = Sequence()) s->AppendInterval(seconds);
    return *this;
}
SequenceHandle& SequenceHandle::InsertInterval(float at, float seconds) {
    if (SequenceTween* s = Sequence()) s->InsertInterval(at, seconds);
    return *this;
}
SequenceHandle& SequenceHandle::AppendCallback(Tween::Callback callback) {
    if (SequenceTween* s = Sequence()) s->AppendCallback(std::move(callback));
    return *this;
}
SequenceHandle& SequenceHandle::InsertCallback(float at, Tween::Callback callback) {
    if (SequenceTween* s = Sequence()) s->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace pk
