#pragma once
// Makes its toggles exclusive: turning one on turns the others off. Without allowSwitchOff one of
// them is always on, and tapping the one that is on leaves it on.

#include <vector>

#include "platform/scene/Component.h"

namespace pk {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
  public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Cloneable(other), allowSwitchOff(other.allowSwitchOff) {}

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The first toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

    // Called by the toggles.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);
    // True when the toggle may be turned off by a tap.
    bool CanSwitchOff(const Toggle& toggle) const;
    // With allowSwitchOff false and none on, turns the first one on.
    void EnsureValidState();

  protected:
    // Again before the first frame: toggles below register after their group has activated.
    void OnActivate() override { EnsureValidState(); }
    void OnBegin() override { EnsureValidState(); }

  private:
    std::vector<Weak<Toggle>> toggles_;
};

}  // namespace pk
