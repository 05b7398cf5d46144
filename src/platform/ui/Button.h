#pragma once
// A pressable control. onClick fires once for each completed click while it is interactable.

#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace pk {

class Button : public Cloneable<Button, Selectable> {
  public:
    Button() = default;
    // A copy starts with no listeners: those of the original belong to the original's owners.
    Button(const Button& other) : Cloneable(other) {}

    Signal<> onClick;

    // A click from code (the driver, keyboard shortcuts); ignored while not interactable.
    void Press();

  protected:
    void OnClicked(PointerEvent& event) override;
};

}  // namespace pk
