#pragma once
// Two short celebrations of a special hand, each closing itself: SettlementAnimDialog plays one of
// three prepared clips (gin, knock, big gin) and closes 0.6 s after the clip reports its end;
// SpecialPointDialog pops a special-hand picture and a points badge, then closes. Neither plays
// the dialogs' opening or closing sound.

#include "foundation/dialog/BaseDialog.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class AnimatorListener;
class Image;
class Label;
class ParticleSystem;

// A prepared clip: activating its node plays it; at its end it tells its AnimatorListener.
class HandClip : public GameBehaviour {
  public:
    static constexpr float kPopSeconds = 0.45f;
    static constexpr float kHoldSeconds = 0.9f;
    static constexpr float kOutSeconds = 0.3f;

    Weak<Node> emblem, lights;
    Weak<Node> particles;
    Weak<AnimatorListener> listener;
    float holdSeconds = kHoldSeconds;

  protected:
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    SequenceHandle clip_;
};

class SettlementAnimDialog : public BaseDialog {
  public:
    static constexpr float kCloseAfterClip = 0.6f;

    Weak<Node> gin, knock, bigGin;
    Weak<AnimatorListener> ginAnimListener, knockAnimListener, bigGinAnimListener;

    void ShowGin();
    void ShowKnock();
    void ShowBigGin();
    bool SoundEffect() const override { return false; }

    static void RegisterTemplate();

  protected:
    // Replaces the base hook: this dialog has no close button to wire.
    void OnCreate() override;

  private:
    void OnClipFinished();
    bool finishing_ = false;
};

class SpecialPointDialog : public BaseDialog {
  public:
    static constexpr float kStartWait = 0.5f;
    static constexpr float kPopSeconds = 1;
    static constexpr float kPictureFade = 0.2f;
    static constexpr float kBurstSeconds = 0.4f;
    static constexpr float kOutSeconds = 0.4f;
    // From the first frame to the dialog closing itself.
    static constexpr float kTotalSeconds = kStartWait + kPopSeconds + kBurstSeconds + kOutSeconds;

    Weak<ParticleSystem> particle;
    Weak<Node> rectTransform;
    Weak<Node> ginGO, bigGinGO, undercutGO;
    Weak<Image> ginImg, bigGinImg, undercutImg;
    Weak<Node> pointRtf;
    Weak<Image> pointContainerImg;
    Weak<Label> pointTxt;
    bool gin = false, bigGin = false, undercut = false;
    Weak<Image> targetSpecialImg;

    void SetGin();
    void SetBigGin();
    void SetUndercut();
    bool SoundEffect() const override { return false; }

    static void RegisterTemplate();

  protected:
    void OnBegin() override;

  private:
    void Choose(Node* picture, Image* image);
};

}  // namespace pk
