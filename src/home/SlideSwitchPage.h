#pragma once
// The swipe area over the table grid: a press inside it and a release more than 100 pixels to
// the side turn the page, rightwards back and leftwards on. It watches the pointer itself, so a
// swipe that starts on a tile counts too; a press that lands on anything lying over the area
// does not.

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace pk {

class HomeScene;

class SlideSwitchPage : public Component {
  public:
    static constexpr float kSwipePixels = 100;

    Weak<HomeScene> scene;
    bool pointed = false;
    std::optional<Vec2> startDragPoint;

  protected:
    void OnFrame() override;
    void OnDeactivate() override;

  private:
    bool PressReachesArea(Vec2 at) const;
    void Released(Vec2 at);
    bool wasDown_ = false;
};

}  // namespace pk
