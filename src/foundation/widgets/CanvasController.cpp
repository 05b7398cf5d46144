/*
 * Registers itself with GameContextLinks on creation, and reports the table showing only while its
 * component exists, active and enabled.
 */
#include "foundation/widgets/CanvasController.h"

#include "foundation/base/GameContextLinks.h"

namespace pk {

void CanvasController::OnCreate() {
    GameContextLinks::SetCanvas(this);
}

bool CanvasController::IsTableShowing() const {
    const Component* table = gameScene.Get();
    return table && table->IsActiveAndEnabled();
}

}  // namespace pk
