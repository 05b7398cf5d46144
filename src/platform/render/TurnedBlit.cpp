#include "platform/render/TurnedBlit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#if defined(__x86_64__)
#define PK_WIDE_SPANS 1
#endif

#include "platform/render/RowLoop.h"
#include "platform/render/SoftBlit.h"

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
        rest += stepRest;
        const bool carry = rest >= area;
        rest -= carry ? area : 0;
        quotient += stepQuotient + carry;
    }
};

// Texel coordinates in fixed point: where a coordinate and its step are rounded up and what a span
// adds up of their error stays below 1 / area, the sum floors to the texel of the exact quotient
// (whose fraction, where not 0, lies at least 1 / area below the next texel). Pictures, and what
// the steps add up to across a row, stay below kLargestFixed texels, so that nothing overflows.
constexpr int kFraction = 46;
constexpr std::int64_t kLargestFixed = std::int64_t{1} << 15;
constexpr double kFixedOne = static_cast<double>(std::int64_t{1} << kFraction);

// 1 / area in units of the fixed point's last place.
inline double FixedScale(std::int64_t area) {
    return kFixedOne / static_cast<double>(area);
}

// quotient + rest / area in fixed point, at most 3 units of its last place above.
inline std::int64_t FixedAbove(std::int64_t quotient, std::int64_t rest, double scale) {
    // In doubles the fraction lies within 0.05 of the exact one; 2 more keeps it above.
    const double fraction = static_cast<double>(rest) * scale;
    return quotient * (std::int64_t{1} << kFraction) + static_cast<std::int64_t>(fraction) + 2;
}

// The most pixels of a row taken as one group of the shown blocks.
constexpr int kGroupMost = 64;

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
    // Whether the texels may be walked in fixed point (below), and its steps along x.
    bool fixed = false;
    std::int64_t uFixedStep = 0, vFixedStep = 0;
    double fixedScale = 0;
    // The pixels a row steps through less than a block of texels, for the shown blocks.
    int group = 1;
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
    const std::int64_t reach = t.bounds.width + 1;
    t.fixed = (std::abs(t.uStep.quotient) + 1) * reach < kLargestFixed &&
              (std::abs(t.vStep.quotient) + 1) * reach < kLargestFixed &&
              3 * reach * t.area < (std::int64_t{1} << kFraction);
    if (t.fixed) {
        t.fixedScale = FixedScale(t.area);
        t.uFixedStep = FixedAbove(t.uStep.quotient, t.uStep.rest, t.fixedScale);
        t.vFixedStep = FixedAbove(t.vStep.quotient, t.vStep.rest, t.fixedScale);
        const std::int64_t block = std::int64_t{1} << (kFraction + ShownBlocks::kBits);
        const std::int64_t steepest = std::max(std::abs(t.uFixedStep), std::abs(t.vFixedStep));
        t.group = static_cast<int>(
            std::min<std::int64_t>(kGroupMost, 1 + block / std::max<std::int64_t>(steepest, 1)));
    }
    return true;
}

// floor(n / d) of an n >= 0 below 2^52 and a d > 0, in doubles corrected by one: a division of
// doubles costs a fraction of one of 64-bit integers, which each row would otherwise pay twice.
inline std::int64_t Quotient(std::int64_t n, std::int64_t d) {
    std::int64_t q = static_cast<std::int64_t>(static_cast<double>(n) / static_cast<double>(d));
    const std::int64_t rest = n - q * d;
    if (rest < 0) --q;
    if (rest >= d) ++q;
    return q;
}

// Walks a triangle's rows: the span of each, where every edge function with its bias is at least
// 0, and the texel coordinates at the row's left, all stepped from the row above without a
// division.
class Rows {
  public:
    explicit Rows(const Triangle& t) : t_(t) {
        for (int i = 0; i < 3; ++i) {
            // x * stepX >= -(w + bias): from the left a bound of floor((w + bias) / stepX) to the
            // right, from the right one of floor((w + bias) / -stepX) to the left.
            const std::int64_t m = static_cast<std::int64_t>(t.rowW[i]) + t.bias[i];
            const std::int64_t divisor = std::abs(static_cast<std::int64_t>(t.stepX[i]));
            if (divisor == 0)
                level_[i] = m, levelStep_[i] = t.stepY[i];
            else
                edge_[i].Start(m, Step(t.stepY[i], divisor), divisor);
        }
        const std::int64_t uRow = static_cast<std::int64_t>(t.stepY[0]) * t.du0 +
                                  static_cast<std::int64_t>(t.stepY[1]) * t.du1,
                           vRow = static_cast<std::int64_t>(t.stepY[0]) * t.dv0 +
                                  static_cast<std::int64_t>(t.stepY[1]) * t.dv1;
        u_.Start(t.rowW[0] * t.du0 + t.rowW[1] * t.du1 + t.s[2].x * t.area, Step(uRow, t.area), t.area);
        v_.Start(t.rowW[0] * t.dv0 + t.rowW[1] * t.dv1 + t.s[2].y * t.area, Step(vRow, t.area), t.area);
    }

    // The pixels [first, last] of this row, counted from the bounds' left; false when none.
    bool Span(int& first, int& last) const {
        std::int64_t lo = 0, hi = t_.bounds.width - 1;
        for (int i = 0; i < 3; ++i) {
            if (t_.stepX[i] > 0)
                lo = std::max(lo, -edge_[i].quotient);
            else if (t_.stepX[i] < 0)
                hi = std::min(hi, edge_[i].quotient);
            else if (level_[i] < 0)
                return false;
        }
        if (lo > hi) return false;
        first = static_cast<int>(lo), last = static_cast<int>(hi);
        return true;
    }

    // The texel coordinate `x` pixels into this row: its quotient and rest over the area.
    void U(int x, std::int64_t& quotient, std::int64_t& rest) const { At(u_, t_.uStep, x, quotient, rest); }
    void V(int x, std::int64_t& quotient, std::int64_t& rest) const { At(v_, t_.vStep, x, quotient, rest); }
    // The same in fixed point, for a triangle walked so: the row's left and `x` steps, each above.
    std::int64_t FixedU(int x) const {
        return FixedAbove(u_.quotient, u_.rest, t_.fixedScale) + x * t_.uFixedStep;
    }
    std::int64_t FixedV(int x) const {
        return FixedAbove(v_.quotient, v_.rest, t_.fixedScale) + x * t_.vFixedStep;
    }

    void Next() {
        for (int i = 0; i < 3; ++i) {
            if (t_.stepX[i] != 0)
                edge_[i].Next();
            else
                level_[i] += levelStep_[i];
        }
        u_.Next(), v_.Next();
    }

  private:
    void At(const Stepper& row, const Step& step, int x, std::int64_t& quotient, std::int64_t& rest) const {
        const std::int64_t along = row.rest + x * step.rest;
        const std::int64_t carry = Quotient(along, t_.area);
        quotient = row.quotient + x * step.quotient + carry;
        rest = along - carry * t_.area;
    }

    const Triangle& t_;
    Stepper edge_[3], u_, v_;
    std::int64_t level_[3] = {}, levelStep_[3] = {};
};

// The texels of `count` pixels along a row: from the texel at `place` (in pixels of the picture),
// each pixel a fixed step on in u and v, their rests carried over the area; `place` and the rests
// are left at the pixel after. Returns their alphas ORed.
std::uint32_t FetchTexels(const std::uint32_t* __restrict picture, std::ptrdiff_t pitch,
                          std::ptrdiff_t& place, std::int64_t& uRestAt, std::int64_t& vRestAt, const Step& u,
                          const Step& v, std::int64_t area, std::uint32_t* __restrict out, int count) {
    const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(u.quotient + v.quotient * pitch);
    std::ptrdiff_t at = place;
    std::int64_t uRest = uRestAt, vRest = vRestAt;
    std::uint32_t seen = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t texel = picture[at];
        out[i] = texel;
        seen |= texel;
        uRest += u.rest;
        vRest += v.rest;
        const bool uCarry = uRest >= area, vCarry = vRest >= area;
        uRest -= uCarry ? area : 0;
        vRest -= vCarry ? area : 0;
        at += stride + uCarry + (vCarry ? pitch : 0);
    }
    place = at, uRestAt = uRest, vRestAt = vRest;
    return seen >> 24;
}

// The blends below are longer loops than the cheapest vectorising, all that -O2 allows, takes on.
#if defined(__clang__)
#define PK_BLEND_LOOP PK_ROW_LOOP
#else
#define PK_BLEND_LOOP PK_ROW_LOOP __attribute__((optimize("vect-cost-model=dynamic")))
#endif

// The texel blended over the target's pixel: its colour scaled by its alpha, then added to the
// target scaled by what the alpha leaves; a clear texel leaves the pixel as it was, all of it.
// `keptAlpha`: the target's fourth byte is its alpha, blended likewise; else it is cleared.
inline std::uint32_t Over(std::uint32_t s, std::uint32_t d, std::uint32_t keptAlpha) {
    const std::uint32_t a = s >> 24, left = 255 - a;
    const std::uint32_t r = Div255((s & 0xffu) * a) + Div255(left * (d >> 16 & 0xffu));
    const std::uint32_t g = Div255((s >> 8 & 0xffu) * a) + Div255(left * (d >> 8 & 0xffu));
    const std::uint32_t b = Div255((s >> 16 & 0xffu) * a) + Div255(left * (d & 0xffu));
    const std::uint32_t da = a + Div255(left * (d >> 24));
    const std::uint32_t mixed = r << 16 | g << 8 | b | ((da << 24) & keptAlpha);
    return a == 0 ? d : mixed;
}

PK_BLEND_LOOP void BlendTexels(std::uint32_t* __restrict row, const std::uint32_t* __restrict texels,
                               int count, std::uint32_t keptAlpha) {
    for (int i = 0; i < count; ++i) row[i] = Over(texels[i], row[i], keptAlpha);
}

// A texel modulated by the corner colour, each channel divided down.
inline std::uint32_t Tinted(std::uint32_t s, SDL_Color tint) {
    return Div255((s & 0xffu) * tint.r) | Div255((s >> 8 & 0xffu) * tint.g) << 8 |
           Div255((s >> 16 & 0xffu) * tint.b) << 16 | Div255((s >> 24) * tint.a) << 24;
}

PK_BLEND_LOOP void TintTexels(std::uint32_t* texels, int count, SDL_Color tint) {
    for (int i = 0; i < count; ++i) texels[i] = Tinted(texels[i], tint);
}

#if defined(PK_WIDE_SPANS)
// Over for eight texels (RGBA bytes) and pixels: the texels' red and blue swapped to the window's
// order, each channel scaled by the texel's alpha and the pixel's by what it leaves, the fourth
// byte by 255 so that it gives the alpha itself; a clear texel leaves the pixel as it was.
__attribute__((target("avx2"))) inline __m256i OverEight(__m256i s, __m256i d, std::uint32_t keptAlpha) {
    const __m256i swapped = SwapRedBlue(s);
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i alphaLow = AlphaWords(s, false), alphaHigh = AlphaWords(s, true);
    const __m256i texel = ScaleBytes(swapped, _mm256_blend_epi16(alphaLow, full, 0x88),
                                     _mm256_blend_epi16(alphaHigh, full, 0x88));
    const __m256i kept = ScaleBytes(d, _mm256_sub_epi16(full, alphaLow), _mm256_sub_epi16(full, alphaHigh));
    const __m256i mixed = _mm256_and_si256(_mm256_add_epi8(texel, kept),
                                           _mm256_set1_epi32(static_cast<int>(0x00ffffffu | keptAlpha)));
    return _mm256_blendv_epi8(mixed, d, _mm256_cmpeq_epi32(_mm256_srli_epi32(s, 24), _mm256_setzero_si256()));
}

// TintTexels and BlendTexels together, eight pixels a step: a small picture's runs are short, and
// cost their pixels rather than two loops' starts and ends. A run's last one to seven pixels go
// through masked loads and stores where they are tinted, and one at a time where they are not, which
// costs less than the masked steps. `tint` is nullptr for white.
__attribute__((target("avx2"))) void BlendTexelsWide(std::uint32_t* __restrict row,
                                                     const std::uint32_t* __restrict texels, int count,
                                                     std::uint32_t keptAlpha, const SDL_Color* tint) {
    __m256i tintLow = _mm256_setzero_si256();
    if (tint)
        tintLow = _mm256_setr_epi16(tint->r, tint->g, tint->b, tint->a, tint->r, tint->g, tint->b, tint->a,
                                    tint->r, tint->g, tint->b, tint->a, tint->r, tint->g, tint->b, tint->a);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* out = reinterpret_cast<__m256i*>(row + i);
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + i));
        if (tint) s = ScaleBytes(s, tintLow, tintLow);
        _mm256_storeu_si256(out, OverEight(s, _mm256_loadu_si256(out), keptAlpha));
    }
    if (i == count) return;
    if (!tint) {
        for (; i < count; ++i) row[i] = Over(texels[i], row[i], keptAlpha);
        return;
    }
    const __m256i lanes = FirstLanes(count - i);
    const __m256i s =
        ScaleBytes(_mm256_maskload_epi32(reinterpret_cast<const int*>(texels + i), lanes), tintLow, tintLow);
    const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(row + i), lanes);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(row + i), lanes, OverEight(s, d, keptAlpha));
}
#endif

// The same for a triangle walked in fixed point: `u` and `v` are left at the pixel after.
std::uint32_t FetchFixedTexels(const std::uint32_t* __restrict picture, std::ptrdiff_t pitch,
                               std::int64_t& uAt, std::int64_t& vAt, std::int64_t uStep, std::int64_t vStep,
                               std::uint32_t* __restrict out, int count) {
    std::int64_t u = uAt, v = vAt;
    std::uint32_t seen = 0;
    for (int i = 0; i < count; ++i, u += uStep, v += vStep) {
        const std::uint32_t texel = picture[(v >> kFraction) * pitch + (u >> kFraction)];
        out[i] = texel;
        seen |= texel;
    }
    uAt = u, vAt = v;
    return seen >> 24;
}

// The same, reading only the texels near a block with any alpha. Each group of pixels steps less
// than a block from its first texel, so that its texels lie in that texel's block or those beside
// it: where none of them holds any alpha, the group is clear.
std::uint32_t FetchShownTexels(const std::uint32_t* __restrict picture, std::ptrdiff_t pitch,
                               const ShownBlocks& blocks, int group, std::int64_t& uAt, std::int64_t& vAt,
                               std::int64_t uStep, std::int64_t vStep, std::uint32_t* __restrict out,
                               int count) {
    const std::uint8_t* near = blocks.Data();
    const std::ptrdiff_t blockPitch = blocks.Pitch();
    constexpr int kShift = kFraction + ShownBlocks::kBits;
    std::uint32_t seen = 0;
    for (int i = 0; i < count; i += group) {
        const int n = std::min(group, count - i);
        if (near[(vAt >> kShift) * blockPitch + (uAt >> kShift)]) {
            seen |= FetchFixedTexels(picture, pitch, uAt, vAt, uStep, vStep, out + i, n);
        } else {
            std::fill_n(out + i, n, 0u);
            uAt += n * uStep, vAt += n * vStep;
        }
    }
    return seen;
}

// The pixels [first, last] of a row: their texels fetched a run at a time, and blended unless the
// whole run is clear (the glow between its rays).
void DrawSpan(const Triangle& t, const Rows& rows, const TexelSource& source, std::uint32_t keptAlpha,
              std::uint32_t* row, int first, int last) {
    constexpr int kRun = 64, kShortRun = 16;
    std::uint32_t texels[kRun];
    const std::ptrdiff_t pitch = source.pitch / 4;
    const auto* picture = reinterpret_cast<const std::uint32_t*>(source.pixels);
    std::int64_t uQuotient = 0, uRest = 0, vQuotient = 0, vRest = 0, uFixed = 0, vFixed = 0;
    if (t.fixed) {
        uFixed = rows.FixedU(first), vFixed = rows.FixedV(first);
    } else {
        rows.U(first, uQuotient, uRest);
        rows.V(first, vQuotient, vRest);
    }
    std::ptrdiff_t at = static_cast<std::ptrdiff_t>(vQuotient * pitch + uQuotient);
    const bool white = t.color.r == 255 && t.color.g == 255 && t.color.b == 255 && t.color.a == 255;
    std::uint32_t* out = row + t.bounds.x + first;
#if defined(PK_WIDE_SPANS)
    const bool wide = softblit::WideLoops();
#else
    constexpr bool wide = false;
#endif
    for (int x = first; x <= last; x += kRun) {
        const int count = std::min(kRun, last - x + 1);
        const std::uint32_t alphas =
            !t.fixed ? FetchTexels(picture, pitch, at, uRest, vRest, t.uStep, t.vStep, t.area, texels, count)
            : source.blocks
                ? FetchShownTexels(picture, pitch, *source.blocks, t.group, uFixed, vFixed, t.uFixedStep,
                                   t.vFixedStep, texels, count)
                : FetchFixedTexels(picture, pitch, uFixed, vFixed, t.uFixedStep, t.vFixedStep, texels, count);
        if (alphas != 0 && wide) {
#if defined(PK_WIDE_SPANS)
            BlendTexelsWide(out, texels, count, keptAlpha, white ? nullptr : &t.color);
#endif
        } else if (alphas != 0) {
            if (!white) TintTexels(texels, count, t.color);
            // A short run costs less blended in place than handed to the vectorised loop.
            if (count < kShortRun)
                for (int i = 0; i < count; ++i) out[i] = Over(texels[i], out[i], keptAlpha);
            else
                BlendTexels(out, texels, count, keptAlpha);
        }
        out += count;
    }
}

void Draw(const Triangle& t, const TexelSource& source, std::uint32_t keptAlpha, SDL_Surface* target,
          const RowCover* cover) {
    Rows rows(t);
    auto* pixels = static_cast<std::uint8_t*>(target->pixels);
    for (int y = 0; y < t.bounds.height; ++y, rows.Next()) {
        int first = 0, last = 0;
        if (!rows.Span(first, last)) continue;
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(t.bounds.y + y) *
                                                                  target->pitch);
        const auto [c0, c1] = cover ? cover->At(t.bounds.y + y) : std::pair{0, 0};
        const int coverFirst = c0 - t.bounds.x, coverLast = c1 - 1 - t.bounds.x;
        if (coverFirst > coverLast || coverLast < first || coverFirst > last) {
            DrawSpan(t, rows, source, keptAlpha, row, first, last);
        } else {
            if (coverFirst > first) DrawSpan(t, rows, source, keptAlpha, row, first, coverFirst - 1);
            if (coverLast < last) DrawSpan(t, rows, source, keptAlpha, row, coverLast + 1, last);
        }
    }
}

}  // namespace

void ShownBlocks::Find(const TexelSource& source) {
    constexpr int kBlock = 1 << kBits;
    pitch_ = (source.width + kBlock - 1) >> kBits;
    shown_.assign(static_cast<std::size_t>(pitch_) * ((source.height + kBlock - 1) >> kBits), 0);
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* row = source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch;
        std::uint8_t* blocks = shown_.data() + static_cast<std::ptrdiff_t>(y >> kBits) * pitch_;
        for (int x = 0; x < source.width; ++x)
            if (row[x * 4 + 3] != 0) blocks[x >> kBits] = 1;
    }
    // Each block marked where it or one beside it holds any alpha.
    const int rows = static_cast<int>(shown_.size()) / std::max(pitch_, 1);
    std::vector<std::uint8_t> own = shown_;
    for (int by = 0; by < rows; ++by)
        for (int bx = 0; bx < pitch_; ++bx) {
            std::uint8_t any = 0;
            for (int y = std::max(by - 1, 0); y <= std::min(by + 1, rows - 1); ++y)
                for (int x = std::max(bx - 1, 0); x <= std::min(bx + 1, pitch_ - 1); ++x)
                    any |= own[static_cast<std::size_t>(y * pitch_ + x)];
            shown_[static_cast<std::size_t>(by * pitch_ + bx)] = any;
        }
}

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
    if (!target || !target->pixels || !source.pixels || source.pitch % 4 != 0 || count % 3 != 0 ||
        source.width >= kLargestFixed || source.height >= kLargestFixed)
        return false;
    std::uint32_t keptAlpha = 0;
    switch (target->format->format) {
        case SDL_PIXELFORMAT_RGB888:
            break;
        case SDL_PIXELFORMAT_ARGB8888:
            keptAlpha = 0xff000000u;
            break;
        default:
            return false;
    }
    TexelSource texels = source;
    const int blockPitch = (source.width + (1 << ShownBlocks::kBits) - 1) >> ShownBlocks::kBits;
    if (texels.blocks && (texels.blocks->Empty() || texels.blocks->Pitch() != blockPitch))
        texels.blocks = nullptr;
    const PixelRect within = Intersect(clip, {0, 0, target->w, target->h});
    std::vector<Triangle> triangles(static_cast<std::size_t>(count / 3));
    for (std::size_t i = 0; i < triangles.size(); ++i)
        if (!SetUp(vertices + 3 * i, originX, originY, texels, triangles[i])) return false;
    // At no alpha SDL leaves every pixel as it was.
    for (Triangle& t : triangles)
        if (t.color.a > 0 && Place(t, within))
            Draw(t, texels, keptAlpha, target, cover && !cover->Empty() ? cover : nullptr);
    return true;
}

}  // namespace pk
