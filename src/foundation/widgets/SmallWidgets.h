#pragma once
// Two small widgets: a text link (underlined text that acts as a button) and the end-of-animation
// callback of an animated object.

#include <functional>

#include "foundation/base/GameBehaviour.h"

namespace pk {

class Button;
class Label;

class MultipleLinkButton : public GameBehaviour {
  public:
    Weak<Button> button;
    Weak<Label> text;
    Weak<Node> underline;  // follows the text's width

    std::function<void()> ClickEvent;
    void SetInteractable(bool interactable);
    // Builds a link with its nodes under `parent`.
    static MultipleLinkButton& Create(Node& parent, std::string name, std::string caption, Vec2 size);

  protected:
    void OnCreate() override;
    void OnLateFrame() override;
};

class AnimatorListener : public Component {
  public:
    std::function<void()> onAnimationFinished;
    // Called by the animation at its end.
    void OnAnimationFinished() {
        if (onAnimationFinished) onAnimationFinished();
    }
};

}  // namespace pk
