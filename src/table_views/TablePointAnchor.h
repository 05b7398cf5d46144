#pragma once
// Re-poses the table for the tutorial match and back: the table background, the two card panels,
// the seat panels and the human's side object move onto their anchors. The table scene awaits it
// at every match start, before it makes the layout resolver.

#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/scene/Component.h"

namespace pk {

class Node;

class TablePointAnchor : public Component {
  public:
    static constexpr float rato = 0.75f;
    static constexpr float cardPanelAngle = 13.35f;
    static constexpr float cardPanelVerticalDelta = 122;
    static constexpr float kBackgroundSeconds = 0.3f;
    static constexpr float kGuideSeatRaise = 10;

    Weak<Node> tableBg, cardPanel, spadeBrokenCardPanel, playerD, playerDPos;
    std::vector<Weak<Node>> avatars, avatarPos;
    Vec3 tableBgScale{1, rato, 1};
    Vec3 cardPanelScale{rato, rato, 1};

    // With `direct` the background takes its scale at once; otherwise it eases there first. A match
    // that ends meanwhile cuts the wait short; the pose is still completed.
    Task ResizeTable(bool direct);
    // The human's side object and the seat panels onto their anchors, the panels a little higher in
    // the tutorial match.
    void PoseSeats(bool guide);

  private:
    void PosePanels(bool guide);
};

}  // namespace pk
