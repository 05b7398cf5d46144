#pragma once
// The table's top bar, in the top-left corner, mirrored into the top-right one in left-hand mode
// (its information child turned back so that it reads normally).

#include "foundation/Events.h"
#include "foundation/base/GameBehaviour.h"
#include "platform/core/Weak.h"

namespace pk {

class GameTop : public GameBehaviour {
  public:
    static constexpr float kScale = 0.8f;
    Weak<Node> infoRtf;

    void UpdateLayout();

  protected:
    void OnCreate() override;
    void OnRemove() override;

  private:
    void OnLeftHand(const LeftHandEvt&);
};

}  // namespace pk
