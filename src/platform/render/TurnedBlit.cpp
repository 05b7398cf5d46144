#include "platform/render/TurnedBlit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pk {
namespace {

// SDL places a triangle's corners in half pixels, so that a pixel's centre lies on the grid.
constexpr int kFixedBits = 1;
// The edge functions multiply two differences of corners in 32 bits: corners farther from the
// target's origin than this go to SDL, which splits and draws them.
constexpr int kFarthestFixed = 8000 << kFixedBits;
constexpr float kFarthest = 8000.0f;

struct Point {
    int x = 0, y = 0;
};

int Cross(const Point& a, const Point& b, int x, int y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Pixels on an edge belong to the triangle only on its top or left side.
bool IsTopLeft(const Point& a, const Point& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return -FloorDiv(-a, b);
}

// x/255 truncated, as SDL's blitters divide.
inline std::uint32_t Div255(std::uint32_t x) {
    return x / 255;
}

// A fixed step of n, divided once for a triangle rather than for each row.
struct Step {
    std::int64_t quotient = 0, rest = 0;
    Step() = default;
    Step(std::int64_t step, std::int64_t area)
        : quotient(FloorDiv(step, area)), rest(step - quotient * area) {}
};

// One texel coordinate along a row: (n / area) with n growing by a fixed step each pixel.
struct Stepper {
    std::int64_t quotient = 0, rest = 0, stepQuotient = 0, stepRest = 0, area = 1;
    void Start(std::int64_t n, const Step& step, std::int64_t denominator) {
        area = denominator;
        quotient = FloorDiv(n, area);
        rest = n - quotient * area;
        stepQuotient = step.quotient;
        stepRest = step.rest;
    }
    void Next() {
        quotient += stepQuotient;
        rest += stepRest;
        if (rest >= area) rest -= area, ++quotient;
    }
};

// A triangle set up as SDL's rasteriser sets it up.
struct Triangle {
    Point d[3], s[3];
    SDL_Color color{};
    PixelRect bounds;
    std::int64_t area = 0;
    // Edge functions at the first pixel's centre, their steps along x and y, and the top-left bias.
    int rowW[3] = {}, stepX[3] = {}, stepY[3] = {}, bias[3] = {};
    // The texel coordinates' differences from the third corner's, and their steps along x.
    std::int64_t du0 = 0, du1 = 0, dv0 = 0, dv1 = 0;
    Step uStep, vStep;
};

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// False when SDL would draw it with texels this does not reach, or with shaded colours.
bool SetUp(const SDL_Vertex* v, int originX, int originY, const TexelSource& source, Triangle& t) {
    if (!SameColour(v[0].color, v[1].color) || !SameColour(v[1].color, v[2].color)) return false;
    t.color = v[0].color;
    for (int i = 0; i < 3; ++i) {
        const float x = v[i].position.x, y = v[i].position.y;
        const float u = v[i].tex_coord.x * static_cast<float>(source.width),
                    w = v[i].tex_coord.y * static_cast<float>(source.height);
        if (!(std::abs(x) < kFarthest && std::abs(y) < kFarthest && u >= 0 && w >= 0 && u <= 1e6f &&
              w <= 1e6f))
            return false;
        t.d[i] = {(static_cast<int>(x) + originX) << kFixedBits, (static_cast<int>(y) + originY)
                                                                     << kFixedBits};
        if (std::abs(t.d[i].x) >= kFarthestFixed || std::abs(t.d[i].y) >= kFarthestFixed) return false;
        t.s[i] = {static_cast<int>(u), static_cast<int>(w)};
    }
    // The texel coordinates reach the largest corner's, inclusive: that corner is taken one in.
    const int maxU = std::max({t.s[0].x, t.s[1].x, t.s[2].x}),
              minU = std::min({t.s[0].x, t.s[1].x, t.s[2].x});
    const int maxV = std::max({t.s[0].y, t.s[1].y, t.s[2].y}),
              minV = std::min({t.s[0].y, t.s[1].y, t.s[2].y});
    for (Point& s : t.s) {
        if (maxU > minU && s.x == maxU) --s.x;
        if (maxV > minV && s.y == maxV) --s.y;
        if (s.x >= source.width || s.y >= source.height) return false;
    }
    const int minX = std::min({t.d[0].x, t.d[1].x, t.d[2].x}),
              maxX = std::max({t.d[0].x, t.d[1].x, t.d[2].x});
    const int minY = std::min({t.d[0].y, t.d[1].y, t.d[2].y}),
              maxY = std::max({t.d[0].y, t.d[1].y, t.d[2].y});
    t.bounds = {minX >> kFixedBits, minY >> kFixedBits, (maxX - minX) >> kFixedBits,
                (maxY - minY) >> kFixedBits};
    return true;
}

// Within `clip`; false when it draws nothing.
bool Place(Triangle& t, const PixelRect& clip) {
    t.bounds = Intersect(t.bounds, clip);
    if (t.bounds.Empty()) return false;
    const int signedArea = Cross(t.d[0], t.d[1], t.d[2].x, t.d[2].y);
    if (signedArea == 0) return false;
    const bool clockwise = signedArea > 0;
    t.area = std::abs(signedArea);
    const Point* d = t.d;
    const int px = (t.bounds.x << kFixedBits) + (1 << kFixedBits) / 2,
              py = (t.bounds.y << kFixedBits) + (1 << kFixedBits) / 2;
    const int edges[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    const int sign = clockwise ? 1 : -1;
    for (int i = 0; i < 3; ++i) {
        const Point &a = d[edges[i][0]], &b = d[edges[i][1]];
        t.rowW[i] = sign * Cross(a, b, px, py);
        t.stepX[i] = sign * ((a.y - b.y) << kFixedBits);
        t.stepY[i] = sign * ((b.x - a.x) << kFixedBits);
        t.bias[i] = IsTopLeft(a, b, clockwise) ? 0 : -1;
    }
    // Texel = (w0 (s0 - s2) + w1 (s1 - s2) + s2 area) / area, w0 and w1 growing along the row.
    t.du0 = t.s[0].x - t.s[2].x, t.du1 = t.s[1].x - t.s[2].x;
    t.dv0 = t.s[0].y - t.s[2].y, t.dv1 = t.s[1].y - t.s[2].y;
    t.uStep = Step(t.stepX[0] * t.du0 + t.stepX[1] * t.du1, t.area);
    t.vStep = Step(t.stepX[0] * t.dv0 + t.stepX[1] * t.dv1, t.area);
    return true;
}

// The pixels [first, last] of a row, counted from the bounds' left, where every edge function
// with its bias is at least 0.
bool RowSpan(const Triangle& t, const int w[3], int& first, int& last) {
    std::int64_t lo = 0, hi = t.bounds.width - 1;
    for (int i = 0; i < 3; ++i) {
        const std::int64_t need = -(static_cast<std::int64_t>(w[i]) + t.bias[i]);  // x * step >= need
        if (t.stepX[i] > 0)
            lo = std::max(lo, CeilDiv(need, t.stepX[i]));
        else if (t.stepX[i] < 0)
            hi = std::min(hi, FloorDiv(-need, -t.stepX[i]));
        else if (need > 0)
            return false;
    }
    if (lo > hi) return false;
    first = static_cast<int>(lo), last = static_cast<int>(hi);
    return true;
}

struct Format {
    int r, g, b;  // shifts of the target's channels
    std::uint32_t alphaMask;
};

// The target's pixel from the source's texel blended over it: modulated by the corner colour, its
// colour scaled by its alpha, then added to the target scaled by what the alpha leaves. `kWhite`:
// the corner colour is opaque white, which leaves the texel as it is (x * 255 / 255 is x).
template <bool kWhite>
inline std::uint32_t Blend(std::uint32_t texel, std::uint32_t target, const SDL_Color& tint,
                           const Format& f) {
    const std::uint32_t a = kWhite ? texel >> 24 : Div255((texel >> 24) * tint.a);
    if (a == 0) return target;
    std::uint32_t r = texel & 0xff, g = texel >> 8 & 0xff, b = texel >> 16 & 0xff;
    if (!kWhite) r = Div255(r * tint.r), g = Div255(g * tint.g), b = Div255(b * tint.b);
    std::uint32_t dr = target >> f.r & 0xff, dg = target >> f.g & 0xff, db = target >> f.b & 0xff;
    std::uint32_t da = f.alphaMask ? target >> 24 : 255;
    if (a < 255) {
        r = Div255(r * a), g = Div255(g * a), b = Div255(b * a);
        const std::uint32_t left = 255 - a;
        dr = r + Div255(left * dr), dg = g + Div255(left * dg), db = b + Div255(left * db);
        da = a + Div255(left * da);
    } else {
        dr = r, dg = g, db = b, da = 255;
    }
    return dr << f.r | dg << f.g | db << f.b | (f.alphaMask ? da << 24 : 0);
}

template <bool kWhite>
void DrawSpan(const Triangle& t, const TexelSource& source, const Format& format, std::uint32_t* row, int y,
              int first, int last, const int w[3]) {
    const std::int64_t w0 = w[0] + static_cast<std::int64_t>(t.stepX[0]) * first,
                       w1 = w[1] + static_cast<std::int64_t>(t.stepX[1]) * first;
    Stepper u, v;
    u.Start(w0 * t.du0 + w1 * t.du1 + t.s[2].x * t.area, t.uStep, t.area);
    v.Start(w0 * t.dv0 + w1 * t.dv1 + t.s[2].y * t.area, t.vStep, t.area);
    (void)y;
    std::uint32_t* out = row + t.bounds.x + first;
    for (int x = first; x <= last; ++x, ++out, u.Next(), v.Next()) {
        const auto* texels =
            reinterpret_cast<const std::uint32_t*>(source.pixels + v.quotient * source.pitch);
        const std::uint32_t texel = texels[u.quotient];
        // A texel of no alpha leaves the pixel as it was (the glow between its rays).
        if (texel >> 24 != 0) *out = Blend<kWhite>(texel, *out, t.color, format);
    }
}

void DrawSpan(const Triangle& t, const TexelSource& source, const Format& format, std::uint32_t* row, int y,
              int first, int last, const int w[3]) {
    const SDL_Color& c = t.color;
    if (c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255)
        DrawSpan<true>(t, source, format, row, y, first, last, w);
    else
        DrawSpan<false>(t, source, format, row, y, first, last, w);
}

void Draw(const Triangle& t, const TexelSource& source, const Format& format, SDL_Surface* target,
          const RowCover* cover) {
    int w[3] = {t.rowW[0], t.rowW[1], t.rowW[2]};
    auto* pixels = static_cast<std::uint8_t*>(target->pixels);
    for (int y = 0; y < t.bounds.height; ++y) {
        int first = 0, last = 0;
        if (RowSpan(t, w, first, last)) {
            auto* row = reinterpret_cast<std::uint32_t*>(
                pixels + static_cast<std::ptrdiff_t>(t.bounds.y + y) * target->pitch);
            const auto [c0, c1] = cover ? cover->At(t.bounds.y + y) : std::pair{0, 0};
            const int coverFirst = c0 - t.bounds.x, coverLast = c1 - 1 - t.bounds.x;
            if (coverFirst > coverLast || coverLast < first || coverFirst > last) {
                DrawSpan(t, source, format, row, y, first, last, w);
            } else {
                if (coverFirst > first) DrawSpan(t, source, format, row, y, first, coverFirst - 1, w);
                if (coverLast < last) DrawSpan(t, source, format, row, y, coverLast + 1, last, w);
            }
        }
        for (int i = 0; i < 3; ++i) w[i] += t.stepY[i];
    }
}

}  // namespace

void RowCover::Reset(int firstRow, int rows) {
    firstRow_ = firstRow;
    spans_.assign(static_cast<std::size_t>(std::max(rows, 0)), {0, 0});
}

void RowCover::Add(int row, int x0, int x1) {
    if (row < firstRow_ || row >= firstRow_ + static_cast<int>(spans_.size()) || x1 <= x0) return;
    auto& span = spans_[static_cast<std::size_t>(row - firstRow_)];
    if (span.first < span.second && x0 <= span.second && x1 >= span.first)
        span = {std::min(span.first, x0), std::max(span.second, x1)};
    else if (x1 - x0 > span.second - span.first)
        span = {x0, x1};
}

void RowCover::AddBlit(const PixelRect& target, const PixelRect& source,
                       const std::vector<std::pair<int, int>>* opaqueRows, const PixelRect& clip) {
    const PixelRect shown = Intersect(target, clip);
    if (shown.Empty() || source.Empty()) return;
    // A stretched blit filters between texels: a pixel may take from one more on either side.
    constexpr int kMargin = 2;
    const double scaleX = static_cast<double>(source.width) / target.width,
                 scaleY = static_cast<double>(source.height) / target.height;
    const int top = std::max(shown.y, firstRow_),
              bottom = std::min(shown.y + shown.height, firstRow_ + static_cast<int>(spans_.size()));
    for (int y = top; y < bottom; ++y) {
        int x0 = shown.x, x1 = shown.x + shown.width;
        if (opaqueRows) {
            const int nearest = static_cast<int>(std::floor(source.y + (y - target.y + 0.5) * scaleY - 0.5));
            const int r0 = std::max(nearest - 1, 0),
                      r1 = std::min(nearest + 2, static_cast<int>(opaqueRows->size()) - 1);
            if (r0 > r1) continue;
            int first = 0, end = 1 << 30;
            for (int r = r0; r <= r1; ++r) {
                first = std::max(first, (*opaqueRows)[static_cast<std::size_t>(r)].first);
                end = std::min(end, (*opaqueRows)[static_cast<std::size_t>(r)].second);
            }
            x0 = std::max(x0, target.x + static_cast<int>(std::ceil((first + kMargin - source.x) / scaleX)));
            x1 = std::min(x1, target.x + static_cast<int>(std::floor((end - kMargin - source.x) / scaleX)));
        }
        Add(y, x0, x1);
    }
}

std::pair<int, int> RowCover::At(int row) const {
    if (row < firstRow_ || row >= firstRow_ + static_cast<int>(spans_.size())) return {0, 0};
    return spans_[static_cast<std::size_t>(row - firstRow_)];
}

bool BlitTurned(SDL_Surface* target, const PixelRect& clip, int originX, int originY,
                const TexelSource& source, const SDL_Vertex* vertices, int count, const RowCover* cover) {
    if (!target || !target->pixels || !source.pixels || count % 3 != 0) return false;
    Format format{};
    switch (target->format->format) {
        case SDL_PIXELFORMAT_RGB888:
            format = {16, 8, 0, 0};
            break;
        case SDL_PIXELFORMAT_ARGB8888:
            format = {16, 8, 0, 0xff000000u};
            break;
        default:
            return false;
    }
    const PixelRect within = Intersect(clip, {0, 0, target->w, target->h});
    std::vector<Triangle> triangles(static_cast<std::size_t>(count / 3));
    for (std::size_t i = 0; i < triangles.size(); ++i)
        if (!SetUp(vertices + 3 * i, originX, originY, source, triangles[i])) return false;
    // At no alpha SDL leaves every pixel as it was.
    for (Triangle& t : triangles)
        if (t.color.a > 0 && Place(t, within))
            Draw(t, source, format, target, cover && !cover->Empty() ? cover : nullptr);
    return true;
}

}  // namespace pk
