/*
 * Keeps weak references to the toggles that registered and holds them to one at a time.
 * Toggle::Set asks CanSwitchOff before it turns off and calls NotifyToggleOn after it turns on;
 * EnsureValidState covers the case where none is on.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace pk {

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [](const Weak<Toggle>& t) { return !t; });
    if (std::ranges::find(toggles_, &toggle) == toggles_.end()) toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Weak<Toggle>& t) { return !t || t == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& toggle : toggles_)
        if (toggle && toggle->IsOn()) return toggle.Get();
    return nullptr;
}

bool ToggleGroup::CanSwitchOff(const Toggle& toggle) const {
    if (allowSwitchOff) return true;
    for (const auto& other : toggles_)
        if (other && other.Get() != &toggle && other->IsOn()) return true;
    return false;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // A copy: listeners may register or unregister toggles.
    const auto toggles = toggles_;
    for (const auto& other : toggles)
        if (other && other.Get() != &toggle && other->IsOn()) {
            // Written directly, not through Set, so the CanSwitchOff test does not apply.
            other->isOn_ = false;
            other->ShowCheckmark();
            if (notify) other->onValueChanged.Invoke(false);
        }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Set asks CanSwitchOff, which would refuse the last toggle that is on; the flag is lifted for
    // the loop and put back after it.
    allowSwitchOff = true;
    const auto toggles = toggles_;
    for (const auto& toggle : toggles)
        if (toggle) toggle->Set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Weak<Toggle>& t) { return !t; });
    if (allowSwitchOff || AnyTogglesOn() || toggles_.empty()) return;
    // Dead entries were erased above, so front() can be followed. Listeners hear of this change.
    toggles_.front()->SetIsOn(true);
}

}  // namespace pk
