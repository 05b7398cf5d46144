#pragma once
// A dialog's scale-in on opening and its (immediate) scale-out on closing, on real time so that a
// paused game does not hold them.

#include <functional>
#include <optional>

#include "foundation/base/GameBehaviour.h"
#include "platform/tween/AnimationCurve.h"

namespace pk {

class ExtendAnima : public GameBehaviour {
  public:
    static constexpr float kStartDelay = 0.05f;
    static constexpr float kStartScale = 0.01f;

    std::optional<AnimationCurve> curve;  // when unset, a soft overshoot
    float duration = 0.2f;

    void Hide(std::function<void()> onComplete);
    bool IsOpening() const { return tween_.IsPlaying(); }

  protected:
    void OnBegin() override;
    void OnRemove() override;

  private:
    void Open();
    TweenHandle tween_;
};

}  // namespace pk
