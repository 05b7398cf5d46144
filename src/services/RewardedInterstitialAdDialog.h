#pragma once
// The offer of a rewarded interstitial: a small dialog that counts down five seconds of real time
// and then shows the held ad; the player may cancel during the countdown. While open it joins the
// holder's callback lists. An offer whose countdown ends with no ad held reports false and closes.
// Until the dialog framework lands it is built on a top canvas of its own.

#include <functional>
#include <string>

#include "platform/async/Routines.h"
#include "platform/core/Signal.h"
#include "platform/core/Weak.h"
#include "platform/scene/Node.h"
#include "services/AdStrategy.h"

namespace pk {

class Button;
class Label;

class RewardedInterstitialAdDialog : public Component {
  public:
    // Opens the offer (at most one of a class) and hands it to `configure`.
    template <class D = RewardedInterstitialAdDialog>
    static D& Build(const std::function<void(D&)>& configure) {
        D& dialog = static_cast<D&>(Open(D::kName, [](Node& node) -> RewardedInterstitialAdDialog& {
            return node.template AddComponent<D>();
        }));
        if (configure) configure(dialog);
        return dialog;
    }
    static constexpr const char* kName = "RewardedInterstitialAdDialog";
    static constexpr int kSeconds = 5;

    Weak<Label> titleTxt, msgTxt, countDownTxt;
    Weak<Button> cancelBtn;
    Signal<> onAdShowed;
    Signal<bool> onReward;
    AdStrategy::RewardVideoType rewardVideoType = AdStrategy::RewardVideoType::none;

    void SetTexts(const std::string& title, const std::string& message);
    void OnCancel();
    void Dismiss();
    int Interval() const { return interval_; }

  protected:
    void OnBegin() override;
    void OnRemove() override;

  private:
    static RewardedInterstitialAdDialog& Open(const char* name, RewardedInterstitialAdDialog& (*add)(Node&));
    static Task CountDown(RewardedInterstitialAdDialog* self);
    void OnAdClosed() { Dismiss(); }
    void Leave();

    int interval_ = kSeconds;
    RoutineHandle countDownRoutine_;
    Signal<>::Id showedId_ = 0, closedId_ = 0;
    Signal<bool>::Id rewardId_ = 0;
    bool joined_ = false;
    bool dismissed_ = false;
};

// The same offer with its own template, for the undo boost.
class RewardedUndoInterAdDialog : public RewardedInterstitialAdDialog {
  public:
    static constexpr const char* kName = "RewardedUndoInterAdDialog";
};

}  // namespace pk
