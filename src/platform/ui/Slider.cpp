/*
 * Keeps one clamped value and shows it through the anchors of two other nodes. Presses and drags
 * end in FollowPointer, which turns the finger's place on the track into a fraction;
 * SetNormalizedValue scales that to the range, and Set clamps it, drops an unchanged value,
 * redraws and then notifies. A change of range or direction redraws as well, since the same value
 * then sits elsewhere.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/scene/Node.h"
#include "platform/ui/PointerSpace.h"

namespace pk {

Slider::Slider(const Slider& other)
    : Cloneable(other),
      fillRect(other.fillRect),
      handleRect(other.handleRect),
      min_(other.min_),
      max_(other.max_),
      value_(other.value_),
      wholeNumbers_(other.wholeNumbers_),
      direction_(other.direction_) {}

void Slider::RemapAfterClone(const CloneMap& map) {
    Selectable::RemapAfterClone(map);
    map.Remap(fillRect);
    map.Remap(handleRect);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    if (wholeNumbers_) {
        min_ = std::round(min_);
        max_ = std::round(max_);
    }
    // May change the value and notify. When the value still fits, Set returns early without
    // drawing, so the call after it is needed: value 5 moves from 0.5 to 0.25 as the range 0..10
    // becomes 0..20.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetRange(min_, max_);
}

float Slider::ClampValue(float value) const {
    const float low = std::min(min_, max_);
    const float high = std::max(min_, max_);
    // The ends may come in reverse, and std::clamp needs low <= high. Rounding last cannot leave
    // the range, because SetRange has rounded the ends too.
    value = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

float Slider::NormalizedValue() const {
    if (min_ == max_) return 0;
    return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::Set(float value, bool notify) {
    value = ClampValue(value);
    if (value == value_) return;
    value_ = value;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::OnActivate() {
    Selectable::OnActivate();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float t = NormalizedValue();
    if (Node* fill = fillRect.Get()) {
        Vec2 min{0, 0};
        Vec2 max{1, 1};
        if (Reversed()) {
            min[axis] = 1 - t;
        } else {
            max[axis] = t;
        }
        fill->SetAnchors(min, max);
    }
    if (Node* handle = handleRect.Get()) {
        Vec2 min{0, 0};
        Vec2 max{1, 1};
        min[axis] = max[axis] = Reversed() ? 1 - t : t;
        handle->SetAnchors(min, max);
    }
}

// The handle's track when there is a handle, else the fill's, else the slider itself.
Node* Slider::Track() const {
    if (Node* handle = handleRect.Get(); handle && handle->Parent()) return handle->Parent();
    if (Node* fill = fillRect.Get(); fill && fill->Parent()) return fill->Parent();
    return &GetNode();
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    // Measured before FollowPointer, which subtracts it, and kept for the drags that follow.
    grabOffset_ = GrabOffset(handleRect.Get(), event, Axis());
    FollowPointer(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (IsInteractable()) FollowPointer(event);
}

void Slider::FollowPointer(const PointerEvent& event) {
    Node* track = Track();
    const auto local = PointerInNode(*track, event);
    if (!local) return;
    const Rect rect = track->LocalRect();
    const int axis = Axis();
    const float length = rect.Size()[axis];
    if (length <= 0) return;
    // With a track from -100 to 100, a finger at 50 and an offset of 10 this is (50 - 10 + 100) /
    // 200 = 0.7, or 0.3 once reversed.
    float t = Clamp01(((*local)[axis] - grabOffset_ - rect.Min()[axis]) / length);
    if (Reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

}  // namespace pk
