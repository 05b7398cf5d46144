#pragma once
// The row toggle above the table grid: 3 rounds or 5 rounds. Turning one on slides the page's
// other row into view; both toggles rest until that switch has finished.

#include "foundation/base/GameBehaviour.h"

namespace pk {

class HomeScene;
class Label;
class Toggle;

class GameModeControl : public GameBehaviour {
  public:
    static constexpr float kSlideSeconds = 0.2f;

    Weak<Toggle> soloToggle;     // 3 rounds
    Weak<Toggle> partnerToggle;  // 5 rounds
    Weak<Node> activeBG;
    Weak<Label> r3Txt;
    Weak<Label> r5Txt;
    Weak<HomeScene> scene;
    bool curR3Active = false;
    bool switching = false;

    bool CurR3Active() const { return curR3Active; }
    void OnSoloChanged(bool on);
    void OnPartnerChanged(bool on);
    void ActiveToggle();
    // Shows the toggles and captions for `curR3Active` without animation.
    void ShowState();

  protected:
    void OnCreate() override;

  private:
    void Choose(bool r3, Toggle& target);
    void SetTogglesInteractable(bool interactable);
};

}  // namespace pk
