/*
 * Slides the side menu in and out and sends each tapped entry to a dialog, a link, or the lobby
 * and table roles found through the canvas controller. ShowHomeMenu and ShowGameMenu set fromGame_
 * first, then lay out the panel, pick the entries and call Show, which reads fromGame_ to decide
 * whether to pause. A single sequence, tween_, holds the slide, so Show and Hide kill the previous
 * one before starting theirs. Hide leaves game time as it is: the close path restores the speed
 * itself, while entries that open a dialog at the table keep it at 0.
 */
#include "home/menu/MenuManager.h"

#include "foundation/AppToolkit.h"
#include "foundation/EventBusEx.h"
#include "foundation/Events.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/base/GameContextLinks.h"
#include "foundation/dialog/AskYesNoDialog.h"
#include "foundation/dialog/GameDialogManager.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/widgets/CanvasController.h"
#include "home/dialogs/HomeLinks.h"
#include "home/dialogs/RulesDialog.h"
#include "home/dialogs/SettingDialog.h"
#include "home/menu/MenuRoles.h"
#include "home/rate/RtDialogs.h"
#include "model/Game.h"
#include "model/GameLifeEvent.h"
#include "model/GameRecord.h"
#include "platform/core/Time.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

// False without a canvas, without a game scene, or when that scene has no turn timer role, since
// the cast then gives null.
bool TableNearTime() {
    CanvasController* canvas = GameContextLinks::Canvas();
    const auto* timer = canvas ? dynamic_cast<const TurnTimerRole*>(canvas->gameScene.Get()) : nullptr;
    return timer && timer->IsNearTime();
}

}  // namespace

void MenuManager::OnCreate() {
    GameBehaviour::OnCreate();
    GameContextLinks::SetMenu(this, this);
    // Taken at creation, before a caller can lift the menu, because Hide returns the canvas to
    // this name. Without a canvas it stays empty, which AdjustSortingLayer ignores.
    if (menuCanvas) ownLayer_ = menuCanvas->SortingLayer();
    const auto bind = [](Weak<Button>& button, std::function<void()> action) {
        if (button) button->onClick.Add(std::move(action));
    };
    bind(closeBtn, [this] { OnCloseBtnClick(); });
    // A tap on the dim counts as Close, so it also gives game time back at the table.
    bind(bgBtn, [this] { OnCloseBtnClick(); });
    bind(settingsBtn, [this] { OnSettingsBtnClick(); });
    bind(rulesBtn, [this] { OnRulesBtnClick(); });
    bind(evaluationBtn, [this] { OnEvaluationBtnClick(); });
    bind(privacyBtn, [this] { OnPrivacyBtnClick(); });
    bind(contactUsBtn, [this] { OnContactUsBtnClick(); });
    bind(quitBtn, [this] { OnQuitBtnClick(); });
    bind(guideBtn, [this] { OnGuideBtnClick(); });
    EventBusEx::Instance().AddListener(this, &MenuManager::OnLeftHandEvt);
    if (versionTxt) versionTxt->SetText(LanFormat("menu_version", AppToolkit::GetVersionName()));
    // menuShow_ is still false here, so this parks the panel just past the left edge: a width of
    // 560 gives x = -560.
    UpdateMenuLayout(false);
    SafeActive(menuBgImg.Get(), false);
}

void MenuManager::OnRemove() {
    EventBusEx::Instance().RemoveListener(this, &MenuManager::OnLeftHandEvt);
    // The closing sequence's completion callback captures this, so the sequence must not outlive
    // the menu.
    tween_.Kill();
    GameBehaviour::OnRemove();
}

float MenuManager::PanelWidth() const {
    return menuRtf ? menuRtf->SizeDelta().x : 0;
}

// Null when there is no canvas or its home scene does not implement the role, so callers check the
// result at each use.
MenuLobbyRole* MenuManager::Lobby() {
    CanvasController* canvas = GameContextLinks::Canvas();
    return canvas ? dynamic_cast<MenuLobbyRole*>(canvas->homeScene.Get()) : nullptr;
}

MenuTableRole* MenuManager::Table() {
    CanvasController* canvas = GameContextLinks::Canvas();
    return canvas ? dynamic_cast<MenuTableRole*>(canvas->gameScene.Get()) : nullptr;
}

void MenuManager::ShowHomeMenu() {
    fromGame_ = false;
    UpdateMenuLayout(false);
    SetLobbyEntries(true);
    Show(false);
}

void MenuManager::ShowGameMenu() {
    fromGame_ = true;
    // A left-handed player gets the menu on the right. The same flag goes to the layout and to
    // Show, which keeps it for Hide to choose the exit side.
    const bool right = GameData::Instance().LeftHand();
    UpdateMenuLayout(right);
    SetLobbyEntries(false);
    Show(right);
}

// The rate and quit entries share one row of the panel, so they must swap together: exactly one of
// them is active after this call.
void MenuManager::SetLobbyEntries(bool lobby) {
    SafeActive(evaluationBtn.Get(), lobby);
    SafeActive(privacyBtn.Get(), lobby);
    SafeActive(contactUsBtn.Get(), lobby);
    SafeActive(quitBtn.Get(), !lobby);
}

void MenuManager::Show(bool onRight) {
    // Pausing belongs to the table alone. The music stopped here is started again by
    // OnCloseBtnClick, and then just when the turn timer is near its end.
    if (fromGame_) {
        GameContext::SetGameSpeed(0);
        GameAudios::StopBgm();
    }
    tween_.Kill();
    menuOnRight_ = onRight;
    menuShow_ = true;
    GameAudios::MenuShow();
    SafeActive(menuBgImg.Get(), true);
    if (!menuRtf) return;
    tween_ = Tweens::Sequence();
    tween_.Append(Tweens::MoveAnchoredX(*menuRtf, 0, kSlide));
    if (menuBgImg) tween_.Join(Tweens::Fade(*menuBgImg, kBackgroundAlpha, kSlide));
    // At the table the game speed has just been set to 0, and a slide on scaled time would never
    // move.
    tween_.SetUnscaled(true);
}

void MenuManager::Hide() {
    tween_.Kill();
    // Cleared before the slide ends, so MenuShow() already answers false while the panel is still
    // moving out and its entries can still be tapped.
    menuShow_ = false;
    GameAudios::MenuHide();
    if (!menuRtf) return;
    // The sign follows the side the menu came in from: a 560 wide panel leaves to x = 560 on the
    // right and x = -560 on the left.
    const float hidden = menuOnRight_ ? PanelWidth() : -PanelWidth();
    tween_ = Tweens::Sequence();
    tween_.Append(Tweens::MoveAnchoredX(*menuRtf, hidden, kSlide));
    if (menuBgImg) tween_.Join(Tweens::Fade(*menuBgImg, 0, kSlide));
    // Hidden, the menu no longer stands under a pointer: back to its own layer.
    tween_.OnComplete([this] {
        SafeActive(menuBgImg.Get(), false);
        AdjustSortingLayer(ownLayer_);
    });
    tween_.SetUnscaled(true);
}

void MenuManager::AdjustSortingLayer(const std::string& layerName) {
    if (menuCanvas && !layerName.empty()) menuCanvas->SetSortingLayer(layerName);
}

// Anchors and pivot go to the same edge, so x = 0 puts the panel flush with that edge and one
// panel width outward hides it. From the right, side is 1 and a 560 wide panel hides at x = 560.
// The vertical anchors 0 to 1 keep it at full height.
void MenuManager::UpdateMenuLayout(bool fromRight) {
    if (!menuRtf) return;
    const float side = fromRight ? 1.0f : 0.0f;
    menuRtf->SetAnchors({side, 0}, {side, 1});
    menuRtf->SetPivot({side, 0.5f});
    const float hidden = fromRight ? PanelWidth() : -PanelWidth();
    Vec2 at = menuRtf->AnchoredPosition();
    at.x = menuShow_ ? 0 : hidden;
    menuRtf->SetAnchoredPosition(at);
}

void MenuManager::OnLeftHandEvt(const LeftHandEvt&) {
    // A slide still running would go on writing x over the new layout, so it is finished first.
    // For a closing menu that also runs the completion step, which turns the dim off and restores
    // the layer.
    tween_.Complete();
    if (menuBgImg) menuBgImg->SetAlpha(menuShow_ ? kBackgroundAlpha : 0);
    UpdateMenuLayout(GameData::Instance().LeftHand());
}

void MenuManager::OnCloseBtnClick() {
    if (fromGame_) {
        GameContext::SetGameSpeed(1);
        // Show stopped the music, so the timer warning has to be started again if the turn is
        // still running out and sound effects are on.
        if (TableNearTime() && GameData::Instance().SoundEffect())
            GameAudios::PlayBgm(GameAudios::kTimerWarning);
    }
    Hide();
}

// An entry tapped at the table as the menu slides away after its Close: time runs again, and the
// table could take the touch while the dialog loads, under the dialog that then stops the time
// the table's block waits on. The table stands still again until that dialog closes; an entry
// tapped once the table has taken the touch only shuts the menu, as its Close does.
bool MenuManager::HoldTableForDialog() {
    if (!fromGame_) return true;
    const EatRaycasterEvt* block = EatRaycasterEvt::SharedIfMade();
    // With the time scale at 0 the menu's own pause still holds, so the entry goes on even if the
    // block is set. Running time together with the block means the table has already taken a
    // touch.
    if (block && block->eat && Time::TimeScale() != 0) {
        OnCloseBtnClick();
        return false;
    }
    // Changes nothing while the menu's pause holds; it matters after Close has set the speed back
    // to 1.
    GameContext::SetGameSpeed(0);
    return true;
}

// At the table, Hide leaves the game paused; the dialog host gives time back when the last dimmed
// dialog closes.
void MenuManager::OnSettingsBtnClick() {
    if (!HoldTableForDialog()) return;
    Hide();
    BaseDialog::Build<SettingDialog>();
}

void MenuManager::OnRulesBtnClick() {
    if (!HoldTableForDialog()) return;
    Hide();
    BaseDialog::Build<RulesDialog>();
}

// Needs no hold on the table, because SetLobbyEntries turns this entry off there.
void MenuManager::OnEvaluationBtnClick() {
    Hide();
    BaseDialog::Build<RtNormalDialog>();
}

void MenuManager::OnPrivacyBtnClick() {
    HomeLinks::Privacy();
}
void MenuManager::OnContactUsBtnClick() {
    // No star was picked here, so the count is 0; the rate dialogs pass theirs.
    HomeLinks::Feedback(0);
}

void MenuManager::OnQuitBtnClick() {
    if (!HoldTableForDialog()) return;
    Hide();
    ShowExitDialog();
}

void MenuManager::OnGuideBtnClick() {
    if (!HoldTableForDialog()) return;
    MenuLobbyRole* lobby = Lobby();
    // Away from the lobby a lesson would replace the match in play, so the player is asked first.
    // In both cases the menu stays open until the answer.
    if (!lobby || !lobby->IsLobbyShown()) {
        AskLessonAtTable();
        return;
    }
    BaseDialog::Build<NewGuideDialog>([this](NewGuideDialog& dialog) {
        dialog.SetTitle(Language("menu_tutorial"));
        dialog.SetContent(Language("menu_guide_msg"));
        dialog.SetPositiveBtn(Language("new_guide_yes_btn"));
        dialog.SetNegativeBtn(Language("guide_end_play_btn"));
        dialog.onYesOrNo = [this](bool yes) {
            // The roles are looked up again when the answer comes, so no pointer from the time of
            // the tap is kept across the dialog.
            if (MenuLobbyRole* home = Lobby()) {
                if (yes) {
                    if (MenuTableRole* table = Table()) table->ResetLesson();
                    home->OpenNewGuideGame(true);
                } else {
                    home->StartFirstTable();
                }
            }
            Hide();
        };
    });
}

void MenuManager::AskLessonAtTable() {
    BaseDialog::Build<GuideEndDialog>([this](GuideEndDialog& dialog) {
        dialog.SetContent(Language("gaming_sea_guide_warning"));
        dialog.SetPositiveBtn(Language("ok"));
        dialog.SetNegativeBtn(Language("cancel"));
        dialog.onYesOrNo = [this](bool yes) {
            if (!yes) {
                Hide();
                return;
            }
            // The record and the match are cleared at once on yes, while the seat panels and the
            // lesson wait for the delayed step below.
            GameRecord::ClearRecord();
            if (MenuTableRole* table = Table()) table->ClearMatch();
            // Counted in real time, since the menu holds game time at 0 and a scaled delay might
            // never end.
            DelayInvokeRealtime(kLessonPause, [this] {
                MenuTableRole* table = Table();
                if (table) {
                    table->HideSeatPanels();
                    table->ResetLesson();
                }
                if (MenuLobbyRole* home = Lobby()) home->OpenNewGuideGame(false);
                Hide();
            });
        };
    });
}

void MenuManager::ShowExitDialog() {
    BaseDialog::Build<AskYesNoDialog>([this](AskYesNoDialog& dialog) {
        dialog.SetContent(Language("ask_exit_round_msg"));
        dialog.onYesOrNo = [this](bool yes) {
            // No needs no work: OnQuitBtnClick has already hidden the menu, and the match is still
            // there.
            if (yes) LeaveMatch();
        };
    });
}

// Leaving books the round in play as ended without a win and the match as lost. The booking
// reads the step, so it comes before the clear, which puts every match back at its first step.
void MenuManager::LeaveMatch() {
    GameRecord::ClearRecord();
    GameAudios::StopBgm();
    GameLifeEvent::Instance().Abandon(Game::Instance());
    if (MenuTableRole* table = Table()) table->ClearMatch();
    GameData& data = GameData::Instance();
    // The flag is good for one exit: it is read, then cleared, so the next time a match is left
    // the ad is offered again unless the flag is set anew.
    const bool skipAd = data.NoInterAdNextTime;
    data.NoInterAdNextTime = false;
    // Captures nothing and finds both roles when it runs, so it does not depend on this menu or on
    // an old scene after an ad.
    const auto home = [] {
        if (MenuTableRole* table = Table()) table->HideTable();
        if (MenuLobbyRole* lobby = Lobby()) lobby->ShowLobby();
    };
    if (skipAd) {
        home();
        return;
    }
    MenuAds::Interstitial("back_home", [home] { GameBehaviour::RunOnMainLoop(home); });
}

}  // namespace pk
