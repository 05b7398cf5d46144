#pragma once
// A short message that fades in, stays and fades out, on real time so that a pause of the game
// does not stretch it. A new message replaces the one showing and restarts its stay.

#include <string>

#include "foundation/base/GameBehaviour.h"
#include "platform/core/Weak.h"

namespace pk {

class Image;
class Label;

class GameToast : public GameBehaviour {
  public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kBackgroundAlpha = 0.8f;

    Weak<Node> msgObj;  // its image is the message's background
    Weak<Label> msgTxt;

    void ShowMsg(const std::string& txt, float duration);
    void HideMsg();

    // Builds a toast with its nodes under a canvas node.
    static GameToast& Create(Node& canvas);

    // The text showing, or empty while hidden.
    std::string ShownText() const;

  protected:
    void OnCreate() override;

  private:
    Image* Background() const;

    RoutineHandle hideRoutine_;
    SequenceHandle hideTween_;
};

}  // namespace pk
