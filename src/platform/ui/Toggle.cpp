/*
 * Holds the on/off state and keeps it in step with a group. Clicks and the setters lead to Set,
 * which asks the group before switching off, has it switch the others off after switching on, then
 * updates the checkmark and notifies. Registration with the group follows activation.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/Graphic.h"
#include "platform/scene/Node.h"
#include "platform/ui/ToggleGroup.h"

namespace pk {

Toggle::Toggle(const Toggle& other)
    : Cloneable(other), checkmark(other.checkmark), isOn_(other.isOn_), group_(other.group_) {}

void Toggle::RemapAfterClone(const CloneMap& map) {
    Selectable::RemapAfterClone(map);
    map.Remap(checkmark);
    map.Remap(group_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) return;
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_.Reset(group);
    // An inactive toggle only remembers its group; OnActivate registers it later.
    if (!group || !IsActiveAndEnabled()) return;
    group->Register(*this);
    if (isOn_) group->NotifyToggleOn(*this, true);
}

void Toggle::Press() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnClicked(PointerEvent&) {
    Press();
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = group_.Get();
    const bool grouped = group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
    // The last toggle on in a group that must keep one stays on.
    if (!on && grouped && !group->CanSwitchOff(*this)) on = true;
    // Nothing changed for listeners, yet the checkmark may still differ from the state.
    if (isOn_ == on) return ShowCheckmark();
    isOn_ = on;
    // isOn_ is set already, so listeners of the toggles switched off here see this one on; its own
    // listeners come last.
    if (on && grouped) group->NotifyToggleOn(*this, notify);
    ShowCheckmark();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheckmark() {
    if (Graphic* mark = checkmark.Get(); mark && mark->Enabled() != isOn_) mark->SetEnabled(isOn_);
}

void Toggle::OnFrame() {
    Selectable::OnFrame();
    ShowCheckmark();
}

void Toggle::OnActivate() {
    Selectable::OnActivate();
    if (ToggleGroup* group = group_.Get()) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this, true);
    }
    ShowCheckmark();
}

void Toggle::OnDeactivate() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
    Selectable::OnDeactivate();
}

}  // namespace pk
