#pragma once
// The rate prompts. The five-star dialog follows a won match when the rate strategy says so:
// five stars go to the store's rating, fewer offer a feedback mail. The plain one, from the side
// menu, goes straight to the store's rating.

#include <array>
#include <vector>

#include "foundation/dialog/BaseDialog.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class EmotionAnime;
class Image;
class Label;

class RtDialogBase : public BaseDialog {
  public:
    // Marks the player as rated and opens the store's rating page.
    static void DoRate();
    // Opens the feedback mail with the star count.
    static void DoSuggest(int stars);
};

class RtNormalDialog : public RtDialogBase {
  public:
    Weak<Button> sureBtn;
    Weak<EmotionAnime> emotionAnime;
    static void RegisterTemplate();

  protected:
    void OnCreate() override;
    void OnActivate() override;
};

// Nothing opens it; kept for a feedback flow of its own.
class RtFeedbackDialog : public RtDialogBase {
  public:
    Weak<Button> sureBtn;
    void SetStars(int count) { stars = count; }
    int stars = 0;

  protected:
    void OnCreate() override;
};

class RtDialogHighStars : public RtDialogBase {
  public:
    static constexpr int kStars = 5;
    static constexpr float kIntroDelay = 0.3f;
    static constexpr float kPop = 0.05f;
    static constexpr float kBreathe = 0.6f;
    static constexpr float kFade = 0.2f;
    static inline const std::string kRateCounter = "Popover-Rate";

    std::array<Weak<Button>, kStars> starBtns;
    std::array<Weak<Image>, kStars> starImgs;
    Weak<Button> cancelBtn;
    Weak<Label> cancelText;
    Weak<Button> feedBackBtn;
    Weak<EmotionAnime> emotionAnime;
    int stars = 0;

    void OnStarTapped(int index);
    void OnCancelBtnClick();
    void OnFeedBackBtnClick();
    bool IntroRunning() const { return introRunning_; }

    static void RegisterTemplate();

  protected:
    void OnActivate() override;
    void OnBegin() override;
    void OnDeactivate() override;
    void DestroyDialog() override;

  private:
    void StartIntro();
    void EndIntro();
    void SetStarsTouchable(bool touchable);
    void UpdateUI();
    void SendChoice(const std::string& choice);

    std::vector<SequenceHandle> allTweens_;
    bool introRunning_ = false;
    bool feedbackOffered_ = false;
};

}  // namespace pk
