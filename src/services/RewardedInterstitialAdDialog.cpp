/*
 * Runs the countdown of an ad offer and relays the ad manager's signals to the dialog's own.
 * OnBegin subscribes and starts the countdown, which ends by showing the ad or reporting false;
 * the manager's close signal then dismisses the dialog. Removal always goes through Leave, which
 * unsubscribes.
 */
#include "services/RewardedInterstitialAdDialog.h"

#include "platform/async/Wait.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/RewardedInterstitialAdManager.h"

namespace pk {

void RewardedInterstitialAdDialog::SetTexts(const std::string& title, const std::string& message) {
    if (Label* t = titleTxt.Get()) t->SetText(title);
    if (Label* m = msgTxt.Get()) m->SetText(message);
}

void RewardedInterstitialAdDialog::OnCreate() {
    BaseDialog::OnCreate();
    if (Button* cancel = cancelBtn.Get()) cancel->onClick.Add([this] { OnCancel(); });
}

void RewardedInterstitialAdDialog::OnBegin() {
    BaseDialog::OnBegin();
    auto& manager = RewardedInterstitialAdManager::Instance();
    // These callbacks capture this dialog, while the manager lives for the whole process, so the
    // ids are kept for Leave to remove them.
    showedId_ = manager.onAdShowed.Add([this] { onAdShowed.Invoke(); });
    rewardId_ = manager.onReward.Add([this](bool rewarded) { onReward.Invoke(rewarded); });
    closedId_ = manager.onAdClosed.Add([this] { OnAdClosed(); });
    joined_ = true;
    countDownRoutine_ = Routines::Start(*this, CountDown(this));
}

Task RewardedInterstitialAdDialog::CountDown(RewardedInterstitialAdDialog* self) {
    // Shows 5, 4, 3, 2 and 1 for a second each. The value drops before the wait, so Interval()
    // already reads 4 while the label says 5.
    while (self->interval_ > 0) {
        if (Label* text = self->countDownTxt.Get())
            text->SetText(LanFormat("rewarded_interstitial_ad_showing_in_{0}", self->interval_));
        --self->interval_;
        co_await Wait::Realtime(1.0f);
    }
    // From here the ad decides the outcome, so the player can no longer cancel.
    if (Button* cancel = self->cancelBtn.Get()) cancel->SetInteractable(false);
    auto& manager = RewardedInterstitialAdManager::Instance();
    if (manager.IsAdLoaded()) {
        manager.ShowRewardedInterstitialAd(self->rewardVideoType);
    } else {
        // Nothing to show: the offer ends unrewarded rather than waiting for a close that never comes.
        self->onReward.Invoke(false);
        self->Dismiss();
    }
}

void RewardedInterstitialAdDialog::OnCancel() {
    // A second tap while closing would report false twice.
    if (IsClosing()) return;
    // Stopped first, so the countdown cannot go on to show the ad after a cancel.
    countDownRoutine_.Stop();
    onReward.Invoke(false);
    Dismiss();
}

void RewardedInterstitialAdDialog::Leave() {
    // Makes a repeated call, or the removal of a dialog that never began, do nothing.
    if (!joined_) return;
    joined_ = false;
    auto& manager = RewardedInterstitialAdManager::Instance();
    manager.onAdShowed.Remove(showedId_);
    manager.onReward.Remove(rewardId_);
    manager.onAdClosed.Remove(closedId_);
}

void RewardedInterstitialAdDialog::OnRemove() {
    Leave();
    BaseDialog::OnRemove();
}

}  // namespace pk
