/*
 * Turns the player's answer to a rate prompt into a store visit or a feedback mail, and notes it
 * in the rate strategy. The star dialog plays an intro with its buttons locked, then takes a tap:
 * five stars close it and go to the store, fewer reveal the feedback button. Links are opened
 * through CloseThenRunAction, and handlers check IsClosing first so that a second tap does not
 * answer twice.
 */
#include "home/rate/RtDialogs.h"

#include "foundation/AnalyticsSink.h"
#include "foundation/PersistenceData.h"
#include "home/dialogs/HomeLinks.h"
#include "home/rate/EmotionAnime.h"
#include "home/rate/RtStrategy.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

void RtDialogBase::DoRate() {
    RtStrategy::Instance().SetHasRated(true);
    HomeLinks::Rate();
}

void RtDialogBase::DoSuggest(int stars) {
    RtStrategy::Instance().SetUserSuggested(true);
    HomeLinks::Feedback(stars);
}

void RtNormalDialog::OnCreate() {
    RtDialogBase::OnCreate();
    if (sureBtn)
        sureBtn->onClick.Add([this] {
            if (!IsClosing()) CloseThenRunAction([] { DoRate(); });
        });
}

void RtNormalDialog::OnActivate() {
    RtDialogBase::OnActivate();
    if (emotionAnime) emotionAnime->PlayEmotionAnime();
}

void RtFeedbackDialog::OnCreate() {
    RtDialogBase::OnCreate();
    if (sureBtn)
        sureBtn->onClick.Add([this] {
            if (IsClosing()) return;
            // Copied out because the action runs after the close and must not read a member of
            // this dialog.
            const int count = stars;
            CloseThenRunAction([count] { DoSuggest(count); });
        });
}

void RtDialogHighStars::OnActivate() {
    RtDialogBase::OnActivate();
    stars = 0;
    StartIntro();
    if (emotionAnime) emotionAnime->PlayEmotionAnime();
}

void RtDialogHighStars::OnBegin() {
    RtDialogBase::OnBegin();
    if (cancelBtn) cancelBtn->onClick.Add([this] { OnCancelBtnClick(); });
    for (int i = 0; i < kStars; ++i)
        if (starBtns[i]) starBtns[i]->onClick.Add([this, i] { OnStarTapped(i); });
    if (feedBackBtn) feedBackBtn->onClick.Add([this] { OnFeedBackBtnClick(); });
    if (cancelText) cancelText->SetText(Language("Not_now"));
    SafeActive(feedBackBtn.Get(), false);
    feedbackOffered_ = false;
}

void RtDialogHighStars::OnDeactivate() {
    // The intro's callbacks capture this and touch the stars, so they must not fire once the
    // dialog is inactive.
    for (SequenceHandle& tween : allTweens_) tween.Kill();
    allTweens_.clear();
    introRunning_ = false;
    RtDialogBase::OnDeactivate();
}

void RtDialogHighStars::DestroyDialog() {
    if (emotionAnime) emotionAnime->StopEmotionAnime();
    RtDialogBase::DestroyDialog();
}

// One timeline on unscaled time: the stars pop in one after another, breathe and fade, so the
// prompt plays the same over a table whose game time is paused.
void RtDialogHighStars::StartIntro() {
    // Tracks the lock that OnStarTapped checks; EndIntro lifts it together with the buttons' own.
    introRunning_ = true;
    SetStarsTouchable(false);
    if (cancelBtn) cancelBtn->SetInteractable(false);
    // The stars become visible at 0.3 s and the pops count from 0.4. The breath starts at 1.15,
    // the fade at 1.75, and EndIntro runs at 1.95.
    constexpr float kShown = kIntroDelay + 0.1f;
    constexpr float kBreatheAt = kShown + 0.75f;
    constexpr float kFadeAt = kBreatheAt + kBreathe;
    SequenceHandle intro = Tweens::Sequence();
    // Scale 0 is set as the images are switched on, so each star grows from nothing when its pop
    // comes.
    intro.InsertCallback(kIntroDelay, [this] {
        for (Weak<Image>& star : starImgs) {
            if (!star) continue;
            star->SetEnabled(true);
            star->SetTint(Color::White());
            star->GetNode().SetLocalScale(0.0f);
        }
    });
    for (int i = 0; i < kStars; ++i) {
        if (!starImgs[i]) continue;
        Node& node = starImgs[i]->GetNode();
        // Star 0 pops at 0.45 s and star 4 at 0.4 + 4 * 0.15 + 0.05 = 1.05. Its two scale steps
        // end at 1.15, just as the shared breath begins; a longer kPop would make them overlap.
        const float popAt = kShown + i * 3 * kPop + kPop;
        intro.Insert(popAt, Tweens::Scale(node, 1.3f, kPop));
        intro.Insert(popAt + kPop, Tweens::Scale(node, 1.0f, kPop));
        intro.Insert(kBreatheAt, Tweens::Scale(node, 0.9f, kBreathe / 4));
        intro.Insert(kBreatheAt + kBreathe / 4, Tweens::Scale(node, 1.1f, kBreathe / 2));
        intro.Insert(kBreatheAt + 3 * kBreathe / 4, Tweens::Scale(node, 1.0f, kBreathe / 4));
        intro.Insert(kFadeAt, Tweens::Fade(*starImgs[i], 0, kFade));
    }
    intro.InsertCallback(kFadeAt + kFade, [this] { EndIntro(); });
    intro.SetUnscaled(true);
    allTweens_.push_back(intro);
}

void RtDialogHighStars::EndIntro() {
    for (Weak<Image>& star : starImgs) {
        if (!star) continue;
        // The fade left the images transparent and UpdateUI merely switches them on, so tint and
        // scale must be restored here for a picked star to show.
        star->SetTint(Color::White());
        star->GetNode().SetLocalScale(1.0f);
        star->SetEnabled(false);
    }
    if (cancelBtn) cancelBtn->SetInteractable(true);
    SetStarsTouchable(true);
    introRunning_ = false;
}

void RtDialogHighStars::SetStarsTouchable(bool touchable) {
    for (Weak<Button>& star : starBtns)
        if (star) star->SetInteractable(touchable);
}

void RtDialogHighStars::OnStarTapped(int index) {
    if (introRunning_ || IsClosing()) return;
    // Indexes run from 0 and stars from 1: tapping index 2 gives 3 stars, and UpdateUI lights
    // images 0 to 2.
    stars = index + 1;
    UpdateUI();
}

void RtDialogHighStars::UpdateUI() {
    for (int i = 0; i < kStars; ++i)
        if (starImgs[i]) starImgs[i]->SetEnabled(i < stars);
    // Below five the dialog stays open, so the player can still change the count, even to five,
    // before choosing feedback or cancel.
    if (stars < kStars) {
        if (cancelText) cancelText->SetText(Language("cancel"));
        feedbackOffered_ = true;
        SafeActive(feedBackBtn.Get(), true);
        return;
    }
    SendChoice("5star");
    // No in-app review reaches this build: five stars go to the store's rating page.
    CloseThenRunAction([] { DoRate(); });
}

void RtDialogHighStars::OnCancelBtnClick() {
    if (IsClosing()) return;
    // Before a star is picked the button reads as not now; after one to four stars it reads as
    // cancel, and the choice sent follows that.
    SendChoice(feedbackOffered_ ? "cancel" : "notnow");
    Dismiss();
}

void RtDialogHighStars::OnFeedBackBtnClick() {
    if (IsClosing()) return;
    SendChoice("feedback");
    const int count = stars;
    CloseThenRunAction([count] {
        // Sending feedback marks the player as rated too, in addition to the suggested flag that
        // DoSuggest sets.
        RtStrategy::Instance().SetHasRated(true);
        DoSuggest(count);
    });
}

void RtDialogHighStars::SendChoice(const std::string& choice) {
    // Counts answers, not star taps: the first one ever sends 1 and stores 1, the next sends 2.
    const int count = PersistenceData::GetInt(kRateCounter, 0) + 1;
    AnalyticsSink::Send("Popover-Rate", {{"Select", choice}, {"User-count", std::int64_t{count}}});
    PersistenceData::SetInt(kRateCounter, count);
    PersistenceData::Save();
}

}  // namespace pk
