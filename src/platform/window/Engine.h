#pragma once
// The engine's frame: what runs on the main thread each frame, and the picture drawn from it.
// Routines and tweens join the world's frame here, once per process.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/FrameDamage.h"

namespace pk {

class Renderer;

class Engine {
  public:
    // Binds the main thread and connects routines and tweens to the world's frame.
    static void Start();
    // Callbacks posted from other threads, then one frame of the world.
    static void Frame(double realDelta);
    // After a frame that left the picture as it was: the seconds the loop may wait for input
    // before the next frame. Until the earliest timed wait of a routine, and at most kIdlePoll,
    // so that frame hooks and waits on a condition are still looked at a few times a second;
    // 0 while a tween moves, a routine waits for the next frame or other threads posted work.
    static double IdleSeconds();
    static constexpr double kIdlePoll = 0.1;
    // The seconds from one frame's start to the next: the rate the game asks for, held to the
    // display's while the frames reach it, as a phone's screen sets the pace of a game that asks
    // for more. Frames that the window does not show keep the game's own pace.
    static double FrameSeconds(int targetRate, int displayRate, bool shown);
    // Shapes outside 4:3 to 21:9 are letterboxed.
    static constexpr float kMinAspect = 4.0f / 3.0f;
    static constexpr float kMaxAspect = 21.0f / 9.0f;
};

// Draws the scene on a renderer when the world changed since the last picture. On a renderer that
// keeps its picture, only the rectangles that changed are drawn again, and a change that shows
// nothing is neither drawn nor presented.
class Presenter {
  public:
    explicit Presenter(Renderer& renderer);
    // Fits the content rectangle to the output and tells the scene its size. Returns the content's
    // lower-left offset in output pixels (y up), for mapping input.
    Vec2 Layout(int outputWidth, int outputHeight);
    // True when it drew (and presented when `present`). `force` draws the whole picture.
    bool Draw(bool force, bool present);
    // The next Draw draws and presents the whole picture, changed or not (the window was exposed,
    // or its pixels were lost).
    void Repaint() { repaint_ = true; }
    // Whether the world changed since the last picture.
    bool Stale() const;
    // Whether the window holds its last picture while the new one's pictures are being drawn.
    bool Holding() const { return holdingSince_.has_value(); }
    // The last drawn picture to a PNG file.
    bool SaveShot(const std::string& path, std::string& error);
    const DrawList& LastList() const { return list_; }

  private:
    Renderer& renderer_;
    DrawList list_;
    DrawListBuilder builder_;
    FrameDamage damage_;
    std::vector<PixelRect> regions_;  // Draw's own, kept between frames
    bool repaint_ = true;
    std::uint64_t drawnRevision_ = 0;
    PixelRect content_;
    // The longest a new picture is kept off the window while its rasters are drawn.
    static constexpr std::chrono::milliseconds kMaxHold{400};
    std::optional<std::chrono::steady_clock::time_point> holdingSince_;
};

}  // namespace pk
