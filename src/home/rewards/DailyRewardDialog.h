#pragma once
// The seven-day bonus. The days of the cycle pop in one after another, today's lit; a tap on it
// opens the reward page, where the day's coin pile and coin bag jump apart and the bag bursts,
// and the player collects the sum once or, after a rewarded video, twice. The collect owes the
// coins in the same save as the day's record; they are paid once they have flown to the balance.

#include <array>
#include <cstdint>
#include <memory>

#include "foundation/dialog/BaseDialog.h"
#include "home/DailyReward.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class CanvasGroup;
class CoinCountView;
class Image;
class Label;
class ParticleSystem;

class DailyRewardDialog : public BaseDialog {
  public:
    static constexpr int kDays = 7;
    static constexpr float signInTime = 0.4f;
    static constexpr float itemDelay = 0.2f;
    static constexpr float itemTime = 0.4f;
    static constexpr float itemInterval = 0.15f;
    static constexpr float signInFade = 0.4f;
    static constexpr float rewardMove = 1.0f;
    static constexpr float rewardJump = 0.6f;
    static constexpr float kBurstWait = 1.0f;
    static constexpr float kButtonsFade = 0.5f;
    static constexpr float kCountSeconds = 2.0f;
    static constexpr float kSettleWait = 0.5f;
    static constexpr float kMaskAlpha = 0.588f;
    static constexpr int kFlyingCoins = 5;
    static constexpr float kCoinFlight = 0.5f;
    static constexpr float kCoinShrink = 0.1f;
    static constexpr float kCoinInterval = 0.1f;

    struct DayTile {
        Weak<Button> button;
        Weak<Node> node, uncollectBG, collectBG, coinLight, collectedToken;
        Weak<Image> plus, mask;
        Weak<Label> amount;
    };

    std::array<DayTile, kDays> days;
    Weak<CanvasGroup> signIn;
    Weak<Node> rewerdPage, rewardCoin, rewardPlus, rewardBag;
    Weak<Label> rewardCoinText, rewardBagText, hintText;
    Weak<ParticleSystem> coinEffect;
    Weak<Button> collect, dbCollect;
    Weak<CanvasGroup> buttonsCanvasGroup;
    Weak<Node> topBar;
    Weak<CoinCountView> coinNums;

    static void RegisterTemplate();
    // The pile's share and the bag's share of day d's reward; together they make the reward.
    static int PileCoins(int day) { return 100 * (day + 1); }
    static int BagCoins(int day) { return DailyReward::bagCoinNums[static_cast<std::size_t>(day)]; }

    int collectDayIndex() const { return reward_ ? reward_->collectDayIndex() : -1; }
    bool Tapable() const { return tapable_; }
    DailyReward::State State() const {
        return reward_ ? reward_->CurrentState() : DailyReward::State::NothingToday;
    }

    void ShowCoinMove();
    void NormalCollect();
    void DoubleCollect();

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnRemove() override;

  private:
    void ShowTiles();
    void PlayIntro();
    void BurstBag();
    void SetButtons(bool interactable);
    void FlyCoins(std::int64_t amount);
    static void FlyCoin(Node& layer, const Node& icon, const Node& from, int index,
                        std::function<void()> landed);
    void Finish();

    std::unique_ptr<DailyReward> reward_;
    bool tapable_ = false;
    SequenceHandle signInSeq_, rewardSeq_;
};

}  // namespace pk
