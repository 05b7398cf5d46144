#pragma once
// The lobby's reward buttons between visits to their dialogs. The free-coin button hops while the
// coins are ready and otherwise shows the time left, a second at a time; the daily button hops
// while today's bonus waits and otherwise counts down to midnight. Both look again when the game
// comes back to the front, and when the coins are collected.

#include <cstdint>

#include "foundation/Events.h"
#include "foundation/base/GameBehaviour.h"

namespace pk {

class Label;
class VideoBtnView;

class FreeCoinBtnManager : public GameBehaviour {
  public:
    Weak<Node> countDownObj;
    Weak<Label> countDownText;
    // Two looks of the button's mascot; the one in use is chosen by the player's country.
    Weak<VideoBtnView> pigBtnView;
    Weak<VideoBtnView> sheepBtnView;

    void SetBtnState();
    VideoBtnView* BtnView() const;
    bool CanReward() const { return canReward_; }

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnRemove() override;
    void OnAppPause(bool paused) override;

  private:
    void OnCollect(const FreeCoinCollectEvt&) { SetBtnState(); }
    void ShowTime();

    std::int64_t timeLeft_ = 0;  // ticks
    float timer_ = 0;
    bool canReward_ = false;
};

class DailyRewardBtnCountDown : public GameBehaviour {
  public:
    Weak<Node> countDownObj;
    Weak<Label> countDownText;
    Weak<VideoBtnView> dailyRewardView;

    void SetBtnState();
    // Seconds to the next midnight while today's bonus is collected, else 0.
    float Timer() const { return timer_; }

  protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

  private:
    void ShowTime();
    float timer_ = 0;
    std::int64_t shownSeconds_ = -1;  // the whole seconds on the label
};

}  // namespace pk
