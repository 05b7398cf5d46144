/*
 * Moves a content node under a view by writing its anchored position. Pointer handlers move it at
 * once, while Step, run late in each frame, adds glide and spring, samples the drag speed, reports
 * changes and updates the bars. Offset tells how far a planned move would leave an edge uncovered,
 * and the drag, the wheel and Step all correct themselves by it. Speed is shared through
 * velocity_: Step fills it during a drag and uses it up after the release.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>
#include <limits>

#include "platform/core/Time.h"
#include "platform/scene/Node.h"
#include "platform/ui/PointerSpace.h"
#include "platform/ui/Scrollbar.h"

namespace pk {

namespace {

// A critically damped spring towards target; velocity carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame, so a slow frame can't
    // make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The step went past the target, so it ends there exactly instead of swinging back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// How far content pulled past an edge by `over` is shown to move: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
    // A view without size would divide by zero below.
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but doesn't reach it: 100 past the edge of a 500 view shows
    // as about 49.5.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

constexpr float kRestSpeed = 1;         // units a second below which a glide stops
constexpr float kSnapDistance = 0.01f;  // smallest move that a normalised position makes
constexpr float kSpringSnap = 0.5f;     // units from the edge at which a spring ends

}  // namespace

// Speed, drag, last report and bar bindings are left at their defaults, so the copy binds to its
// bars itself in its first SyncBars.
ScrollView::ScrollView(const ScrollView& other)
    : Cloneable(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movement(other.movement),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      wheelStep(other.wheelStep),
      horizontalScrollbar(other.horizontalScrollbar),
      verticalScrollbar(other.verticalScrollbar) {}

void ScrollView::RemapAfterClone(const CloneMap& map) {
    map.Remap(content);
    map.Remap(viewport);
    map.Remap(horizontalScrollbar);
    map.Remap(verticalScrollbar);
}

Node& ScrollView::View() const {
    return viewport ? *viewport.Get() : GetNode();
}

ScrollView::Bounds ScrollView::ViewBounds() const {
    const Rect r = View().LocalRect();
    return {r.Min(), r.Max()};
}

// The content's corners in the view's space; content smaller than the view is widened about its
// pivot, so that it rests where its pivot says.
ScrollView::Bounds ScrollView::ContentBounds() const {
    Node* node = content.Get();
    if (!node) return {};
    // Starts inside out, so the first corner sets both ends.
    Bounds b{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const Node& view = View();
    // All corners are needed, as a turned content can have its extreme at any of them.
    for (const Vec3& corner : node->WorldCorners()) {
        const Vec2 p = Vec2(view.InverseTransformPoint(corner));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    const Vec2 excess = ViewBounds().Size() - b.Size();
    const Vec2 pivot = node->Pivot();
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0) {
            // With a view 300 high, content 100 high and pivot y 1, the whole excess of 200 goes
            // below, so the content rests at the top.
            b.min[axis] -= excess[axis] * pivot[axis];
            b.max[axis] += excess[axis] * (1 - pivot[axis]);
        }
    return b;
}

// ContentBounds is at least as large as the view, so, rounding aside, at most one edge per axis
// shows a gap. With the view at 0 to 100 and content at 0 to 300, a delta of 20 uncovers the low
// edge and gives -20. An axis that is switched off gives 0.
Vec2 ScrollView::Offset(Vec2 delta) const {
    Vec2 offset{0, 0};
    if (movement == Movement::Unrestricted || !content) return offset;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const Vec2 min = bounds.min + delta;
    const Vec2 max = bounds.max + delta;
    if (horizontal) {
        if (min.x > view.min.x) {
            offset.x = view.min.x - min.x;
        } else if (max.x < view.max.x) {
            offset.x = view.max.x - max.x;
        }
    }
    if (vertical) {
        if (max.y < view.max.y) {
            offset.y = view.max.y - max.y;
        } else if (min.y > view.min.y) {
            offset.y = view.min.y - min.y;
        }
    }
    return offset;
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 result{0, 0};
    if (!content) return result;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        // Nothing is hidden, so there is no range to divide by; the answer is just one end or the
        // other.
        if (hidden <= 0) {
            result[axis] = view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
        } else {
            // View 0 to 100 over content -50 to 250 hides 200, and 50 of that lies below: 0.25.
            // Past an elastic edge the result leaves 0 to 1.
            result[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
        }
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollView::SetNormalizedAxis(int axis, float value) {
    Node* node = content.Get();
    if (!node) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // Inverse of NormalizedPosition: 0.25 of 200 hidden puts the content's low edge 50 below the
    // view's. The anchored position then shifts by the difference to where that edge is now.
    const float wantedMin = view.min[axis] - value * hidden;
    Vec2 anchored = node->AnchoredPosition();
    const float moved = anchored[axis] + wantedMin - bounds.min[axis];
    // Returns before the speed is cleared, so setting the position that is already shown doesn't
    // stop a glide.
    if (std::abs(moved - anchored[axis]) <= kSnapDistance) return;
    anchored[axis] = moved;
    node->SetAnchoredPosition(anchored);
    velocity_[axis] = 0;
}

void ScrollView::MoveContentTo(Vec2 anchored) {
    Node* node = content.Get();
    if (!node) return;
    const Vec2 current = node->AnchoredPosition();
    // An axis that is switched off keeps its place, whatever the caller computed for it.
    if (!horizontal) anchored.x = current.x;
    if (!vertical) anchored.y = current.y;
    if (anchored != current) node->SetAnchoredPosition(anchored);
}

std::optional<Vec2> ScrollView::ViewPoint(const PointerEvent& event) const {
    return PointerInNode(View(), event);
}

void ScrollView::OnPointerDown(PointerEvent&) {
    StopMovement();
}

bool ScrollView::CatchGlide() {
    constexpr float kVisibleSpeed = 150;  // design units a second
    // The speed has to be read before StopMovement clears it. A slower glide is stopped too, but
    // returns false, so the press can still click.
    const bool gliding = !dragging_ && glm::length(velocity_) > kVisibleSpeed;
    StopMovement();
    return gliding;
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    const auto point = ViewPoint(event);
    if (!point) return;
    StopMovement();
    // OnDrag works from these two starting points rather than from the last event, so rounding
    // doesn't build up and the content stays under the finger.
    dragStartPointer_ = *point;
    dragStartContent_ = content->AnchoredPosition();
    // Otherwise the first speed sample in Step would include movement from before the drag.
    previousPosition_ = dragStartContent_;
    dragging_ = true;
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!dragging_ || !content) return;
    const auto point = ViewPoint(event);
    if (!point) return;
    Vec2 position = dragStartContent_ + (*point - dragStartPointer_);
    const Vec2 offset = Offset(position - content->AnchoredPosition());
    // Now exactly at the edge if the finger pulled past it.
    position += offset;
    if (movement == Movement::Elastic) {
        const Vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    MoveContentTo(position);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    // velocity_ is kept, and the next Step glides on with it.
    dragging_ = false;
}

// Wheel up shows what lies above, or to the left when only horizontal; the edges hold.
void ScrollView::OnScroll(PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    Vec2 wheel = event.scrollDelta;
    if (vertical && !horizontal) {
        // On a vertical list a mainly sideways wheel scrolls up and down as well.
        if (std::abs(wheel.x) > std::abs(wheel.y)) wheel.y = wheel.x;
        wheel.x = 0;
    } else if (horizontal && !vertical) {
        // The sign turns because wheel up must show the left: y = 1 becomes x = -1, which moves
        // the content right by wheelStep.
        if (std::abs(wheel.y) > std::abs(wheel.x)) wheel.x = -wheel.y;
        wheel.y = 0;
    }
    const Vec2 current = content->AnchoredPosition();
    Vec2 position = current - wheel * wheelStep;
    if (movement != Movement::Unrestricted) position += Offset(position - current);
    StopMovement();
    MoveContentTo(position);
    event.used = true;
}

void ScrollView::OnLateFrame() {
    Step(Time::UnscaledDeltaTime());
}

void ScrollView::Step(float dt) {
    Node* node = content.Get();
    if (!node) return;
    const Vec2 offset = Offset({0, 0});
    Vec2 position = node->AnchoredPosition();
    // During a drag OnDrag has already placed the content, and a spring here would pull against
    // the finger.
    if (!dragging_ && dt > 0 && (offset != Vec2(0) || velocity_ != Vec2(0))) {
        for (int axis = 0; axis < 2; ++axis) {
            if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) {
                velocity_[axis] = 0;
            } else if (movement == Movement::Elastic && offset[axis] != 0) {
                // The spring only creeps over the last stretch, so it is finished in one move.
                if (std::abs(offset[axis]) <= kSpringSnap) {
                    position[axis] += offset[axis];
                    velocity_[axis] = 0;
                    continue;
                }
                float speed = velocity_[axis];
                // The target is the edge, found anew in each step, so the spring still ends
                // correctly when the content changes size on the way.
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity_[axis] = std::abs(speed) < kRestSpeed ? 0 : speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, half a
                // second takes 1000 to about 367, in one step or in many.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movement == Movement::Clamped) {
            // Tested after the glide has moved, so clamped content doesn't show past the edge. An
            // elastic one may overshoot, and the next step springs it back with the speed it still
            // has.
            const Vec2 held = Offset(position - node->AnchoredPosition());
            position += held;
            for (int axis = 0; axis < 2; ++axis)
                if (held[axis] != 0) velocity_[axis] = 0;
        }
        MoveContentTo(position);
    }
    if (dragging_ && inertia && dt > 0) {
        const Vec2 dragVelocity = (node->AnchoredPosition() - previousPosition_) / dt;
        // Blends over several frames to even out jerky input: at dt 0.02 the new sample weighs
        // 0.2. A finger that rests before lifting lets the speed fade, so the list hardly glides.
        velocity_ = glm::mix(velocity_, dragVelocity, std::min(1.0f, dt * 10));
    }
    // Must come after the sample above, which measures the movement since the previous step.
    previousPosition_ = node->AnchoredPosition();
    // Listeners may move the content, so the bars are updated after them.
    ReportIfChanged();
    SyncBars();
}

void ScrollView::SyncBars() {
    const Vec2 viewSize = ViewBounds().Size();
    const Vec2 contentSize = ContentBounds().Size();
    const Vec2 position = NormalizedPosition();
    Scrollbar* bars[] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        // Bars can be swapped at any time. The old one's listener is removed first, or it would go
        // on scrolling this view.
        if (boundBars_[axis].Get() != bar) {
            if (Scrollbar* old = boundBars_[axis].Get()) old->onValueChanged.Remove(boundIds_[axis]);
            boundIds_[axis] = bar->onValueChanged.Add(
                GetLifetime(), [this, axis](float value) { SetNormalizedAxis(axis, value); });
            boundBars_[axis].Reset(bar);
        }
        // A view of 100 over content of 300 gives a handle of one third.
        bar->SetSize(contentSize[axis] > 0 ? viewSize[axis] / contentSize[axis] : 1);
        // The bar clamps to 0 to 1, so a notification would send content stretched past an edge
        // straight back to it and end the spring.
        bar->SetValueWithoutNotify(position[axis]);
    }
}

void ScrollView::ReportIfChanged() {
    // Needs content; Step has checked it.
    const Vec2 position = content->AnchoredPosition();
    const Vec2 size = ContentBounds().Size();
    const bool first = !reportedPosition_.has_value();
    if (!first && *reportedPosition_ == position && reportedContentSize_ == size) return;
    reportedPosition_ = position;
    reportedContentSize_ = size;
    // The first call only records a starting point. Both values are stored before the signal, so
    // what a listener changes is found by the next Step.
    if (!first) onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace pk
