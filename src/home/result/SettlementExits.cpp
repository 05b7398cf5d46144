// The result's ways out: its buttons, the interstitial before leaving, the free coins and the
// doubling video, and the screen that comes next.

#include "home/result/SettlementDialog.h"

#include "platform/async/Routines.h"

#include "foundation/GameData.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/CountDownUtility.h"
#include "home/ExpBar.h"
#include "home/rewards/FreeCoinDialog.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "services/RewardedOffer.h"

namespace pk {

// The ways out stand evenly in a row, two or three of them.
void SettlementDialog::ArrangeButtons() {
    std::vector<Node*> shown;
    for (Button* button : {exitBtn.Get(), continueBtn.Get(), rewardVideoBtn.Get()})
        if (button && button->GetNode().ActiveSelf()) shown.push_back(&button->GetNode());
    // The row is centred on zero: three buttons stand at -kButtonGap, 0 and +kButtonGap, two at
    // minus and plus half the gap. Only x is changed, so each button keeps its own height.
    const float first = -kButtonGap * static_cast<float>(shown.size() - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetAnchoredPosition(
            {first + kButtonGap * static_cast<float>(i), shown[i]->AnchoredPosition().y});
}

// Locks the free-coin button together with the three ways out, so that no second flow can be
// started from here while an ad, a payout or another dialog is under way.
void SettlementDialog::SetButtonsInteractable(bool on) {
    for (Button* button : {exitBtn.Get(), continueBtn.Get(), rewardVideoBtn.Get(), freeCoinBtn.Get()})
        if (button) button->SetInteractable(on);
}

SettlementDialog::Action SettlementDialog::ActionFor(Leave leave) const {
    return leave == Leave::Exit ? onExitAction : onContinueAction;
}

AdStrategy::InterAdType SettlementDialog::EndPlacement() const {
    return playerWin_ ? AdStrategy::InterAdType::game_end_win : AdStrategy::InterAdType::game_end_lose;
}

void SettlementDialog::OnExitBtnClick() {
    Leaving(Leave::Exit);
}

void SettlementDialog::OnContinueBtnClick() {
    Leaving(Leave::Continue);
}

// Both ways out share this path: lock the buttons, show the interstitial unless ads are off, then
// pay and close through AdHasShowed. The buttons are not unlocked on this path, since the dialog
// is on its way out.
void SettlementDialog::Leaving(Leave leave) {
    if (IsClosing() || paid_) return;
    SetButtonsInteractable(false);
    Action action = ActionFor(leave);
    if (AdStrategy::Instance().NoAd()) {
        AdHasShowed(std::move(action));
        return;
    }
    // The dialog may be gone when the ad ends, so the callback holds it weakly and then does
    // nothing. The action was chosen beforehand and travels in the callback by value.
    Weak<SettlementDialog> self(this);
    AdStrategy::Instance().ShowInterstial(RunOnMainLoopAction([self, action] {
                                              if (SettlementDialog* me = self.Get()) me->AdHasShowed(action);
                                          }),
                                          EndPlacement());
}

// The order matters: the coins are handed over first, then the experience icon flies, and only the
// end of that flight closes the dialog and runs the action.
void SettlementDialog::AdHasShowed(Action action) {
    log::Info("获得{}金币", rewardCoinCount_);
    OnReceiveCoin(rewardCoinCount_);
    Routines::Start(*this,
                    FlyExpThen(wonExpIconRtf, expRealCount_, [this, action] { CloseThenRunAction(action); }));
}

// Unlike Leaving, this pays nothing and flies nothing: after the interstitial, or at once when ads
// are off, it goes straight to CloseThenRunAction.
void SettlementDialog::BeforeDismiss(Action action) {
    Weak<SettlementDialog> self(this);
    auto close = [self, action] {
        if (SettlementDialog* me = self.Get()) me->CloseThenRunAction(action);
    };
    if (AdStrategy::Instance().NoAd()) {
        close();
        return;
    }
    AdStrategy::Instance().ShowInterstial(RunOnMainLoopAction(close), EndPlacement());
}

void SettlementDialog::OnRewardVideoBtnClick() {
    if (IsClosing() || paid_) return;
    SetButtonsInteractable(false);
    // When the offer does go up, the buttons stay locked and OnRewardDecision carries on from the
    // player's answer.
    const bool asked = RewardedOffer::Show(GetLifetime(),
                                           {AdStrategy::RewardVideoType::double_coins,
                                            Language("rewarded_interstitial_ad_dialog_title_win_double"),
                                            Language("rewarded_interstitial_ad_dialog_msg_win_double")},
                                           [this](bool rewarded) { OnRewardDecision(rewarded); });
    // The ad that showed the button is gone: the notice says so; the player may leave another way.
    if (!asked) SetButtonsInteractable(true);
}

// The free-coin dialog takes the way back to this screen into its after-close chain, so that the
// buttons return whenever it goes, however it was closed.
void SettlementDialog::OnFreeBtnClick() {
    if (IsClosing() || paid_) return;
    SetButtonsInteractable(false);
    Weak<SettlementDialog> self(this);
    FreeCoinDialog::Build(
        [self](FreeCoinDialog& dialog) {
            dialog.AppendAfterClose([self] {
                if (SettlementDialog* me = self.Get()) me->AfterFreeCoins();
            });
        },
        2, true);
}

// The three ways out always come back. The free-coin button does so only when its countdown is up;
// otherwise it stays locked and slides aside, in unscaled time so that a changed time scale does
// not affect the slide.
void SettlementDialog::AfterFreeCoins() {
    for (Button* button : {exitBtn.Get(), rewardVideoBtn.Get(), continueBtn.Get()})
        if (button) button->SetInteractable(true);
    if (CoinCountView* view = coinCountView.Get()) view->UpdateCoinCount();
    Button* free = freeCoinBtn.Get();
    if (!free) return;
    if (CountDownUtility::TimeUP())
        free->SetInteractable(true);
    else
        Tweens::MoveAnchoredX(free->GetNode(), kFreeCoinHiddenX, kFreeCoinSlideSeconds)
            .SetOwner(GetLifetime())
            .SetUnscaled();
}

}  // namespace pk
