#pragma once
// An on/off switch of a dialog: the kit's switch with a label for each state. Taps reach the
// listeners with fromUser set; values set by code say so, so that a dialog can show stored
// settings without writing them again.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/base/GameBehaviour.h"

namespace pk {

class Label;
class Toggle;

class GameToggle : public GameBehaviour {
  public:
    using Listener = std::function<void(bool check, bool fromUser)>;

    Weak<pk::Toggle> toggle;
    Weak<Label> checkTxt;
    Weak<Label> uncheckTxt;
    std::vector<Listener> onToggle;

    bool Check() const { return check_; }
    // Calls the listeners only when the value changes; redraws either way.
    virtual void SetCheck(bool value, bool fromUser);
    void Toggle(bool fromUser) { SetCheck(!check_, fromUser); }
    bool ToggleEnable() const { return toggleEnable_; }
    void SetToggleEnable(bool enable);
    void UpdateEx();

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnRemove() override;

  private:
    void OnTapped(bool on);

    bool check_ = false;
    bool toggleEnable_ = true;
    bool redrawing_ = false;
    std::uint64_t tapListener_ = 0;
};

}  // namespace pk
