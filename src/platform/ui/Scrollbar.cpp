/*
 * Keeps a value and a handle share, both within 0 to 1, and shows them through the handle's
 * anchors. UpdateVisuals goes from value to place, and FollowPointer goes from place back to
 * value, so the two formulas must stay inverses.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/scene/Node.h"
#include "platform/ui/PointerSpace.h"

namespace pk {

Scrollbar::Scrollbar(const Scrollbar& other)
    : Cloneable(other),
      handleRect(other.handleRect),
      value_(other.value_),
      size_(other.size_),
      direction_(other.direction_) {}

void Scrollbar::RemapAfterClone(const CloneMap& map) {
    Selectable::RemapAfterClone(map);
    map.Remap(handleRect);
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    size = Clamp01(size);
    if (size == size_) return;
    size_ = size;
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
    // Clamping before comparing means that dragging on beyond an end doesn't notify again.
    value = Clamp01(value);
    if (value == value_) return;
    value_ = value;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::OnActivate() {
    Selectable::OnActivate();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    Node* handle = handleRect.Get();
    if (!handle) return;
    const int axis = Axis();
    // Value 0.25 with size 0.2 covers 0.2 to 0.4 of the track; reversed, it covers 0.6 to 0.8.
    float start = value_ * (1 - size_);
    if (Reversed()) start = 1 - start - size_;
    Vec2 min{0, 0};
    Vec2 max{1, 1};
    min[axis] = start;
    max[axis] = start + size_;
    handle->SetAnchors(min, max);
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    // Set before FollowPointer uses it; it is 0 for a press beside the handle.
    grabOffset_ = GrabOffset(handleRect.Get(), event, Axis());
    FollowPointer(event);
}

void Scrollbar::OnDrag(PointerEvent& event) {
    if (IsInteractable()) FollowPointer(event);
}

// The handle's centre goes under the finger (less the grab offset), within the track.
void Scrollbar::FollowPointer(const PointerEvent& event) {
    Node* handle = handleRect.Get();
    Node* track = handle && handle->Parent() ? handle->Parent() : &GetNode();
    const auto local = PointerInNode(*track, event);
    if (!local) return;
    const int axis = Axis();
    const Rect rect = track->LocalRect();
    const float room = rect.Size()[axis] * (1 - size_);
    // A handle that fills the track has nowhere to go, and the division below needs room.
    if (room <= 0) return;
    const float centre = (*local)[axis] - grabOffset_ - rect.Min()[axis];
    // On a track of 100 with size 0.2, room is 80, and a centre at 50 gives (50 - 10) / 80 = 0.5.
    float t = (centre - rect.Size()[axis] * size_ / 2) / room;
    if (Reversed()) t = 1 - t;
    SetValue(t);
}

}  // namespace pk
