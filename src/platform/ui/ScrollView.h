#pragma once
// Scrolls a content rectangle inside a viewport. The finger drags the content; on release it
// glides on and slows down (inertia) and, past an edge, springs back (elastic) or is held at the
// edge (clamped). The mouse wheel scrolls it and is held at the edges. Positions are reported as
// normalised values: 0 shows the left or bottom end of the content, 1 the right or top end.

#include <cstdint>
#include <optional>

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/EventSystem.h"

namespace pk {

class Scrollbar;

class ScrollView : public Cloneable<ScrollView>,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
  public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    ScrollView() = default;
    // A copy starts with no listeners: those of the original belong to the original's owners.
    ScrollView(const ScrollView& other);

    Weak<Node> content;
    // The visible area; its own node when empty.
    Weak<Node> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    // Seconds the content takes, roughly, to spring back from past an edge.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;
    // Design units moved per notch of the wheel.
    float wheelStep = 60;
    // Bars kept in step with the content; moving one scrolls the view.
    Weak<Scrollbar> horizontalScrollbar;
    Weak<Scrollbar> verticalScrollbar;

    // The normalised position, after every change of position or of the content's size.
    Signal<Vec2> onValueChanged;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }

    // Design units a second, in the viewport's space.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {0, 0}; }
    // A finger that lands on a gliding list stops it; true when it was gliding visibly (the press
    // then only catches the list and clicks nothing).
    bool CatchGlide();
    bool Dragging() const { return dragging_; }

    // Advances the glide and the spring by dt seconds of real time; the frame does it itself.
    void Step(float dt);

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

  protected:
    void OnLateFrame() override;
    void RemapAfterClone(const CloneMap& map) override;

  private:
    struct Bounds {
        Vec2 min{0};
        Vec2 max{0};
        Vec2 Size() const { return max - min; }
    };
    Node& View() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content must move so that it covers the view, were it moved by delta first.
    Vec2 Offset(Vec2 delta) const;
    void SetNormalizedAxis(int axis, float value);
    void MoveContentTo(Vec2 anchored);
    std::optional<Vec2> ViewPoint(const PointerEvent& event) const;
    void ReportIfChanged();
    void SyncBars();

    Vec2 velocity_{0};
    bool dragging_ = false;
    Vec2 dragStartPointer_{0};
    Vec2 dragStartContent_{0};
    Vec2 previousPosition_{0};
    std::optional<Vec2> reportedPosition_;
    Vec2 reportedContentSize_{0};
    Weak<Scrollbar> boundBars_[2];
    std::uint64_t boundIds_[2] = {0, 0};
};

}  // namespace pk
