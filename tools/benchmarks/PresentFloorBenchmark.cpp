// PresentFloor: what a window costs on the X display in DISPLAY before any game runs in it, as a
// share of one core over ten seconds. A bare SDL window of 1920 x 1080 on its window surface (as
// the software renderer draws), with a loop paced as the game's is, sixty frames a second:
//   sleep        no window at all: the loop only sleeps to the next frame, what waking sixty
//                times a second costs on this machine;
//   wait         takes the events and sleeps to the next frame, presenting nothing;
//   two_buttons  presents two rectangles the size of a reward button (136 x 118) each frame;
//   two_drawn    also writes every pixel of those rectangles before each present, the least a
//                frame in which two buttons change can do.
// A still screen whose loops change pixels in every frame cannot cost less than these.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace pk {
namespace {

enum class Floor { Sleep, Wait, TwoButtons, TwoDrawn };

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

using Clock = std::chrono::steady_clock;

// Runs `frame` sixty times a second for two seconds, then for ten more, and gives the share of a
// core those ten took on this thread and the frames a second.
template <typename Frame>
void Measure(benchmark::State& state, Frame frame) {
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    for (auto _ : state) {
        // A few frames first, for the window to be mapped and its first pictures put.
        auto next = Clock::now();
        const auto settle = next + std::chrono::seconds(2);
        const auto end = settle + std::chrono::seconds(10);
        double before = 0;
        bool measuring = false;
        Clock::time_point start;
        std::uint32_t frames = 0;
        for (;;) {
            const auto now = Clock::now();
            if (!measuring && now >= settle) {
                measuring = true;
                before = ThreadCpuSeconds();
                start = now;
                frames = 0;
            }
            if (now >= end) break;
            frame(frames);
            ++frames;
            next += step;
            std::this_thread::sleep_until(next);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.counters["core_percent"] = (ThreadCpuSeconds() - before) / seconds * 100;
        state.counters["frames_per_s"] = frames / seconds;
    }
}

// Writes every pixel of `rect`, a colour that differs from frame to frame.
void Touch(SDL_Surface& surface, const SDL_Rect& rect, std::uint32_t frame) {
    const std::uint32_t colour = 0xff000000u | (frame * 0x010203u & 0xffffffu);
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * surface.pitch);
        std::fill(row + rect.x, row + rect.x + rect.w, colour);
    }
}

void PresentFloor(benchmark::State& state, Floor floor) {
    if (floor == Floor::Sleep) {
        Measure(state, [](std::uint32_t) {});
        return;
    }
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display (DISPLAY), such as Xvfb :150 -screen 0 1920x1080x24");
        return;
    }
    // The other benchmarks of this program draw offscreen; this one is about the display's own.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The display may refuse a connection for a moment just after the last run's went.
    bool opened = false;
    for (int attempt = 0; attempt < 10 && !opened; ++attempt) {
        opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!opened) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (!opened) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("present floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          1920, 1080, SDL_WINDOW_SHOWN);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || surface->format->BytesPerPixel != 4) {
        state.SkipWithError(window ? "the window's surface is not of 32-bit pixels" : SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    SDL_FillRect(surface, nullptr, 0);
    SDL_UpdateWindowSurface(window);
    const SDL_Rect buttons[2] = {{752, 885, 136, 118}, {1312, 885, 136, 118}};
    Measure(state, [&](std::uint32_t frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        if (floor == Floor::TwoDrawn)
            for (const SDL_Rect& rect : buttons) Touch(*surface, rect, frame);
        if (floor != Floor::Wait) SDL_UpdateWindowSurfaceRects(window, buttons, 2);
    });
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const bool registered = [] {
    const struct {
        const char* name;
        Floor floor;
    } floors[] = {{"sleep", Floor::Sleep},
                  {"wait", Floor::Wait},
                  {"two_buttons", Floor::TwoButtons},
                  {"two_drawn", Floor::TwoDrawn}};
    for (const auto& f : floors)
        benchmark::RegisterBenchmark((std::string("PresentFloor/") + f.name).c_str(), PresentFloor, f.floor)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
}  // namespace pk
