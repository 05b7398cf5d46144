#pragma once
// Base of plain game-wide objects that reach the application context, as components do through
// GameBehaviour.

#include "foundation/base/GameContextLinks.h"

namespace pk {

class ObjectDependGame {
  public:
    virtual ~ObjectDependGame() = default;

  protected:
    static Component* Context() { return GameContextLinks::Context(); }
    static CanvasController* CanvasCtrl() { return GameContextLinks::Canvas(); }
    static Component* MenuCtrl() { return GameContextLinks::MenuManager(); }
    static Camera* MainCamera() { return GameContextLinks::MainCamera(); }
};

}  // namespace pk
