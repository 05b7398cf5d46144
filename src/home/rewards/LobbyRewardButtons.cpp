/*
 * Keeps two lobby buttons in step with their rewards. In each class SetBtnState asks the reward's
 * source whether it is ready and sets the hop and the countdown to match, while OnFrame counts a
 * local copy down and calls SetBtnState again when it runs out. FreeCoinCollectEvt is the shared
 * refresh signal, sent by both classes when the game resumes but listened to here only by the
 * free-coin button.
 */
#include "home/rewards/LobbyRewardButtons.h"

#include "foundation/EventBusEx.h"
#include "foundation/motion/ButtonLoops.h"
#include "home/CountDownUtility.h"
#include "home/DailyReward.h"
#include "home/dialogs/PigOrSheepUitls.h"
#include "home/rewards/ClockText.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"

namespace pk {

// ---- free coins

void FreeCoinBtnManager::OnCreate() {
    CountDownUtility::Init();
    EventBusEx::Instance().AddListener(this, &FreeCoinBtnManager::OnCollect);
}

void FreeCoinBtnManager::OnRemove() {
    EventBusEx::Instance().RemoveListener(this, &FreeCoinBtnManager::OnCollect);
    GameBehaviour::OnRemove();
}

void FreeCoinBtnManager::OnActivate() {
    GameBehaviour::OnActivate();
    SetBtnState();
}

void FreeCoinBtnManager::OnBegin() {
    SetBtnState();
}

// The event reaches this button through OnCollect and also refreshes a free-coin dialog that is
// open.
void FreeCoinBtnManager::OnAppPause(bool paused) {
    if (!paused) EventBusEx::Instance().Dispatch(FreeCoinCollectEvt{});
}

VideoBtnView* FreeCoinBtnManager::BtnView() const {
    return PigOrSheepUitls::IsUseSheep() ? sheepBtnView.Get() : pigBtnView.Get();
}

void FreeCoinBtnManager::SetBtnState() {
    timer_ = 0;
    VideoBtnView* view = BtnView();
    if (CountDownUtility::TimeUP()) {
        canReward_ = true;
        // SetBtnState may run several times while the coins wait; the check keeps a running hop
        // from being restarted.
        if (view && !view->IsLooping()) view->StartTween();
        SafeActive(countDownObj.Get(), false);
        return;
    }
    canReward_ = false;
    if (view) view->StopTween();
    SafeActive(countDownObj.Get(), true);
    timeLeft_ = CountDownUtility::TimeLeftForView();
    ShowTime();
}

void FreeCoinBtnManager::ShowTime() {
    if (Label* text = countDownText.Get()) text->SetText(ClockText(timeLeft_ / CountDownUtility::kSecond));
}

void FreeCoinBtnManager::OnFrame() {
    if (canReward_) return;
    timer_ += Time::DeltaTime();
    // Whole seconds are taken off and the fraction is kept, so the count stays even at any frame
    // rate.
    while (timer_ >= 1) {
        timer_ -= 1;
        timeLeft_ -= CountDownUtility::kSecond;
        ShowTime();
    }
    if (timeLeft_ <= 0) SetBtnState();
}

// ---- daily bonus

void DailyRewardBtnCountDown::OnActivate() {
    GameBehaviour::OnActivate();
    SetBtnState();
}

// OnActivate starts the hop again through SetBtnState if the bonus is still waiting.
void DailyRewardBtnCountDown::OnDeactivate() {
    if (VideoBtnView* view = dailyRewardView.Get()) view->StopTween();
}

void DailyRewardBtnCountDown::OnAppPause(bool paused) {
    if (!paused) {
        EventBusEx::Instance().Dispatch(FreeCoinCollectEvt{});
        // This class does not listen for the event, so it refreshes itself.
        SetBtnState();
    }
}

void DailyRewardBtnCountDown::SetBtnState() {
    VideoBtnView* view = dailyRewardView.Get();
    if (DailyReward::CollectedToday()) {
        // The start of today plus one day is the next midnight: at 22:30 this leaves 1.5 hours, or
        // 5400 seconds.
        const std::int64_t toMidnight = Clock::TodayTicks() + Clock::kTicksPerDay - Clock::NowTicks();
        timer_ = static_cast<float>(static_cast<double>(toMidnight) / Clock::kTicksPerSecond);
        ShowTime();
        SafeActive(countDownObj.Get(), true);
        if (view) view->StopTween();
        return;
    }
    // Zero makes OnFrame return at once while the bonus waits.
    timer_ = 0;
    SafeActive(countDownObj.Get(), false);
    if (view && !view->IsLooping()) view->StartTween();
}

void DailyRewardBtnCountDown::ShowTime() {
    // Remembered so that OnFrame can tell when the whole second has changed: going from 59.9 to
    // 59.2 leaves the label alone, 58.9 redraws it.
    shownSeconds_ = static_cast<std::int64_t>(timer_);
    if (Label* text = countDownText.Get()) text->SetText(ClockText(shownSeconds_));
}

// The text changes once a second: the frames between leave it be.
void DailyRewardBtnCountDown::OnFrame() {
    if (timer_ <= 0) return;
    timer_ -= Time::DeltaTime();
    if (timer_ < 0)
        SetBtnState();
    else if (static_cast<std::int64_t>(timer_) != shownSeconds_)
        ShowTime();
}

}  // namespace pk
