#pragma once
// The pointer that follows a declined lesson offer: the screen darkens around the side menu's
// lesson button, a hand points at it and a note says the lesson can be watched from there. A tap
// anywhere ends it; the home screen then closes the menu and starts the first table.

#include <functional>

#include "foundation/base/GameBehaviour.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class Button;
class Image;
class Label;

class HomeGuidance : public GameBehaviour {
  public:
    static constexpr float kTextWidth = 500;
    static constexpr Vec2 kTextOffset{400, -210};
    // How far left of its centre the hand, turned to point left, has its fingertip.
    static constexpr float kFingerTip = -56;
    static constexpr float kHandGap = 8;
    static constexpr float kHandNudge = 16;

    Weak<Node> layer;      // the pointer's full-screen root
    Weak<Node> spotlight;  // the veil with its clear circle, centred on the target
    Weak<Node> hand;
    Weak<Node> guideTxtRtf;
    Weak<Label> guideTxt;
    Weak<Button> bgBtn;
    // Runs when a tap ends the pointer.
    std::function<void()> onHide;

    void ShowGuidePos(const Node& target);
    void HideGuide();
    bool IsShowing() const;

  protected:
    // The fields are set once the layout has built the layer, so the tap is bound before the
    // first frame.
    void OnBegin() override;
    void OnRemove() override;

  private:
    SequenceHandle handSeq_;
};

}  // namespace pk
