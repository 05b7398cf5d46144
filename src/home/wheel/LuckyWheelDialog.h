#pragma once
// The lucky wheel: twelve coin sectors under a pointer. A spin, paid by the day's free spin, a
// ticket or a rewarded video, turns the face with a long easing stop while the rim's lights chase
// and the pointer ticks; the won sector blinks and glows, the collect page bursts with coins, and
// collecting flies them to the balance. The spin owes its coins in the same save as the won sector
// and the spent spin; the collection pays them, or closing the dialog does.

#include <array>
#include <cstdint>

#include "foundation/dialog/BaseDialog.h"
#include "home/LuckyWheel.h"
#include "platform/async/Routines.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class CanvasGroup;
class CoinCountView;
class Image;
class Label;
class ParticleSystem;
class WheelItem;

class LuckyWheelDialog : public BaseDialog {
  public:
    static constexpr float kIntro = 0.7f;
    static constexpr float kWindUp = 0.7f;
    static constexpr float kSpin = 3.2f;
    static constexpr float kLightBlink = 0.45f;
    static constexpr float kAdRecheck = 30;
    static constexpr float kFlight = 1.5f;
    static constexpr float kCoinGap = 0.25f;
    static constexpr float kCount = 2;
    static constexpr int kFlyingCoins = 8;

    // The wheel of this run, shared by every opening of the dialog.
    static LuckyWheel& Wheel();
    // What the spin button offers now; the lobby animates its wheel button while it is not None.
    static LuckyWheel::SpinType CheckSpinType();
    static void RegisterTemplate();

    Weak<Button> spinBtn, collectBtn;
    Weak<Label> spinTxt, rewardNumTxt, prizeTxt, ticketTxt;
    Weak<Node> spinVideoIcon;
    Weak<Node> wheelContainer, wheelFace, pointer, bgLight;
    Weak<CanvasGroup> wheelGroup;
    Weak<Image> backdrop, lightA, lightB, spinEffect, winGlow;
    std::array<Weak<WheelItem>, LuckyWheel::kSegments> items;
    Weak<Node> collectPage, titleGroupNode, collectTextNode, bigCoin;
    Weak<CanvasGroup> titleGroup, collectTextGroup;
    Weak<Image> pageBackdrop;
    Weak<ParticleSystem> spinParticles, pageParticles, coinParticles;
    Weak<Node> topBar;
    Weak<CoinCountView> coinNums;
    // The coins that fly the prize to the balance; xOfT carries one along the line, yOfT bends it
    // aside, and coinScaleCurve gives its size over the flight (times 3).
    std::array<Weak<Node>, kFlyingCoins> flyingCoins;
    AnimationCurve xOfT, yOfT, coinScaleCurve;

    std::int64_t RewardCoinCount() const { return Wheel().RewardCoinCount(); }
    bool IsSpinning() const { return spinning_; }
    // The face's angle in degrees, counter-clockwise.
    float FaceAngle() const { return faceAngle_; }

    void OnButtonClick();
    void Collection();

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    void UpdateSpinButton();
    Task CheckRewardAd();
    void PlayIntro();
    void CircleLightTween();
    void ButtonJumpTween();
    void SetLights(bool a, bool b);
    void SpinWheel(LuckyWheel::TicketType type);
    void OnSpinEffect();
    void SetFaceAngle(float degrees);
    void Landed(int index);
    void OpenCoinPage();
    Task Collect();
    void FlyCoin(int c, std::int64_t balance, std::int64_t prize);
    void CountBalance(std::int64_t balance, std::int64_t prize);
    void AfterCollection();
    void CoinPageClose();
    void ShowWinGlow(int index);
    void SetCloseInteractable(bool on);

    bool spinning_ = false;
    bool collecting_ = false;
    float faceAngle_ = 0;
    int lastTick_ = -1;
    SequenceHandle initSeq_, spinSeq_, onSpinEffectSeq_, openRewardPageSeq_, coinHeapSeq_, circleLightSeq_,
        pointerSeq_, buttonJump_, glowSeq_;
    TweenHandle countTween_;
    RoutineHandle checkRewardAd_;
};

}  // namespace pk
