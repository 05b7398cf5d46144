/*
 * Copies its own rectangle's size and position to a list of followers whenever its size differs
 * from the last one seen. A move without a change of size goes unnoticed until Follow is called
 * directly.
 */
#include "table_views/CardPanelSizeCtrl.h"

#include "platform/scene/Node.h"

namespace pk {
namespace {

// A new pivot without moving the rectangle.
void SetPivotInPlace(Node& rect, Vec2 pivot) {
    // Going from pivot (0, 0) to (0.5, 0.5) on an unscaled, unrotated 200 by 100 rectangle moves
    // the pivot point by (100, 50); adding that to the position leaves the edges where they were.
    const Vec2 delta = pivot - rect.Pivot();
    const Vec2 size = rect.Size();
    const Vec3 shift =
        rect.LocalRotation() * (Vec3(delta.x * size.x, delta.y * size.y, 0) * rect.LocalScale());
    rect.SetPivot(pivot);
    rect.SetLocalPosition(rect.LocalPosition() + shift);
}

}  // namespace

void CardPanelSizeCtrl::OnCreate() {
    // No real size is negative, so the first late frame always counts as a change.
    seenSize_ = {-1, -1};
}

// Runs after the frame's layout, which is where the rectangle's own size settles.
void CardPanelSizeCtrl::OnLateFrame() {
    const Vec2 size = GetNode().Size();
    if (size == seenSize_) return;
    seenSize_ = size;
    Follow();
}

void CardPanelSizeCtrl::Follow() {
    const Node& own = GetNode();
    for (auto& weak : followRtfs) {
        Node* follower = weak.Get();
        if (!follower) continue;
        const Vec2 keep = follower->Pivot();
        // Equal pivots make equal positions mean equal rectangles, provided both nodes measure
        // from the same parent space; the follower's depth is left alone.
        SetPivotInPlace(*follower, own.Pivot());
        follower->SetSize(own.Size());
        const Vec3 at = follower->LocalPosition();
        follower->SetLocalPosition({own.LocalPosition().x, own.LocalPosition().y, at.z});
        SetPivotInPlace(*follower, keep);
    }
}

}  // namespace pk
