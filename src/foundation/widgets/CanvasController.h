#pragma once
// Where the home screen and the table scene, which live side by side, find each other; the
// dialog manager asks it whether the table is showing.

#include "foundation/base/GameBehaviour.h"
#include "platform/core/Weak.h"

namespace pk {

class CanvasController : public GameBehaviour {
  public:
    Weak<Component> homeScene;
    Weak<Component> gameScene;

    bool IsTableShowing() const;

  protected:
    void OnCreate() override;
};

}  // namespace pk
