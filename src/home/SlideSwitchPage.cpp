/*
 * Turns a sideways swipe into a page change by polling the pointer each frame. Comparing its state
 * with that of the previous frame finds the press, which stores the start point if it lands in the
 * area, and the release, which passes the end point to Released to measure the distance and pick
 * the direction.
 */
#include "home/SlideSwitchPage.h"

#include <cmath>

#include "home/GameModeControl.h"
#include "home/HomeScene.h"
#include "platform/scene/Camera.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Graphic.h"

namespace pk {

void SlideSwitchPage::OnFrame() {
    const EventSystem& events = EventSystem::Instance();
    const bool down = events.AnyPointerDown();
    const Vec2 at = events.LastPointerPosition();
    if (down && !wasDown_ && PressReachesArea(at)) {
        startDragPoint = at;
        pointed = true;
    } else if (!down && wasDown_ && pointed) {
        pointed = false;
        Released(at);
    }
    wasDown_ = down;
}

bool SlideSwitchPage::PressReachesArea(Vec2 at) const {
    const EventSystem& events = EventSystem::Instance();
    if (events.Blocked() || !RectUtility::ScreenRect(GetNode()).Contains(at)) return false;
    // A dialog's dim, the side menu, a pointer or the touch blocker over the area takes the press.
    const auto hit = events.Raycast(at);
    return !hit || hit->graphic->GetNode().IsChildOf(GetNode());
}

void SlideSwitchPage::Released(Vec2 at) {
    HomeScene* home = scene.Get();
    if (!home || !startDragPoint) return;
    const float dx = at.x - startDragPoint->x;
    // Only the horizontal distance counts, and exactly 100 pixels is not enough.
    if (std::fabs(dx) <= kSwipePixels) return;
    const GameModeControl* control = home->gameModeControl.Get();
    // A swipe made while the mode is switching is dropped, not queued.
    if (control && control->switching) return;
    if (dx > 0)
        home->PrePageSwitch();
    else
        home->NextPageSwitch();
}

// Forgets a half-made swipe, so that a release after reactivation cannot turn the page from an old
// start point.
void SlideSwitchPage::OnDeactivate() {
    startDragPoint.reset();
    pointed = false;
    wasDown_ = false;
}

}  // namespace pk
