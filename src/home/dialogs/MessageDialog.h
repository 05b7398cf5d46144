#pragma once
// One message and one button that closes it.

#include <string>

#include "foundation/dialog/BaseDialog.h"

namespace pk {

class Label;

class MessageDialog : public BaseDialog {
  public:
    Weak<Label> contentTxt;
    Weak<Label> positiveBtnTxt;

    void SetContent(const std::string& text);
    // A caption of the caller's own; a later switch of language leaves it alone.
    void SetPositiveBtn(const std::string& text);

    static void RegisterTemplate();
};

// A gift of coins with a collect button; the coins are added once the dialog has gone.
class UpdateRewardDialog : public BaseDialog {
  public:
    static constexpr int kDefaultReward = 500;

    Weak<Label> titleTxt;
    Weak<Label> contentTxt;
    Weak<Label> btnTxt;
    Weak<Label> coinTxt;
    Weak<Button> collectBtn;

    void SetTitle(const std::string& text);
    void SetContent(const std::string& text);
    void SetBtnText(const std::string& text);
    void SetRewardCoinCount(int count);
    int RewardCoinCount() const { return rewardCoinCount_; }

    static void RegisterTemplate();

  protected:
    void OnCreate() override;

  private:
    static void OnCollect(int coins);
    int rewardCoinCount_ = kDefaultReward;
};

}  // namespace pk
