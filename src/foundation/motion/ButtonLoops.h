#pragma once
// Looping animations that draw the eye to the reward buttons: five coins leaping off the
// free-coins button, a squash-and-hop on the video buttons, and a glow, hop and spin on the
// lucky-wheel button. Starting restarts the loop; stopping, or deactivating the object, puts the
// button back at rest.

#include <vector>

#include "foundation/base/GameBehaviour.h"

namespace pk {

class Graphic;

class FreeCoinView : public GameBehaviour {
  public:
    static constexpr int kCoins = 5;
    Weak<Node> coin;  // copied five times

    void StartTween();
    void StopTween();
    const std::vector<Weak<Node>>& Coins() const { return coinRtfs_; }
    bool IsLooping() const;

  protected:
    void OnCreate() override;
    void OnDeactivate() override;

  private:
    void PutAtRest(Node& coin) const;
    std::vector<Weak<Node>> coinRtfs_;
    std::vector<SequenceHandle> tweens_;
};

class VideoBtnView : public GameBehaviour {
  public:
    void StartTween();
    void StopTween();
    bool IsLooping() const { return tween_.IsPlaying(); }

  protected:
    void OnCreate() override;
    void OnDeactivate() override;

  private:
    bool known_ = false;
    Vec3 originPos_{0};
    SequenceHandle tween_;
};

class WheelableView : public GameBehaviour {
  public:
    Weak<Graphic> bg;  // the glow behind the button

    void StartTween();
    void StopTween();
    bool IsLooping() const { return tween_.IsPlaying(); }

  protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDeactivate() override;

  private:
    bool known_ = false;
    Vec3 originPos_{0};
    Quat originRot_{1, 0, 0, 0};
    SequenceHandle tween_;
};

}  // namespace pk
