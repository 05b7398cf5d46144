// The lobby's rewards: the free coins, the daily reward, the wheel and the rewarded videos, and
// the buttons that offer them.

#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "foundation/motion/ButtonLoops.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/CountDownUtility.h"
#include "home/DailyReward.h"
#include "home/HomeScene.h"
#include "home/LobbyRoles.h"
#include "home/rewards/LobbyRewardButtons.h"
#include "home/wheel/LuckyWheelDialog.h"
#include "platform/core/Clock.h"
#include "services/RewardedOffer.h"

namespace pk {
namespace {

constexpr const char* kFirstInGame = "Norvane.Setting.FirstInGame";

}  // namespace

// Opens the first reward that applies: the daily reward, then the wheel while the countdown still
// has time left, otherwise the free coins. A stored date of -1 means no daily reward yet. Any
// other date is cut to its midnight before comparing, so a reward stamped at 23:50 no longer
// blocks the next one at 00:10.
void HomeScene::GetCoinFlow() {
    LobbyDialogs* dialogs = LobbyDialogs::Registered();
    if (!dialogs) return;
    const std::int64_t last = PersistenceData::GetLong(DailyReward::kLastDateKey, -1);
    if (last == -1 || Clock::TodayTicks() - Clock::MidnightOf(last) >= Clock::kTicksPerDay)
        dialogs->OpenDailyReward();
    else if (CountDownUtility::GetTimeSpanLeft() > 0)
        dialogs->OpenLuckyWheel();
    else
        dialogs->OpenFreeCoins(1, true);
}

void HomeScene::ShowRewardVideo(AdStrategy::RewardVideoType type, std::function<void()> notSeeRewardInter) {
    // The button loops stop only when a video is loaded; otherwise they keep the state that
    // OnRewardedAdUpdate gave them.
    if (AdStrategy::Instance().IsVideoAdLoaded()) {
        if (FreeCoinView* view = freeCoinView.Get()) view->StopTween();
        if (VideoBtnView* view = videoBtnView.Get()) view->StopTween();
        if (WheelableView* view = wheelBtnView.Get()) view->StopTween();
    }
    RewardedOffer::Ask ask{type, Language(RewardedOffer::kMoreCoinsTitle),
                           LanFormat("rewarded_interstitial_ad_dialog_msg_more_coins", kVideoRewardCoins)};
    ask.onOfferRefused = std::move(notSeeRewardInter);
    // The callback captures this, so the scene's lifetime is handed over with it. Coins are given
    // only for rewarded == true; a refusal goes to onOfferRefused, which must be set before ask is
    // moved away here.
    RewardedOffer::Show(GetLifetime(), std::move(ask), [this](bool rewarded) {
        if (rewarded) OnRewardCoin();
    });
}

void HomeScene::RefreshRewardButtons() {
    if (FreeCoinBtnManager* free = freeCoinManager.Get()) free->SetBtnState();
    if (DailyRewardBtnCountDown* daily = dailyRewardCountDown.Get()) daily->SetBtnState();
    OnRewardedAdUpdate();
}

// Can be called repeatedly: a loop that already runs is left alone, so its motion does not jump
// back to the start.
void HomeScene::OnRewardedAdUpdate() {
    const bool rewardReady = RewardedOffer::Available();
    if (FreeCoinView* view = freeCoinView.Get()) {
        if (!rewardReady)
            view->StopTween();
        else if (!view->IsLooping())
            view->StartTween();
    }
    if (VideoBtnView* view = videoBtnView.Get()) {
        if (rewardReady) {
            if (!view->IsLooping()) view->StartTween();
        } else {
            view->StopTween();
        }
    }
    if (WheelableView* view = wheelBtnView.Get()) {
        // The wheel follows the spin on offer and not rewardReady, so a free spin or a held ticket
        // keeps its button moving without a video.
        if (LuckyWheelDialog::CheckSpinType() != LuckyWheel::SpinType::None) {
            if (!view->IsLooping()) view->StartTween();
        } else {
            view->StopTween();
        }
    }
}

void HomeScene::CheckShowFreeCoinDialog() {
    if (!CountDownUtility::TimeUP()) return;
    // A missing key reads as true, so the first call that finds the time up only clears the flag
    // and opens nothing. Calls before that return earlier and do not use the flag up.
    if (PersistenceData::GetBool(kFirstInGame, true)) {
        PersistenceData::SetBool(kFirstInGame, false);
        PersistenceData::Save();
        return;
    }
    if (LobbyDialogs* dialogs = LobbyDialogs::Registered()) dialogs->OpenFreeCoins(1, false);
}

// The video's coins are owed as soon as it has been watched and paid before the flight, so that
// closing the game during it loses nothing, and the counter counts up to the balance the profile
// now holds.
void HomeScene::OnRewardCoin() {
    GameData& data = GameData::Instance();
    const OwedId owed = data.OweCoins(kVideoRewardCoins, "lobby video");
    // The save stands between owing and paying, so the stored profile knows the debt before it is
    // settled.
    data.Save();
    data.PayOwedCoins(owed);
    CoinCountView* coins = coinCountView.Get();
    Node* from = coinRtf.Get();
    // The flight is only for show: without the counter or the start node it is skipped, and the
    // coins are paid all the same.
    if (coins && from) coins->StartAddCoinAnim(*from, kVideoRewardCoins, [] { GameAudios::CoinReceive(); });
}

}  // namespace pk
