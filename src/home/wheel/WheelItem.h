#pragma once
// One of the lucky wheel's twelve sectors: its coins, a collected mark over a sector won in this
// round of the wheel, and a blink of its overlay when the wheel stops on it.

#include <functional>

#include "foundation/base/GameBehaviour.h"
#include "home/LuckyWheel.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class Image;
class Label;

class WheelItem : public GameBehaviour {
  public:
    static constexpr Color kHitGrey{0.5f, 0.5f, 0.5f, 0.2f};

    Weak<Image> rewardIcon;
    Weak<Label> rewardValue;
    Weak<Node> collected, mask;
    Weak<Image> hitMask;

    void UpdateReward(const LuckyWheel::RewardItem& item);
    // Blinks grey three times (0.9 s of game time), then calls `onCompleted`.
    void PlayHitAnimation(std::function<void()> onCompleted);
    bool IsBlinking() const { return hitSeq_.IsPlaying(); }

  protected:
    void OnRemove() override;

  private:
    SequenceHandle hitSeq_;
};

}  // namespace pk
