/*
 * Drives the dialog as two states, counting and ready, both set up by SetDialogState. That method
 * runs when the dialog begins, when the shown time runs out and on each FreeCoinCollectEvt.
 * OnFrame only counts a local copy of the time down between those calls. Both buttons lead to
 * Credit, which sets crediting_ once there are coins to pay; from then on clicks, frames, Close
 * and SetDialogState do nothing, and the delayed Dismiss ends the dialog.
 */
#include "home/rewards/FreeCoinDialog.h"

#include <algorithm>

#include "foundation/DelayManager.h"
#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "foundation/NumberTransfer.h"
#include "foundation/TimeUtility.h"
#include "foundation/kit/KitBar.h"
#include "foundation/motion/ButtonLoops.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/CountDownUtility.h"
#include "home/PlayerLevelManager.h"
#include "home/rewards/ClockText.h"
#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/RewardedOffer.h"

namespace pk {
namespace {

constexpr std::int64_t kCutTicks = TimeUtility::Minutes_1.count() * CountDownUtility::kSecond;

std::int64_t Income() {
    return PlayerLevelManager::Instance().GetLevelIncome(GameData::Instance().PlayerLevel());
}

// An empty or negative whole counts as complete, which also avoids a division by zero. The
// division is done in double because tick counts can exceed what a float holds exactly.
float ShareOf(std::int64_t part, std::int64_t whole) {
    if (whole <= 0) return 1;
    return std::clamp(static_cast<float>(static_cast<double>(part) / static_cast<double>(whole)), 0.0f, 1.0f);
}

}  // namespace

// A refused call returns without ever running onComplete. The place is stored before the dialog is
// built because FitUnderBanner reads it from OnBegin.
void FreeCoinDialog::Build(std::function<void(FreeCoinDialog&)> onComplete, int showPlace, bool showAnyway) {
    if (hasShowThisReward && !showAnyway) return;
    hasShowThisReward = true;
    showPlaceId = showPlace;
    BaseDialog::Build<FreeCoinDialog>(std::move(onComplete), true);
}

// The panel shrinks about its centre, so each edge gains only half of the height lost, hence the
// factor 2. With a screen of 1080 and a banner of 120 the margin is 80, 40 short: 1 - 80 / 920 is
// about 0.913, the panel becomes 840 high and the margin exactly 120.
float FreeCoinDialog::BannerFitScale(float screenHeight, float bannerHeight) {
    const float margin = (screenHeight - kBannerDesignHeight) * 0.5f;
    if (margin >= bannerHeight) return 1;
    return 1 - 2 * (bannerHeight - margin) / kBannerDesignHeight;
}

// The last step jumps straight to the total: with four images, 0.5 shows one, 0.7 shows two, and
// three are never shown.
int FreeCoinDialog::CoinImagesFor(float ratio, int total) {
    if (ratio >= 1) return total;
    if (ratio >= 0.7f) return 2;
    if (ratio >= 0.35f) return 1;
    return 0;
}

float FreeCoinDialog::Fill() const {
    const KitBar* bar = countDownImage.Get();
    return bar ? bar->Value() : 0;
}

// Replaces the framework's creation step: the template wires the close button to Close().
void FreeCoinDialog::OnCreate() {
    EventBusEx::Instance().AddListener(this, &FreeCoinDialog::OnCollectEvt);
    // The handlers hold a weak reference, so a click arriving after the dialog is gone does
    // nothing.
    Weak<FreeCoinDialog> self(this);
    if (Button* b = collectBtn.Get())
        b->onClick.Add([self] {
            if (FreeCoinDialog* d = self.Get()) d->OnCollectBtnClick();
        });
    if (Button* b = videoBtn.Get())
        b->onClick.Add([self] {
            if (FreeCoinDialog* d = self.Get()) d->OnRewardBtnClick();
        });
    if (Button* b = defaultCloseBtn.Get())
        b->onClick.Add([self] {
            if (FreeCoinDialog* d = self.Get()) d->Close();
        });
}

void FreeCoinDialog::OnRemove() {
    EventBusEx::Instance().RemoveListener(this, &FreeCoinDialog::OnCollectEvt);
    SafeKill(minusSeq_);
    BaseDialog::OnRemove();
}

void FreeCoinDialog::OnBegin() {
    if (Button* close = defaultCloseBtn.Get()) close->SetInteractable(true);
    // Hidden before SetDialogState runs, since that call may switch the text on again through
    // PlayMinusTime.
    if (Label* text = animeText.Get()) SafeActive(&text->GetNode(), false);
    if (Node* rect = animeTextRect.Get()) rect->SetAnchoredPosition({0, 0});
    SafeActive(videoBtnObj.Get(), RewardedOffer::Available());
    SafeActive(topRightObj.Get(), false);
    if (VideoBtnView* mascot = pigBtnView.Get()) mascot->StartTween();
    SetDialogState();
    FitUnderBanner();
}

void FreeCoinDialog::FitUnderBanner() {
    if (showPlaceId != 2) return;
    AdStrategy& ads = AdStrategy::Instance();
    if (!ads.DisplayAd() || !ads.IsBannerLoaded()) return;
    const float scale = BannerFitScale(static_cast<float>(Screen::Height()),
                                       static_cast<float>(ads.GetSuggestBannerAdHeight()));
    if (Node* panel = panelRect.Get(); panel && scale < 1) panel->SetLocalScale(scale);
}

void FreeCoinDialog::LockButtons(bool locked) {
    if (CanvasGroup* group = btnCanvasGroup.Get()) {
        group->SetInteractable(!locked);
        group->SetAlpha(locked ? kLockedAlpha : 1);
    }
}

void FreeCoinDialog::ShowCoinStack(float ratio) {
    const int shown = CoinImagesFor(ratio, static_cast<int>(coinImages.size()));
    for (int i = 0; i < static_cast<int>(coinImages.size()); ++i)
        SafeActive(coinImages[static_cast<std::size_t>(i)].Get(), i < shown);
}

void FreeCoinDialog::ShowTimeLeft() {
    if (Label* text = countDownText.Get())
        text->SetText(LanFormat("free_coins_next_in", ClockText(timeLeft_ / CountDownUtility::kSecond)));
}

void FreeCoinDialog::SetDialogState() {
    // Credit dispatches FreeCoinCollectEvt, which leads back here. Without this exit the paid
    // amount on the label would be replaced by the plain income.
    if (crediting_) return;
    if (Label* text = coinText.Get()) text->SetText(NumberTransfer::TransferToString(Income()));
    KitBar* bar = countDownImage.Get();
    if (CountDownUtility::TimeUP()) {
        canReward_ = true;
        // The bar is already full, so there is no cut to animate; a count left standing would be
        // played in the next countdown.
        CountDownUtility::roundCount = 0;
        LockButtons(false);
        ShowCoinStack(1);
        if (Label* text = countDownText.Get()) text->SetText(Language("free_coins_countdown_finished"));
        if (bar) bar->SetValue(1);
        return;
    }
    canReward_ = false;
    timer_ = 0;
    LockButtons(true);
    // Read afresh on each call, which corrects any drift of the local count in OnFrame.
    timeLeft_ = CountDownUtility::TimeLeftForView();
    ShowTimeLeft();
    const std::int64_t length = CountDownUtility::LengthTicks();
    const float after = ShareOf(length - timeLeft_, length);
    if (CountDownUtility::roundCount <= 0) {
        if (bar) bar->SetValue(after);
        ShowCoinStack(after);
        return;
    }
    const std::int64_t cut = kCutTicks * CountDownUtility::roundCount;
    // Cleared once the cut is taken, so that another call does not play the same matches again.
    CountDownUtility::roundCount = 0;
    ShowCoinStack(after);
    // The bar starts where it would stand without the cut, and PlayMinusTime reads that value as
    // its starting point, so this must come first. With a length of 240 minutes, 100 left and a
    // cut of 20, the bar starts at 120 / 240 = 0.5 and runs to 140 / 240, about 0.58.
    if (bar) bar->SetValue(ShareOf(length - timeLeft_ - cut, length));
    PlayMinusTime(cut);
}

// The ten minutes of each finished match float up and fade while the bar runs forward.
void FreeCoinDialog::PlayMinusTime(std::int64_t cutTicks) {
    Label* text = animeText.Get();
    Node* rect = animeTextRect.Get();
    KitBar* bar = countDownImage.Get();
    if (!text || !rect || !bar) return;
    SafeActive(&text->GetNode(), true);
    text->SetText("- " + ClockText(cutTicks / CountDownUtility::kSecond));
    text->SetAlpha(1);
    const std::int64_t length = CountDownUtility::LengthTicks();
    const float after = ShareOf(length - timeLeft_, length);
    const float before = bar->Value();
    Weak<KitBar> weakBar(bar);
    // An earlier run is stopped first, or two sequences would move the same bar and text.
    SafeKill(minusSeq_);
    minusSeq_ = Tweens::Sequence();
    minusSeq_.Insert(0.3f, Tweens::Value(before, after, 1.0f, [weakBar](float v) {
                         if (KitBar* b = weakBar.Get()) b->SetValue(v);
                     }));
    minusSeq_.Insert(0.3f, Tweens::MoveAnchoredY(*rect, 100, 1.0f));
    // The fade starts 0.2 seconds after the rise and ends as much later, at 1.5 seconds.
    minusSeq_.Insert(0.5f, Tweens::Fade(*text, 0, 1.0f));
    // The move and the fade take their targets directly, not through a weak reference, so the
    // sequence is tied to the node's lifetime.
    minusSeq_.SetOwner(GetNode().GetLifetime());
}

void FreeCoinDialog::OnFrame() {
    if (canReward_ || crediting_) return;
    timer_ += Time::DeltaTime();
    // A long frame may cover several seconds: 0.4 carried over plus a frame of 2.5 takes off two
    // seconds and keeps 0.9 for later.
    while (timer_ >= 1) {
        timer_ -= 1;
        timeLeft_ -= CountDownUtility::kSecond;
        ShowTimeLeft();
    }
    // The local count only prompts the check; TimeUP decides whether the coins are ready, and
    // otherwise the time left is read again.
    if (timeLeft_ <= 0) SetDialogState();
}

void FreeCoinDialog::OnCollectBtnClick() {
    if (!canReward_ || crediting_) return;
    LockButtons(true);
    Credit(1);
}

void FreeCoinDialog::OnRewardBtnClick() {
    if (!canReward_ || crediting_) return;
    // An offer that ends without a reward still pays the single amount. When nothing could be
    // shown, the method leaves the buttons as they were, so the player can still collect.
    const bool shown =
        RewardedOffer::Show(GetLifetime(),
                            {AdStrategy::RewardVideoType::freeCoin_hourly,
                             Language(RewardedOffer::kMoreCoinsTitle), Language("more_coin_double_content")},
                            [this](bool rewarded) { Credit(rewarded ? 2 : 1); });
    if (!shown) return;
    SafeActive(topRightObj.Get(), true);
    LockButtons(true);
}

// Refused during the payout, which closes the dialog itself by calling Dismiss directly.
void FreeCoinDialog::Close() {
    if (crediting_) return;
    Dismiss();
}

// The coins are owed and the countdown restarted in one save, then paid, so that a game closed
// during the flight keeps them and cannot collect them again.
void FreeCoinDialog::Credit(int multiplier) {
    if (crediting_) return;
    GameData& data = GameData::Instance();
    const OwedId owed = CountDownUtility::Collect(data, Income(), multiplier);
    const std::int64_t amount = data.OwedCoins(owed);
    // With nothing to pay the dialog returns to its normal state. crediting_ must still be false
    // here, or SetDialogState would return at once and Close would stay blocked.
    if (amount <= 0) {
        SetDialogState();
        return;
    }
    crediting_ = true;
    canReward_ = false;
    LockButtons(true);
    if (Button* close = defaultCloseBtn.Get()) close->SetInteractable(false);
    // Lets Build open the dialog again for the next reward without showAnyway.
    hasShowThisReward = false;
    if (Label* text = coinText.Get()) text->SetText(std::to_string(amount));
    SafeActive(topRightObj.Get(), true);
    // The balance is paid before the flight begins, so the animation is only for show and landed
    // handles just the sound, the event and the closing.
    data.PayOwedCoins(owed);
    Weak<FreeCoinDialog> self(this);
    auto landed = [self] {
        GameAudios::CoinReceive();
        EventBusEx::Instance().Dispatch(FreeCoinCollectEvt{});
        DelayManager::DelayCallBack(
            kDismissDelay,
            [self] {
                if (FreeCoinDialog* d = self.Get()) d->Dismiss();
            },
            false, true);
    };
    CoinCountView* coins = coinCountView.Get();
    Node* from = rewardCoinRect.Get();
    // Without a counter or a starting node there is no flight, so landed runs at once and the
    // dialog still closes.
    if (coins && from)
        coins->StartAddCoinAnim(*from, amount, landed);
    else
        landed();
}

}  // namespace pk
