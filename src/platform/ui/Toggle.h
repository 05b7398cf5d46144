#pragma once
// An on/off control. A click flips it (within a group, turns it on). The checkmark graphic is
// drawn only while it is on.

#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace pk {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable> {
  public:
    Toggle() = default;
    // A copy starts with no listeners: those of the original belong to the original's owners.
    Toggle(const Toggle& other);

    Weak<Graphic> checkmark;
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Changes the value; listeners hear of it only when it really changed.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    // A click from code; ignored while not interactable.
    void Press();

  protected:
    void OnClicked(PointerEvent& event) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void RemapAfterClone(const CloneMap& map) override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheckmark();

    bool isOn_ = false;
    Weak<ToggleGroup> group_;
};

}  // namespace pk
