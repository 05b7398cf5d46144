/*
 * Aims the spotlight and its touch filter at up to two nodes. SetTarget shows the overlay, hands
 * the targets to the filter when the hint is clickable, and turns each target's screen rectangle
 * into a centre and a radius for the mask. The filter then tests each touch against the targets'
 * rectangles as they stand at that moment.
 */
#include "tutorial/GuidanceCircle.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"

namespace pk {

bool GuidanceEventPenetrate::IsHitBlocked(Vec2 screen) const {
    // An empty list blocks everywhere, which is how SetTarget makes a hint unclickable.
    if (target.empty()) return true;
    // Destroyed, null and inactive targets are skipped, so an unused second target opens nothing.
    for (const Weak<Node>& rect : target)
        if (const Node* node = rect.Get())
            if (node->ActiveInHierarchy() &&
                RectUtility::RectangleContainsScreenPoint(*node, screen, RectUtility::CameraAbove(*node)))
                return false;
    return true;
}

void GuidanceCircle::OnCreate() {
    material_.Reset(GetNode().GetComponent<SpotlightMask>());
    guidanceEventPenetrate_.Reset(GetNode().GetComponent<GuidanceEventPenetrate>());
}

void GuidanceCircle::SetTargetRect(Node* rect, Node* rect2) {
    targetRtf.Reset(rect);
    targetRtf2.Reset(rect2);
}

void GuidanceCircle::Hide() {
    GetNode().SetActive(false);
}

void GuidanceCircle::SetTarget(Node* target, Node* target2, bool clickable) {
    GetNode().SetActive(true);
    SpotlightMask* mask = material_.Get();
    if (!showCircle) {
        if (mask) mask->SetEnabled(false);
        return;
    }
    if (mask) mask->SetEnabled(true);
    Target.Reset(target);
    Target2.Reset(target2);
    if (GuidanceEventPenetrate* filter = guidanceEventPenetrate_.Get()) {
        if (clickable)
            filter->target = {Target, Target2};
        else
            filter->target.clear();
    }
    if (!mask) return;
    Vec2 first = mask->center, second{0, 0};
    if (target) {
        radius = HalfDiagonal(*target);
        first = CenterOf(*target);
    }
    if (target2) {
        // One radius serves both holes, so the second target's size replaces the first's.
        radius = HalfDiagonal(*target2);
        second = CenterOf(*target2);
    }
    // The centres are worked out once per call: a target that moves later needs another SetTarget.
    mask->SetCenters(first, second, radius);
}

float GuidanceCircle::HalfDiagonal(const Node& target) const {
    const Rect screen = RectUtility::ScreenRect(target);
    const Node& space = canvas ? canvas->GetNode() : GetNode();
    const auto a = RectUtility::ScreenPointToLocalPoint(space, screen.Min(), RectUtility::CameraAbove(space));
    const auto b = RectUtility::ScreenPointToLocalPoint(space, screen.Max(), RectUtility::CameraAbove(space));
    // Corners 60 by 80 apart give 50; if either conversion fails the radius is 0.
    return a && b ? glm::length(*b - *a) * 0.5f : 0.0f;
}

Vec2 GuidanceCircle::CenterOf(const Node& target) const {
    const Rect screen = RectUtility::ScreenRect(target);
    const auto local =
        RectUtility::ScreenPointToLocalPoint(GetNode(), screen.Center(), RectUtility::CameraAbove(GetNode()));
    return local.value_or(Vec2(0, 0));
}

}  // namespace pk
