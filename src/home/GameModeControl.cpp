/*
 * Keeps two toggles, their captions and a sliding background in step with curR3Active, and asks
 * the home scene's current grid to change rows. A toggle event reaches Choose, which either
 * refuses and redraws the old state or commits the new one and locks both toggles. The grid's
 * completion callback ends in ActiveToggle, which unlocks them.
 */
#include "home/GameModeControl.h"

#include "foundation/kit/KitStyle.h"
#include "foundation/sound/GameAudios.h"
#include "home/ButtonGrid.h"
#include "home/HomeScene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace pk {

void GameModeControl::OnCreate() {
    Weak<GameModeControl> self(this);
    if (Toggle* solo = soloToggle.Get())
        solo->onValueChanged.Add(GetLifetime(), [self](bool on) {
            if (GameModeControl* control = self.Get()) control->OnSoloChanged(on);
        });
    if (Toggle* partner = partnerToggle.Get())
        partner->onValueChanged.Add(GetLifetime(), [self](bool on) {
            if (GameModeControl* control = self.Get()) control->OnPartnerChanged(on);
        });
    ShowState();
}

void GameModeControl::ShowState() {
    // Set without notification, because a change event from here would lead back into Choose.
    if (Toggle* solo = soloToggle.Get()) solo->SetIsOnWithoutNotify(curR3Active);
    if (Toggle* partner = partnerToggle.Get()) partner->SetIsOnWithoutNotify(!curR3Active);
    const KitStyle& style = KitStyle::Main();
    const Color onText = style.ButtonLabel(ButtonTone::Gold).color;
    const Color offText = style.Text(TextRole::Body).color;
    if (Label* r3 = r3Txt.Get()) r3->SetTint(curR3Active ? onText : offText);
    if (Label* r5 = r5Txt.Get()) r5->SetTint(curR3Active ? offText : onText);
    Toggle* target = curR3Active ? soloToggle.Get() : partnerToggle.Get();
    if (Node* bg = activeBG.Get(); bg && target)
        bg->SetAnchoredPosition(target->GetNode().AnchoredPosition());
}

void GameModeControl::OnSoloChanged(bool on) {
    // Only a toggle turning on while the other row is active counts; the off event of its partner
    // and a repeat of the present choice are ignored.
    if (Toggle* solo = soloToggle.Get(); on && !curR3Active) Choose(true, *solo);
}

void GameModeControl::OnPartnerChanged(bool on) {
    if (Toggle* partner = partnerToggle.Get(); on && curR3Active) Choose(false, *partner);
}

void GameModeControl::Choose(bool r3, Toggle& target) {
    HomeScene* home = scene.Get();
    ButtonGrid* grid = home ? home->GetCurrentButtonGrid() : nullptr;
    // No grid, a table step in progress or an unfinished switch refuses the change. A grid implies
    // a home scene, so home is not null when it is read here.
    if (!grid || home->isGameTableSteping || switching) {
        ShowState();  // the toggle snaps back: the row in view has not changed
        return;
    }
    // Both values are set before the calls below: ShowState draws from curR3Active, and switching
    // has to be true before the grid can report back.
    curR3Active = r3;
    switching = true;
    Node* bg = activeBG.Get();
    // ShowState jumps the background straight to the target, so its old position is kept, restored
    // and used as the start of the slide.
    const Vec2 from = bg ? bg->AnchoredPosition() : Vec2{0, 0};
    ShowState();
    if (bg) {
        bg->SetAnchoredPosition(from);
        Tweens::MoveAnchored(*bg, target.GetNode().AnchoredPosition(), kSlideSeconds);
    }
    GameAudios::Play("切换单双模式.mp3");
    // Locked before the grid is called, so that a callback arriving at once would still leave the
    // toggles enabled.
    SetTogglesInteractable(false);
    Weak<GameModeControl> self(this);
    grid->SwitchGameMode([self] {
        if (GameModeControl* control = self.Get()) control->ActiveToggle();
    });
}

// Within this class nothing else clears switching, so further choices are refused until the grid
// calls back.
void GameModeControl::ActiveToggle() {
    switching = false;
    SetTogglesInteractable(true);
}

void GameModeControl::SetTogglesInteractable(bool interactable) {
    if (Toggle* solo = soloToggle.Get()) solo->SetInteractable(interactable);
    if (Toggle* partner = partnerToggle.Get()) partner->SetInteractable(interactable);
}

}  // namespace pk
