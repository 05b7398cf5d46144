#include "home/result/RewardedOffer.h"

#include <memory>

#include "foundation/base/GameBehaviour.h"
#include "services/RewardedInterstitialAdDialog.h"
#include "services/RewardedInterstitialAdManager.h"

namespace pk {
namespace {

// An offer can end without calling back (the ad failed to present); its removal then answers
// "not rewarded", so the screen that asked gets its buttons back.
class AnswerOnRemove : public Component {
  public:
    std::function<void()> onRemove;

  protected:
    void OnRemove() override {
        if (onRemove) onRemove();
    }
};

}  // namespace

bool RewardedOffer::Available() {
    return AdStrategy::Instance().IsVideoAdLoaded() || RewardedInterstitialAdManager::Instance().IsAdLoaded();
}

bool RewardedOffer::Show(AdStrategy::RewardVideoType placement, const std::string& offerTitleKey,
                         const std::string& offerMessageKey, Answer answer) {
    // Both ways may call back more than once (a reward, then the close); the first answer counts.
    auto once = std::make_shared<Answer>(std::move(answer));
    auto reply = [once](bool rewarded) {
        if (!*once) return;
        Answer take = std::move(*once);
        *once = nullptr;
        take(rewarded);
    };
    if (AdStrategy::Instance().IsVideoAdLoaded()) {
        AdStrategy::Instance().ShowRewardVideo(
            [reply](bool rewarded) { GameBehaviour::RunOnMainLoop([reply, rewarded] { reply(rewarded); }); },
            placement);
        return true;
    }
    if (!RewardedInterstitialAdManager::Instance().IsAdLoaded()) return false;
    RewardedInterstitialAdDialog::Build<RewardedInterstitialAdDialog>(
        [placement, offerTitleKey, offerMessageKey, reply](RewardedInterstitialAdDialog& offer) {
            offer.SetTexts(GameBehaviour::Language(offerTitleKey), GameBehaviour::Language(offerMessageKey));
            offer.rewardVideoType = placement;
            offer.onReward.Add([reply](bool rewarded) { reply(rewarded); });
            offer.GetNode().AddComponent<AnswerOnRemove>().onRemove = [reply] { reply(false); };
        });
    return true;
}

}  // namespace pk
