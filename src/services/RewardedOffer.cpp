#include "services/RewardedOffer.h"

#include "foundation/ObjectHolders.h"
#include "foundation/base/GameBehaviour.h"
#include "foundation/dialog/BaseDialog.h"
#include "services/RewardedInterstitialAdDialog.h"
#include "services/RewardedInterstitialAdManager.h"

namespace pk {
namespace {

// An offer can be removed without having called back (its ad failed to present, the screen under
// it went away); its removal then answers "not rewarded", so that the asker gets its buttons back.
class AnswerOnRemove : public Component {
  public:
    std::function<void()> onRemove;

  protected:
    void OnRemove() override {
        if (auto removed = std::exchange(onRemove, nullptr)) removed();
    }
};

// The ad layer may answer more than once (a reward, then the close); the first answer counts, and
// none reaches an owner that is gone.
struct Reply {
    std::weak_ptr<const bool> owner;
    RewardedOffer::Answer answer;
    std::function<void()> refused;

    void operator()(bool rewarded, bool viaOffer = false) {
        RewardedOffer::Answer take = std::exchange(answer, nullptr);
        std::function<void()> refuse = std::exchange(refused, nullptr);
        const auto alive = owner.lock();
        if (!take || !alive || !*alive) return;
        take(rewarded);
        if (viaOffer && !rewarded && refuse) refuse();
    }
};

// False when no offer could be opened: one is open already, or there is no screen to open it on.
template <class T>
bool OpenOffer(const RewardedOffer::Ask& ask, std::shared_ptr<Reply> reply) {
    const std::string name = ShortTypeName(typeid(T));
    if (BaseDialog::IsRequested(name)) return false;
    BaseDialog::Build<T>([ask, reply](T& offer) {
        offer.SetTexts(ask.title, ask.message);
        offer.rewardVideoType = ask.placement;
        offer.onReward.Add([reply](bool rewarded) { (*reply)(rewarded, true); });
        offer.GetNode().template AddComponent<AnswerOnRemove>().onRemove = [reply] { (*reply)(false, true); };
    });
    return BaseDialog::IsRequested(name);
}

}  // namespace

bool RewardedOffer::Available(bool offer) {
    return AdStrategy::Instance().IsVideoAdLoaded() ||
           (offer && RewardedInterstitialAdManager::Instance().IsAdLoaded());
}

bool RewardedOffer::Show(const Lifetime& owner, Ask ask, Answer answer) {
    auto reply =
        std::make_shared<Reply>(Reply{owner.Watch(), std::move(answer), std::move(ask.onOfferRefused)});
    if (AdStrategy::Instance().IsVideoAdLoaded()) {
        AdStrategy::Instance().ShowRewardVideo(
            [reply](bool rewarded) {
                GameBehaviour::RunOnMainLoop([reply, rewarded] { (*reply)(rewarded); });
            },
            ask.placement);
        return true;
    }
    if (ask.offer && RewardedInterstitialAdManager::Instance().IsAdLoaded()) {
        const bool opened = ask.undoOffer ? OpenOffer<RewardedUndoInterAdDialog>(ask, reply)
                                          : OpenOffer<RewardedInterstitialAdDialog>(ask, reply);
        if (opened) return true;
    }
    GameBehaviour::LanToast("reward_video_not_loaded", kNoticeSeconds);
    return false;
}

}  // namespace pk
