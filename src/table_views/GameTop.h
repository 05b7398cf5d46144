#pragma once
// The table's top bar, in the top-left corner, mirrored into the top-right one in left-hand mode
// (its information child turned back so that it reads normally). The things that stand in the
// corner the bar moves to go over to the corner it leaves. The lesson's table keeps the
// right-handed layout.

#include <vector>

#include "foundation/Events.h"
#include "foundation/base/GameBehaviour.h"
#include "platform/core/Weak.h"

namespace pk {

class GameTop : public GameBehaviour {
  public:
    static constexpr float kScale = 0.8f;
    Weak<Node> infoRtf;
    // Placed for the right-handed layout; mirrored to the other side while the bar is.
    std::vector<Weak<Node>> otherCorner;

    void UpdateLayout();
    // The left-hand setting, outside the lesson's table.
    static bool LeftHanded();
    // Takes a node to the other side of its parent: anchors, pivot and distance from the edge.
    static void MirrorSide(Node& node);

  protected:
    void OnCreate() override;
    void OnRemove() override;

  private:
    void OnLeftHand(const LeftHandEvt&);

    bool cornersMirrored_ = false;
};

}  // namespace pk
