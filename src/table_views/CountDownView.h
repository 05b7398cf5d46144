#pragma once
// The turn timer: a bar under the seat on turn that empties from green through yellow to red. It
// reports at half time and when the time has run out; the owner decides what either means. The
// visible bar and the time-out follow the player's count-down setting; the half-time report
// comes whatever the setting.

#include <array>
#include <functional>

#include "foundation/base/GameBehaviour.h"
#include "model/Card.h"
#include "platform/core/Signal.h"
#include "platform/core/Weak.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class Image;
class TableAvatar;

class CountDownView : public GameBehaviour {
  public:
    static constexpr float CountDownTime = 30;
    // From the score panel's centre to below its lower edge.
    static constexpr float soloDown = 72;
    static constexpr float kTravel = 200;

    Weak<Image> greenImg, yellowImg, redImg;
    Signal<> onNearlyOverTime;
    std::function<void()> onOverTime;
    // The seat panels, by seat; the timer stands under the one on turn.
    std::array<Weak<TableAvatar>, 4> seats;

    void PlayerTurn(Player player, float countDownTime);
    void CountDown(float duration);
    void StopCountDown();
    void SetTimeLimit(bool limit);
    void Reset() {}

    // The alphas of green, yellow and red at fill f (1 full, 0 empty).
    static std::array<float, 3> Colours(float f);
    bool Counting() const { return tween_.IsPlaying(); }

  private:
    void RunBar(float duration);
    void ShowFill(float f);

    TweenHandle tween_;
    RoutineHandle halfTime_;
};

}  // namespace pk
