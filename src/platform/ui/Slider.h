#pragma once
// A value between min and max, shown by a fill rectangle that stretches from the start edge and a
// handle that sits at the value. A tap on the bar jumps to that point; a drag follows the finger
// (grabbing the handle keeps the finger's offset on it). Whole numbers round every value.

#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SlideDirection.h"

namespace pk {

class Slider : public Cloneable<Slider, Selectable> {
  public:
    using Direction = SlideDirection;

    Slider() = default;
    // A copy starts with no listeners: those of the original belong to the original's owners.
    Slider(const Slider& other);

    // Stretched along the axis from the start edge to the value, inside its parent.
    Weak<Node> fillRect;
    // Placed at the value along the axis, inside its parent (the handle's track).
    Weak<Node> handleRect;
    Signal<float> onValueChanged;

    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // Sets both ends; the value is clamped into the new range.
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at min, 1 at max (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Lerp(min_, max_, Clamp01(t))); }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

  protected:
    bool UsesDrags() const override { return true; }
    void OnActivate() override;
    void RemapAfterClone(const CloneMap& map) override;

  private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    int Axis() const { return AxisOf(direction_); }
    bool Reversed() const { return IsReversed(direction_); }
    Node* Track() const;
    void FollowPointer(const PointerEvent& event);
    void UpdateVisuals();

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    // Where on the handle the finger holds it, in track units along the axis.
    float grabOffset_ = 0;
};

}  // namespace pk
