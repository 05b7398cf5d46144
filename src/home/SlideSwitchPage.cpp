#include "home/SlideSwitchPage.h"

#include <cmath>

#include "home/GameModeControl.h"
#include "home/HomeScene.h"
#include "platform/scene/Camera.h"
#include "platform/scene/EventSystem.h"

namespace pk {

void SlideSwitchPage::OnFrame() {
    const EventSystem& events = EventSystem::Instance();
    const bool down = events.AnyPointerDown();
    const Vec2 at = events.LastPointerPosition();
    if (down && !wasDown_ && RectUtility::ScreenRect(GetNode()).Contains(at)) {
        startDragPoint = at;
        pointed = true;
    } else if (!down && wasDown_ && pointed) {
        pointed = false;
        Released(at);
    }
    wasDown_ = down;
}

void SlideSwitchPage::Released(Vec2 at) {
    HomeScene* home = scene.Get();
    if (!home || !startDragPoint) return;
    const float dx = at.x - startDragPoint->x;
    if (std::fabs(dx) <= kSwipePixels) return;
    const GameModeControl* control = home->gameModeControl.Get();
    if (control && control->switching) return;
    if (dx > 0)
        home->PrePageSwitch();
    else
        home->NextPageSwitch();
}

void SlideSwitchPage::OnDeactivate() {
    startDragPoint.reset();
    pointed = false;
    wasDown_ = false;
}

}  // namespace pk
