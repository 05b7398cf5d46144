#pragma once
// The offer made when the balance is short of a table's bet: watch a video for coins, or close.
// The opener decides what each answer does; it hears the answer once the dialog is gone.

#include <functional>

#include "foundation/dialog/BaseDialog.h"

namespace pk {

class Label;

class GetCoinDialog : public BaseDialog {
  public:
    static constexpr int kDefaultReward = 100;

    int rewardCoinCount = kDefaultReward;
    // True when the player chose to watch, false when he closed the offer.
    std::function<void(bool watch)> onWatchAction;
    Weak<Button> watchBtn;
    Weak<Label> msgTxt;
    Weak<Label> watchTxt;

    static void RegisterTemplate();

  protected:
    void OnBegin() override;

  private:
    void Answer(bool watch);
};

// Tells the player that a feature is coming soon.
class TipComingSoon : public GameBehaviour {
  public:
    static void CommingSoon();
};

}  // namespace pk
