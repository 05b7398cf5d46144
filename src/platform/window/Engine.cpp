/*
 * Runs the world's frames and turns their result into a picture only when something changed. The
 * world's revision links the two halves: Draw compares it with the one it last drew and returns
 * early when they match. Start comes before the frames, since routines and tweens advance only
 * through the hooks it adds. Draw builds the list, asks the damage tracker what differs, then
 * redraws those regions or the whole picture.
 */
#include "platform/window/Engine.h"

#include <algorithm>

#include "platform/async/Routines.h"
#include "platform/core/MainThread.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/DrawOrder.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace pk {

void Engine::Start() {
    static bool started = false;
    if (started) return;
    started = true;
    MainThread::BindToCurrentThread();
    World& world = World::Instance();
    world.onRoutines.Add([] { Routines::Update(); });
    world.onTweens.Add([] { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

void Engine::Frame(double realDelta) {
    MainThread::Drain();
    World::Instance().Frame(realDelta);
}

double Engine::IdleSeconds() {
    if (MainThread::Pending() > 0 || Tweens::AnyMoving()) return 0;
    return std::min(kIdlePoll, Routines::SecondsUntilDue(kIdlePoll));
}

// Both rates are raised to at least 1, so the division never meets zero. A target of 120 on a 60
// Hz display gives 1/60 s when shown and 1/120 s when not.
double Engine::FrameSeconds(int targetRate, int displayRate, bool shown) {
    const int rate = std::max(1, targetRate);
    return 1.0 / (shown ? std::min(rate, std::max(1, displayRate)) : rate);
}

Presenter::Presenter(Renderer& renderer) : renderer_(renderer) {
    // The software renderer blits rectangles at whole pixels: a change below a pixel shows nothing.
    damage_.SetWholePixels(renderer.IsSoftware());
}

Vec2 Presenter::Layout(int outputWidth, int outputHeight) {
    const PixelRect content = FitAspect(outputWidth, outputHeight, Engine::kMinAspect, Engine::kMaxAspect);
    // An unchanged rectangle leaves the world untouched, so calling this every frame causes no
    // needless drawing.
    if (!(content == content_)) {
        content_ = content;
        renderer_.SetContentRect(content);
        Screen::Set(content.width, content.height, Screen::PixelDensity());
        World::Instance().Touch();
    }
    // PixelRect counts y from the top; input counts it from the bottom.
    return {static_cast<float>(content.x), static_cast<float>(outputHeight - content.y - content.height)};
}

bool Presenter::Stale() const {
    return repaint_ || World::Instance().Revision() != drawnRevision_;
}

bool Presenter::Draw(bool force, bool present) {
    World& world = World::Instance();
    if (!force && !repaint_ && world.Revision() == drawnRevision_) return false;
    builder_.Build(list_, DrawOrder::Current());
    // A screen or dialog shown for the first time appears once its pictures are drawn, rather
    // than piece by piece; the last picture stays on the window meanwhile.
    const auto now = std::chrono::steady_clock::now();
    if (!force && builder_.AwaitingRasters() > 0) {
        // The start is kept across calls, so kMaxHold counts from the first Draw that found
        // rasters missing. Returning before drawnRevision_ is set leaves the picture stale, and
        // the next Draw tries again.
        if (!holdingSince_) holdingSince_ = now;
        if (now - *holdingSince_ < kMaxHold) return false;
    }
    holdingSince_.reset();
    drawnRevision_ = world.Revision();
    bool whole = force || repaint_ || !renderer_.Retains();
    std::vector<PixelRect>& regions = regions_;
    regions.clear();
    if (renderer_.Retains()) {
        regions = damage_.Changed(list_);
        whole = whole || damage_.Whole();
        if (!whole) renderer_.LeaveOutHidden(list_, regions, damage_);
        // The revision moved but no region is left to draw; drawnRevision_ is already set, so this
        // revision is not built again.
        if (!whole && regions.empty()) {
            damage_.Accept();
            return false;
        }
    }
    const bool redrawn = !whole && renderer_.Redraw(list_, regions, Color::Black(), &damage_);
    // Regions come first, then RedrawOverTurned, then a full frame. A forced draw or a repaint
    // skips both shortcuts and starts from a cleared frame.
    if (!redrawn && (force || repaint_ || !renderer_.RedrawOverTurned(list_, Color::Black()))) {
        renderer_.BeginFrame(Color::Black());
        renderer_.Draw(list_);
    }
    if (renderer_.Retains())
        damage_.Accept();
    else
        damage_.Forget();
    // A draw that is not presented keeps the repaint pending, so the window still gets its whole
    // picture later.
    if (present) repaint_ = false;
    if (present) renderer_.Present();
    return true;
}

bool Presenter::SaveShot(const std::string& path, std::string& error) {
    // Forcing passes the unchanged check and the hold, so a picture is drawn before the pixels are
    // read.
    Draw(true, false);
    auto pixels = renderer_.ReadPixels();
    if (!pixels || !pixels->SavePng(path)) {
        error = "cannot write the screenshot " + path;
        return false;
    }
    return true;
}

}  // namespace pk
