#pragma once
// The desktop window: resizable, HiDPI-aware, titled, with an icon. Mouse and touch both act as the
// finger, Esc is the back key, minimising pauses, closing (or SIGTERM) quits.

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Math.h"
#include "platform/window/DisplayConnection.h"
#include "platform/window/PumpGate.h"

struct SDL_Window;
struct SDL_Renderer;

namespace pk {

struct WindowOptions {
    std::string title = "Pikora";
    int width = 1280;
    int height = 720;
    std::string iconPath;  // a PNG; empty for none
    bool hidden = false;   // offscreen runs (tests, screenshots)
};

class Window {
  public:
    // Opens the window and its renderer (accelerated when available, else software).
    // On failure returns nullptr and says why in `error`.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();

    // Hands pending events to the event system and the world. False once the player asked to quit.
    bool PumpEvents();
    // Sleeps until an event arrives or `seconds` pass. The next PumpEvents takes what the wait took
    // in, without reading the connection again.
    void WaitForEvents(double seconds);
    bool Minimised() const { return minimised_; }
    // Size in pixels of what is drawn (larger than the window's size on HiDPI screens).
    int PixelWidth() const;
    int PixelHeight() const;
    // Refresh rate of the display the window is on; 60 when unknown.
    int DisplayRefreshRate() const;
    bool VSync() const { return vsync_; }
    // Lower-left corner of the drawn picture inside the window (letterbox bars), in pixels, y up:
    // input positions are given relative to it.
    void SetContentOrigin(Vec2 origin) { contentOrigin_ = origin; }
    const std::string& RendererName() const { return rendererName_; }
    // Whether the window's pixels must all be drawn again (shown, exposed, resized, or the
    // renderer lost its memory) since the last call.
    bool TakeRepaint() { return std::exchange(repaint_, false); }

    SDL_Window* NativeWindow() const { return window_; }
    SDL_Renderer* NativeRenderer() const { return renderer_; }

  private:
    Window() = default;
    void HandleWindowEvent(const void* event);
    Vec2 ToPixels(float windowX, float windowY) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool minimised_ = false;
    bool vsync_ = false;
    bool repaint_ = true;
    bool waited_ = false;
    // Looked at before each pump on X11 with the software renderer; a GL driver may read the
    // connection on its own, and then only SDL's pump knows what came.
    DisplayConnection connection_;
    PumpGate pumpGate_;
    Vec2 contentOrigin_{0, 0};
    std::string rendererName_;
};

}  // namespace pk
