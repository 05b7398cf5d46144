// The turned blit of the software renderer alone, in nanoseconds a pixel: a sparkle-sized picture
// drawn 64 times a frame at one angle, a glow-sized one of rays with clear gaps between them, each
// at several angles, and two leaping coins whose texels have left the caches, as a still screen's
// frame finds them after a sixtieth of a second of other work. No display needed.

#include <benchmark/benchmark.h>

#include <SDL.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/TurnedBlit.h"

namespace pk {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// A soft star: opaque at its heart, fading along four points, clear elsewhere.
std::vector<std::uint8_t> Sparkle(int size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4));
    const float half = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = std::abs(x + 0.5f - half) / half, dy = std::abs(y + 0.5f - half) / half;
            const float reach = 1 - std::min(dx, dy) * 6 - std::max(dx, dy);
            const float a = std::clamp(reach, 0.0f, 1.0f);
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * size + x) * 4)];
            p[0] = 255, p[1] = 240, p[2] = 190, p[3] = static_cast<std::uint8_t>(a * 255);
        }
    return pixels;
}

// Rays from the centre, translucent and fading outwards, with clear gaps between them.
std::vector<std::uint8_t> Glow(int size, int rays) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4));
    const float half = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - half, dy = y + 0.5f - half;
            const float r = std::sqrt(dx * dx + dy * dy) / half;
            const float turn = std::atan2(dy, dx) / 6.2831853f * static_cast<float>(rays);
            const bool onRay = turn - std::floor(turn) < 0.5f;
            const float a = onRay && r < 1 ? (1 - r) * 0.8f : 0;
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * size + x) * 4)];
            p[0] = 255, p[1] = 220, p[2] = 120, p[3] = static_cast<std::uint8_t>(a * 255);
        }
    return pixels;
}

void AddQuad(std::vector<SDL_Vertex>& out, float cx, float cy, float size, float degrees) {
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    const SDL_Color white{255, 255, 255, 255};
    auto corner = [&](float x, float y, float u, float v) {
        return SDL_Vertex{{cx + x * c - y * s, cy + x * s + y * c}, white, {u, v}};
    };
    const float h = size / 2;
    const SDL_Vertex ul = corner(-h, -h, 0, 0), ur = corner(h, -h, 1, 0), lr = corner(h, h, 1, 1),
                     ll = corner(-h, h, 0, 1);
    out.insert(out.end(), {ll, ul, ur, ll, ur, lr});
}

void TurnedBlits(benchmark::State& state, bool glow) {
    const float degrees = static_cast<float>(state.range(0));
    const int size = glow ? 1410 : 26, copies = glow ? 1 : 64;
    const int side = glow ? 2048 : 1024;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> target(
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(target.get(), nullptr, 0x203040);
    const std::vector<std::uint8_t> texels = glow ? Glow(size, 24) : Sparkle(size);
    std::vector<SDL_Vertex> quads;
    for (int i = 0; i < copies; ++i)
        AddQuad(quads, side / 2.0f + static_cast<float>(i % 8 - 4) * 100.3f,
                side / 2.0f + static_cast<float>(i / 8 - 4) * 100.7f, static_cast<float>(size), degrees);
    TexelSource source{texels.data(), size, size, size * 4};
    // The renderer finds the shown blocks of a large picture once.
    ShownBlocks blocks;
    if (glow) {
        blocks.Find(source);
        source.blocks = &blocks;
    }
    for (auto _ : state) {
        const bool drawn = BlitTurned(target.get(), {0, 0, side, side}, 0, 0, source, quads.data(),
                                      static_cast<int>(quads.size()), nullptr);
        if (!drawn) state.SkipWithError("handed back to SDL");
        benchmark::DoNotOptimize(target->pixels);
        benchmark::ClobberMemory();
    }
    const double pixels = static_cast<double>(size) * size * copies;
    state.counters["ns_per_pixel"] = benchmark::Counter(
        pixels * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Two coins of 34 texels shown at 46 pixels, turned, their texels flushed from the caches before
// each draw; the window's rows stay there, as a region's layers just drew them.
void TurnedBlitsCold(benchmark::State& state) {
    const float degrees = static_cast<float>(state.range(0));
    constexpr int kSide = 1920, kRows = 1080, kTexels = 34;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> target(
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kRows, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(target.get(), nullptr, 0x203040);
    const std::vector<std::uint8_t> texels = Sparkle(kTexels);
    std::vector<SDL_Vertex> quads;
    AddQuad(quads, 900.4f, 520.6f, 46, degrees);
    AddQuad(quads, 980.7f, 470.2f, 46, -degrees);
    const TexelSource source{texels.data(), kTexels, kTexels, kTexels * 4};
    for (auto _ : state) {
        state.PauseTiming();
#if defined(__x86_64__)
        for (std::size_t i = 0; i < texels.size(); i += 64) _mm_clflush(texels.data() + i);
        _mm_mfence();
#endif
        state.ResumeTiming();
        const bool drawn = BlitTurned(target.get(), {0, 0, kSide, kRows}, 0, 0, source, quads.data(),
                                      static_cast<int>(quads.size()), nullptr);
        if (!drawn) state.SkipWithError("handed back to SDL");
        benchmark::DoNotOptimize(target->pixels);
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_pixel"] = benchmark::Counter(
        2.0 * 46 * 46 * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(TurnedBlitsCold)->Arg(7)->Arg(41);
BENCHMARK_CAPTURE(TurnedBlits, sparkle, false)->Arg(7)->Arg(41)->Arg(128)->Arg(247);
BENCHMARK_CAPTURE(TurnedBlits, glow, true)
    ->Arg(7)
    ->Arg(41)
    ->Arg(128)
    ->Arg(247)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pk
