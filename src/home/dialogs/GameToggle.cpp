/*
 * Keeps one boolean in step with a kit switch and the two labels for its states. A tap and a call
 * from code both end in SetCheck, which stores the value and redraws before it calls the
 * listeners, so they find the new state already drawn. Activation redraws too.
 */
#include "home/dialogs/GameToggle.h"

#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace pk {

void GameToggle::OnCreate() {
    GameBehaviour::OnCreate();
    if (toggle) tapListener_ = toggle->onValueChanged.Add([this](bool on) { OnTapped(on); });
}

void GameToggle::OnActivate() {
    GameBehaviour::OnActivate();
    UpdateEx();
}

void GameToggle::OnRemove() {
    // The listener captures this, so it has to leave the switch before the component goes.
    if (toggle) toggle->onValueChanged.Remove(tapListener_);
    GameBehaviour::OnRemove();
}

void GameToggle::SetCheck(bool value, bool fromUser) {
    const bool changed = value != check_;
    check_ = value;
    UpdateEx();
    if (!changed) return;
    // Copied: a listener may close the dialog that holds this switch.
    const std::vector<Listener> listeners = onToggle;
    for (const Listener& listener : listeners) SafeInvoke(listener, check_, fromUser);
}

void GameToggle::SetToggleEnable(bool enable) {
    toggleEnable_ = enable;
    if (toggle) toggle->SetInteractable(enable);
}

void GameToggle::UpdateEx() {
    // A change event raised during this write is dropped by OnTapped, so a redraw cannot come back
    // as a player's tap.
    redrawing_ = true;
    if (toggle) toggle->SetIsOnWithoutNotify(check_);
    redrawing_ = false;
    SafeActive(checkTxt.Get(), check_);
    SafeActive(uncheckTxt.Get(), !check_);
}

void GameToggle::OnTapped(bool on) {
    if (redrawing_ || !toggleEnable_) return;
    SetCheck(on, true);
}

}  // namespace pk
