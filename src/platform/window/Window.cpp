#include "platform/window/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <cairo.h>

#include <csignal>
#include <filesystem>
#include <string_view>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/scene/Camera.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/World.h"

namespace pk {
namespace {

void SetIcon(SDL_Window* window, const std::string& path) {
    if (path.empty()) return;
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        log::Warn("[Window] no icon at {}", path);
        cairo_surface_destroy(png);
        return;
    }
    cairo_surface_flush(png);
    // Cairo's ARGB32 is premultiplied; SDL's icon wants straight alpha, so undo it.
    const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    const auto* src = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(src + y * stride);
        auto* out =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = in[x];
            const std::uint32_t a = p >> 24;
            auto un = [a](std::uint32_t c) { return a ? std::min<std::uint32_t>(255, c * 255 / a) : 0; };
            out[x] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
        }
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    cairo_surface_destroy(png);
}

// Without a GPU, Mesa still offers OpenGL, drawn on the CPU by a JIT-compiled rasteriser. For these
// flat pictures SDL's own software renderer is then far cheaper: it redraws only what changed,
// straight into the window's pixels, where GL copies and swaps the whole window each frame; and it
// starts without loading and warming a GL driver. A machine with a GPU has a device node for it.
bool HasGpuDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return std::filesystem::exists("/dev/nvidiactl", error);
}

// Whether an accelerated renderer's OpenGL is one of Mesa's CPU rasterisers after all (a GPU without
// its driver, or LIBGL_ALWAYS_SOFTWARE). The renderer's GL context is current once it is created.
bool DrawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        !std::string_view(info.name).starts_with("opengl"))
        return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    if (!name) return false;
    const std::string_view rasteriser(name);
    for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (rasteriser.find(cpu) != std::string_view::npos) {
            log::Info("[Window] OpenGL here is {}, drawn on the CPU", rasteriser);
            return true;
        }
    return false;
}

// SIGINT and SIGTERM end the game as the window's close does. SDL's own handlers report them only
// from inside its pump, which a frame leaves out when nothing came; these are read at every pump.
// A signal ignored when the game starts (a shell's background job) stays ignored.
constexpr int kQuitSignals[] = {SIGINT, SIGTERM};
volatile std::sig_atomic_t quitSignalled = 0;
struct sigaction previousHandlers[std::size(kQuitSignals)];
bool caught[std::size(kQuitSignals)] = {};

void OnQuitSignal(int) {
    quitSignalled = 1;
}

void CatchQuitSignals() {
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) {
        struct sigaction current {};
        if (caught[i] || sigaction(kQuitSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction handler {};
        handler.sa_handler = OnQuitSignal;
        handler.sa_flags = SA_RESTART;
        sigemptyset(&handler.sa_mask);
        caught[i] = sigaction(kQuitSignals[i], &handler, &previousHandlers[i]) == 0;
    }
}

void ReleaseQuitSignals() {
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i)
        if (std::exchange(caught[i], false)) sigaction(kQuitSignals[i], &previousHandlers[i], nullptr);
    quitSignalled = 0;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    // SDL falls back to an invisible driver when there is no display; a player must hear of it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible =
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    if (invisible && !options.hidden && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    // SDL_RENDER_DRIVER names the renderer outright; otherwise the game chooses.
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool software = wanted && SDL_strcasecmp(wanted, "software") == 0;
    if (!wanted && !HasGpuDevice()) {
        log::Info("[Window] no GPU: drawing with the software renderer");
        software = true;
    }
    // A software renderer would otherwise show its frames through an OpenGL texture, loading a GL
    // driver (on a machine without a GPU, a JIT compiler of tens of MiB) only to copy pixels.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<Window> window(new Window);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->window_) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_, 480, 270);
    if (!software) {
        window->renderer_ =
            SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!window->renderer_) {
            log::Info("[Window] no accelerated renderer ({}), drawing in software", SDL_GetError());
        } else if (!wanted && DrawsOnTheCpu(window->renderer_)) {
            SDL_DestroyRenderer(window->renderer_);
            window->renderer_ = nullptr;
        }
    }
    if (!window->renderer_) {
        // Without this, SDL may show each software frame through a texture of its own.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window->renderer_) {
        error = fmt::format("cannot draw in the window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->renderer_, &info);
    window->rendererName_ = info.name ? info.name : "";
    window->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SetIcon(window->window_, options.iconPath);
    SDL_StartTextInput();
    if (window->rendererName_ == "software") window->connection_ = DisplayConnection::Of(window->window_);
    CatchQuitSignals();
    // A task posted by another thread wakes the loop from its wait for events.
    MainThread::SetWakeUp([] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    });
    Screen::Set(window->PixelWidth(), window->PixelHeight(),
                static_cast<float>(window->PixelWidth()) / std::max(1, options.width));
    log::Info("[Window] {}x{} pixels on {}", window->PixelWidth(), window->PixelHeight(),
              window->rendererName_);
    return window;
}

Window::~Window() {
    ReleaseQuitSignals();
    MainThread::SetWakeUp(nullptr);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::PixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Window::PixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

int Window::DisplayRefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

Vec2 Window::ToPixels(float windowX, float windowY) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(PixelWidth()) / std::max(1, ww);
    const float sy = static_cast<float>(PixelHeight()) / std::max(1, wh);
    // Events count from the top; the scene counts y upward.
    return Vec2{windowX * sx, static_cast<float>(PixelHeight()) - windowY * sy} - contentOrigin_;
}

void Window::HandleWindowEvent(const void* raw) {
    const auto& e = *static_cast<const SDL_WindowEvent*>(raw);
    World& world = World::Instance();
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimised_) {
                minimised_ = true;
                Audio::SetPaused(true);
                world.SendAppPause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimised_) {
                minimised_ = false;
                Audio::SetPaused(false);
                world.SendAppPause(false);
            }
            world.Touch();
            repaint_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world.SendAppFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            world.SendAppFocus(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: {
            // The app lays the picture out again on its next frame.
            world.Touch();
            repaint_ = true;
            break;
        }
        case SDL_WINDOWEVENT_EXPOSED:
            world.Touch();
            repaint_ = true;
            break;
        default:
            break;
    }
}

bool Window::PumpEvents() {
    EventSystem& input = EventSystem::Instance();
    bool keepRunning = true;
    SDL_Event e;
    // Each SDL_PollEvent asks the X server anew; one pump a frame at most takes in what has come.
    // SDL's wait for events pumps before it returns, or returns when nothing came for its whole
    // timeout.
    const std::uint64_t now = SDL_GetTicks64();
    if (std::exchange(waited_, false)) {
        pumpGate_.Pumped(now);
    } else if (pumpGate_.MustPump(now) || !connection_.Quiet()) {
        SDL_PumpEvents();
        pumpGate_.Pumped(now);
    }
    bool took = false;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        took = true;
        switch (e.type) {
            case SDL_QUIT:
                keepRunning = false;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The kept picture is gone with the device's memory.
                repaint_ = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(&e.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) input.PointerDown(ToPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) input.PointerUp(ToPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                input.PointerMove(ToPixels(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                input.Scroll(ToPixels(mx, my), {e.wheel.preciseX, e.wheel.preciseY});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window_, &ww, &wh);
                const Vec2 at = ToPixels(e.tfinger.x * ww, e.tfinger.y * wh);
                const int id = static_cast<int>(e.tfinger.fingerId % 1000) + 1;
                if (e.type == SDL_FINGERDOWN)
                    input.PointerDown(at, id);
                else if (e.type == SDL_FINGERUP)
                    input.PointerUp(at, id);
                else
                    input.PointerMove(at, id);
                break;
            }
            case SDL_TEXTINPUT:
                input.TextInput(e.text.text);
                break;
            case SDL_TEXTEDITING:
                input.TextEditing(e.edit.text, e.edit.start);
                break;
            case SDL_KEYDOWN:
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK:
                        input.Back();
                        break;
                    case SDLK_BACKSPACE:
                        input.KeyDown(static_cast<int>(Key::Backspace));
                        break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        input.KeyDown(static_cast<int>(Key::Enter));
                        break;
                    case SDLK_LEFT:
                        input.KeyDown(static_cast<int>(Key::Left));
                        break;
                    case SDLK_RIGHT:
                        input.KeyDown(static_cast<int>(Key::Right));
                        break;
                    case SDLK_HOME:
                        input.KeyDown(static_cast<int>(Key::Home));
                        break;
                    case SDLK_END:
                        input.KeyDown(static_cast<int>(Key::End));
                        break;
                    case SDLK_DELETE:
                        input.KeyDown(static_cast<int>(Key::Delete));
                        break;
                    default:
                        if (e.key.keysym.sym >= SDLK_F1 && e.key.keysym.sym <= SDLK_F12)
                            input.KeyDown(static_cast<int>(Key::F1) + (e.key.keysym.sym - SDLK_F1));
                        else if (e.key.keysym.sym < 128)
                            input.KeyDown(e.key.keysym.sym);
                        break;
                }
                break;
            default:
                break;
        }
    }
    if (took) pumpGate_.TookEvents(now);
    if (std::exchange(quitSignalled, 0)) keepRunning = false;
    return keepRunning;
}

void Window::WaitForEvents(double seconds) {
    const int ms = static_cast<int>(seconds * 1000);
    if (ms <= 0) return;
    SDL_WaitEventTimeout(nullptr, ms);
    waited_ = true;
}

}  // namespace pk
