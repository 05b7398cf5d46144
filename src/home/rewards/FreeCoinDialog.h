#pragma once
// The free coins: the level income, ready once the four-hour countdown has run out, collected once
// or doubled by a rewarded video. While the countdown runs the dialog shows the time left, a bar
// and a coin stack that grow with the elapsed part, and, for matches finished since it last
// looked, the ten minutes each took off floating away. Collecting owes the coins and restarts the
// countdown in one save, pays them into the balance and flies them to the counter.

#include <array>
#include <cstdint>
#include <functional>

#include "foundation/Events.h"
#include "foundation/dialog/BaseDialog.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class CanvasGroup;
class CoinCountView;
class KitBar;
class Label;
class VideoBtnView;

class FreeCoinDialog : public BaseDialog {
  public:
    static constexpr float kDismissDelay = 0.5f;
    static constexpr float kLockedAlpha = 0.6f;
    static constexpr float kBannerDesignHeight = 920;

    // Opened and not collected since; memory only.
    static inline bool hasShowThisReward = false;
    // 1 the lobby, 2 the result screen.
    static inline int showPlaceId = 1;

    // Opens the dialog unless it was shown for this reward already and `showAnyway` is false.
    static void Build(std::function<void(FreeCoinDialog&)> onComplete, int showPlace, bool showAnyway);
    static void RegisterTemplate();
    // The panel's scale under a banner of `bannerHeight` on a screen `screenHeight` pixels high.
    static float BannerFitScale(float screenHeight, float bannerHeight);
    // The coin images shown for an elapsed share: none, one, two, or all of them.
    static int CoinImagesFor(float ratio, int total);

    Weak<CoinCountView> coinCountView;
    Weak<Node> topRightObj, videoBtnObj, rewardCoinRect, animeTextRect, panelRect;
    Weak<CanvasGroup> btnCanvasGroup;
    Weak<Label> animeText, countDownText, coinText;
    Weak<KitBar> countDownImage;
    std::array<Weak<Node>, 4> coinImages;
    Weak<Button> collectBtn, videoBtn;
    // The mascot by the player's country, hopping while the dialog is open.
    Weak<VideoBtnView> pigBtnView;

    bool CanReward() const { return canReward_; }
    // The elapsed share that the bar shows, 0 to 1.
    float Fill() const;

    void OnCollectBtnClick();
    void OnRewardBtnClick();
    void Close();
    void SetDialogState();

  protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnRemove() override;

  private:
    void OnCollectEvt(const FreeCoinCollectEvt&) { SetDialogState(); }
    void LockButtons(bool locked);
    void ShowCoinStack(float ratio);
    void ShowTimeLeft();
    void PlayMinusTime(std::int64_t cutTicks);
    void Credit(int multiplier);
    void FitUnderBanner();

    std::int64_t timeLeft_ = 0;  // ticks, as shown
    float timer_ = 0;
    bool canReward_ = false;
    bool crediting_ = false;
    SequenceHandle minusSeq_;
};

}  // namespace pk
