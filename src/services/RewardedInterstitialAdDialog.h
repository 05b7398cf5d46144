#pragma once
// The offer of a rewarded interstitial: a dimmed dialog that counts down five seconds of real time
// and then shows the held ad; the player may cancel during the countdown. While open it joins the
// holder's callback lists. An offer whose countdown ends with no ad held reports false and closes.

#include <string>

#include "foundation/dialog/BaseDialog.h"
#include "platform/async/Routines.h"
#include "platform/core/Signal.h"
#include "services/AdStrategy.h"

namespace pk {

class Button;
class Label;

class RewardedInterstitialAdDialog : public BaseDialog {
  public:
    static constexpr int kSeconds = 5;
    static void RegisterTemplates();

    Weak<Label> titleTxt, msgTxt, countDownTxt;
    Weak<Button> cancelBtn;
    Signal<> onAdShowed;
    Signal<bool> onReward;
    AdStrategy::RewardVideoType rewardVideoType = AdStrategy::RewardVideoType::none;

    void SetTexts(const std::string& title, const std::string& message);
    void OnCancel();
    int Interval() const { return interval_; }

  protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRemove() override;

  private:
    static Task CountDown(RewardedInterstitialAdDialog* self);
    void OnAdClosed() { Dismiss(); }
    void Leave();

    int interval_ = kSeconds;
    RoutineHandle countDownRoutine_;
    Signal<>::Id showedId_ = 0, closedId_ = 0;
    Signal<bool>::Id rewardId_ = 0;
    bool joined_ = false;
};

// The same offer with its own template, for the undo boost.
class RewardedUndoInterAdDialog : public RewardedInterstitialAdDialog {};

}  // namespace pk
