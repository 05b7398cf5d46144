/*
 * Fires onClick; only a press from code checks IsInteractable here.
 */
#include "platform/ui/Button.h"

namespace pk {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnClicked(PointerEvent&) {
    onClick.Invoke();
}

}  // namespace pk
