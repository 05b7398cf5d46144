#pragma once
// Two components that developers place in scenes to try the frame loop: GameEndTest starts, every
// frame, a wait of 2 ms that ends on its own; TestMax does nothing.

#include "foundation/base/GameBehaviour.h"
#include "platform/scene/Component.h"

namespace pk {

class GameEndTest : public GameBehaviour {
  public:
    static constexpr float kWaitSeconds = 0.002f;

  protected:
    void OnFrame() override;
};

class TestMax : public Component {};

}  // namespace pk
