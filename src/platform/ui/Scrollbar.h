#pragma once
// A bar with a handle that shows which part of a longer content is in view: the handle's length is
// the visible share (Size) and its place the position (Value, 0 at the start end). Dragging the
// handle moves it with the finger; a press on the track brings the handle's centre there. A scroll
// view keeps its bars in step with the content and follows them when they are moved.

#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SlideDirection.h"

namespace pk {

class Scrollbar : public Cloneable<Scrollbar, Selectable> {
  public:
    using Direction = SlideDirection;

    Scrollbar() = default;
    // A copy starts with no listeners: those of the original belong to the original's owners.
    Scrollbar(const Scrollbar& other);

    // Its parent is the track it slides in.
    Weak<Node> handleRect;
    Signal<float> onValueChanged;

    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // Share of the track that the handle covers, 0 to 1.
    float Size() const { return size_; }
    void SetSize(float size);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

  protected:
    bool UsesDrags() const override { return true; }
    void OnActivate() override;
    void RemapAfterClone(const CloneMap& map) override;

  private:
    void Set(float value, bool notify);
    int Axis() const { return AxisOf(direction_); }
    bool Reversed() const { return IsReversed(direction_); }
    void FollowPointer(const PointerEvent& event);
    void UpdateVisuals();

    float value_ = 0;
    float size_ = 0.2f;
    Direction direction_ = Direction::BottomToTop;
    // Where on the handle the finger holds it, in track units along the axis from its centre.
    float grabOffset_ = 0;
};

}  // namespace pk
