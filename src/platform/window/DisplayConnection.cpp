/*
 * Finds the X11 connection behind an SDL window and tells, without waiting, whether it has nothing
 * to read. Built without X11, Quiet answers false.
 */
#include "platform/window/DisplayConnection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

namespace pk {

DisplayConnection DisplayConnection::Of(SDL_Window* window) {
    DisplayConnection connection;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
        info.info.x11.display) {
        connection.display_ = info.info.x11.display;
        connection.fd_ = ConnectionNumber(info.info.x11.display);
    }
#else
    (void)window;
#endif
    return connection;
}

bool DisplayConnection::Quiet() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    // Events that Xlib has already read into its queue no longer show on the socket, so the queue
    // is checked before the poll.
    if (!display_ || QLength(static_cast<Display*>(display_)) > 0) return false;
    pollfd fd{fd_, POLLIN, 0};
    return poll(&fd, 1, 0) == 0;
#else
    return false;
#endif
}

}  // namespace pk
