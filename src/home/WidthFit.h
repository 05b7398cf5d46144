#pragma once
// Scales a node down, never up, so that its design width fits its parent's width: the lobby's
// 1920-unit rows still fit a 4:3 window, whose canvas is 1440 units wide.

#include "platform/scene/Component.h"

namespace pk {

class WidthFit : public Component {
  public:
    float designWidth = 1920;

  protected:
    void OnLateFrame() override;
};

}  // namespace pk
