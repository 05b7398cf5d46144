/*
 * Picks the ad to show and carries its result back to the caller. Show tests the same two sources
 * as AnyLoaded, in the same order, and both routes share one single-use answer.
 */
#include "home/rewards/RewardAds.h"

#include <memory>

#include "foundation/base/GameBehaviour.h"
#include "services/RewardedInterstitialAdDialog.h"
#include "services/RewardedInterstitialAdManager.h"

namespace pk {

// True only for the moment: Show tests again and can still return false.
bool RewardAds::AnyLoaded() {
    return AdStrategy::Instance().IsVideoAdLoaded() || RewardedInterstitialAdManager::Instance().IsAdLoaded();
}

bool RewardAds::Show(AdStrategy::RewardVideoType placement, const std::string& message,
                     std::function<void(bool rewarded)> done) {
    // The ad layer may answer more than once (a reward, then a close); the caller hears the first.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(done));
    // The stored callback is emptied before it is called, so a later answer, or one made from
    // inside the callback, finds nothing. Copies of this lambda share the one stored callback
    // through the pointer.
    auto answer = [once](bool rewarded) {
        if (auto callback = std::exchange(*once, nullptr)) callback(rewarded);
    };
    if (AdStrategy::Instance().IsVideoAdLoaded()) {
        AdStrategy::Instance().ShowRewardVideo(
            [answer](bool rewarded) {
                GameBehaviour::RunOnMainLoop([answer, rewarded] { answer(rewarded); });
            },
            placement);
        return true;
    }
    if (RewardedInterstitialAdManager::Instance().IsAdLoaded()) {
        RewardedInterstitialAdDialog::Build<RewardedInterstitialAdDialog>(
            [placement, message, answer](RewardedInterstitialAdDialog& dialog) {
                dialog.SetTexts(GameBehaviour::Language(kTitleKey), message);
                dialog.rewardVideoType = placement;
                dialog.onReward.Add(answer);
            });
        // True means that the offer is being opened; whether the reward was earned comes later
        // through done.
        return true;
    }
    GameBehaviour::LanToast("reward_video_not_loaded", kNoticeSeconds);
    return false;
}

}  // namespace pk
