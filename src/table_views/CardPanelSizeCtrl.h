#pragma once
// Keeps a list of follower rectangles covering its own rectangle, each keeping its own pivot; at
// the end of the frame in which it is created and after each change of its size.

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/scene/Component.h"

namespace pk {

class Node;

class CardPanelSizeCtrl : public Component {
  public:
    std::vector<Weak<Node>> followRtfs;

    // Fits the followers now.
    void Follow();

  protected:
    void OnCreate() override;
    void OnLateFrame() override;

  private:
    Vec2 seenSize_{-1, -1};
};

}  // namespace pk
