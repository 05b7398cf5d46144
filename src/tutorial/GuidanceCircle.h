#pragma once
// The spotlight: a screen-wide dim (SpotlightMask) with round holes around one or two targets, and
// the filter that lets touches through the targets' rectangles (only when the hint is clickable).
// The dim draws itself from three values, set as a shader's parameters would be: the two hole
// centres in the overlay's own space and one radius in canvas units.

#include <array>
#include <optional>
#include <vector>

#include "platform/core/Weak.h"
#include "platform/scene/Graphic.h"
#include "platform/ui/SpotlightMask.h"

namespace pk {

class Canvas;
class Node;

// Decides for the overlay, touch by touch: true keeps the touch, false lets it reach what lies
// under a target.
class GuidanceEventPenetrate : public Component, public RaycastFilter {
  public:
    std::vector<Weak<Node>> target;

    void SetImage(std::vector<Weak<Node>> targets) { target = std::move(targets); }
    bool IsHitBlocked(Vec2 screen) const;
    bool IsRaycastLocationValid(Vec2 screen, const Camera*) const override { return IsHitBlocked(screen); }
};

class GuidanceCircle : public Component {
  public:
    Weak<Canvas> canvas;
    bool showCircle = true;
    Weak<Node> Target, Target2;
    float radius = 0;
    // Stored for callers that pass them; nothing reads them.
    Weak<Node> targetRtf, targetRtf2;

    void SetTarget(Node* target, Node* target2, bool clickable);
    void SetTargetRect(Node* rect, Node* rect2);
    void Hide();
    void ShowCircle(bool show) { showCircle = show; }

    SpotlightMask* Mask() const { return material_.Get(); }
    GuidanceEventPenetrate* Filter() const { return guidanceEventPenetrate_.Get(); }

  protected:
    void OnCreate() override;

  private:
    // Half the diagonal of the target as the screen shows it, in the overlay's units.
    float HalfDiagonal(const Node& target) const;
    // The target's centre as the screen shows it, in the overlay's own space.
    Vec2 CenterOf(const Node& target) const;

    Weak<SpotlightMask> material_;
    Weak<GuidanceEventPenetrate> guidanceEventPenetrate_;
};

}  // namespace pk
