#pragma once
// The window's connection to an X display, looked at without reading it. Kept apart from the
// window's code: Xlib's header defines many common names as macros.

struct SDL_Window;

namespace pk {

class DisplayConnection {
  public:
    // The connection of a window on X11, or none (another video driver).
    static DisplayConnection Of(SDL_Window* window);
    bool Known() const { return display_ != nullptr; }
    // True when Xlib holds no event and the connection has nothing to read: a pump would find
    // nothing there. False when unknown.
    bool Quiet() const;

  private:
    void* display_ = nullptr;
    int fd_ = -1;
};

}  // namespace pk
