#include "platform/render/SoftBlit.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define PK_WIDE_LOOPS 1
#endif

#include "platform/render/RowLoop.h"

namespace pk {
namespace softblit {
namespace {

std::uint32_t* Row(const Pixels& pixels, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels.data) +
                                            static_cast<std::ptrdiff_t>(y) * pixels.pitch);
}

// RGBA bytes over XRGB as SDL blends a picture unmodulated: red and blue swapped, then both
// blended in one word and green in another with a shift for the division, the alpha kept in the
// fourth byte; a clear pixel leaves the window's, an opaque one replaces it.
PK_ROW_LOOP void BlendRowPlain(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src,
                               int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t s = src[i], d = dst[i];
        const std::uint32_t alpha = s >> 24;
        const std::uint32_t swapped = (s & 0xff00ff00u) | ((s & 0xffu) << 16) | ((s >> 16) & 0xffu);
        const std::uint32_t s1 = swapped & 0xff00ffu, d1 = d & 0xff00ffu;
        const std::uint32_t redBlue = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ffu;
        const std::uint32_t s2 = swapped & 0xff00u, d2 = d & 0xff00u;
        const std::uint32_t green = (d2 + ((s2 - d2) * alpha >> 8)) & 0xff00u;
        const std::uint32_t kept = alpha + ((d >> 24) * (alpha ^ 0xffu) >> 8);
        const std::uint32_t mixed = redBlue | green | (kept << 24);
        dst[i] = alpha == 0 ? d : alpha == 255 ? swapped : mixed;
    }
}

// RGBA bytes over XRGB as SDL blends a picture with a colour or an alpha: each channel modulated,
// then multiplied by the modulated alpha, each step divided down; the fourth byte is cleared.
PK_ROW_LOOP void BlendRowTintedPlain(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src,
                                     int count, Tint tint) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t s = src[i], d = dst[i];
        const std::uint32_t a = Div255((s >> 24) * tint.a);
        const std::uint32_t r = Div255(Div255((s & 0xffu) * tint.r) * a);
        const std::uint32_t g = Div255(Div255(((s >> 8) & 0xffu) * tint.g) * a);
        const std::uint32_t b = Div255(Div255(((s >> 16) & 0xffu) * tint.b) * a);
        const std::uint32_t rest = 255 - a;
        const std::uint32_t outR = r + Div255(rest * ((d >> 16) & 0xffu));
        const std::uint32_t outG = g + Div255(rest * ((d >> 8) & 0xffu));
        const std::uint32_t outB = b + Div255(rest * (d & 0xffu));
        dst[i] = (outR << 16) | (outG << 8) | outB;
    }
}

// A colour at alpha `a` over XRGB as SDL blends a fill: the colour premultiplied, the window's
// pixel scaled by what is left; the fourth byte is cleared. Red and blue are scaled and divided in
// one word, each in a half of its own: no product or sum there exceeds 16 bits, and neither
// channel's sum with the colour exceeds 255.
PK_ROW_LOOP void FillRowBlendedPlain(std::uint32_t* __restrict dst, int count, Tint colour) {
    const std::uint32_t rest = 255u - colour.a;
    const std::uint32_t redBlue = (colour.r * colour.a / 255) << 16 | colour.b * colour.a / 255,
                        green = (colour.g * colour.a / 255) << 8;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t d = dst[i];
        const std::uint32_t scaledRedBlue = (d & 0xff00ffu) * rest;
        const std::uint32_t scaledGreen = ((d >> 8) & 0xffu) * rest;
        const std::uint32_t outRedBlue =
            ((scaledRedBlue + 0x10001u + ((scaledRedBlue >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
        dst[i] = (outRedBlue + redBlue) | ((Div255(scaledGreen) << 8) + green);
    }
}

bool wideLoops = false;
#if defined(PK_WIDE_LOOPS)
const bool hasWideLoops = [] {
    __builtin_cpu_init();
    return wideLoops = __builtin_cpu_supports("avx2");
}();

// Two pixels of each half of `s` (picture, red and blue swapped) over two of `d` (window), a
// channel in each 16-bit word, `a` the picture's alpha in all four: each channel of the window
// moves by floor((picture - window) * alpha / 256), modulo 256, which is what the word of red
// and blue gives each of them (neither half's sum reaches the other); the fourth keeps
// alpha + window * (255 - alpha) / 256. The product's low 16 bits are all the division needs.
__attribute__((target("avx2"))) inline __m256i MixWords(__m256i s, __m256i d, __m256i a) {
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    const __m256i by = _mm256_blend_epi16(_mm256_sub_epi16(s, d), d, 0x88);
    const __m256i scale = _mm256_blend_epi16(a, rest, 0x88);
    const __m256i base = _mm256_blend_epi16(d, a, 0x88);
    return _mm256_and_si256(_mm256_add_epi16(base, _mm256_srli_epi16(_mm256_mullo_epi16(by, scale), 8)),
                            _mm256_set1_epi16(0xff));
}

// BlendRowPlain for eight pixels in 16-bit lanes, whose multiply costs half the 32-bit one.
__attribute__((target("avx2"))) inline __m256i BlendEight(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i swapped = SwapRedBlue(s);
    const __m256i mixed = _mm256_packus_epi16(
        MixWords(_mm256_unpacklo_epi8(swapped, zero), _mm256_unpacklo_epi8(d, zero), AlphaWords(s, false)),
        MixWords(_mm256_unpackhi_epi8(swapped, zero), _mm256_unpackhi_epi8(d, zero), AlphaWords(s, true)));
    const __m256i alpha = _mm256_srli_epi32(s, 24);
    return _mm256_blendv_epi8(
        _mm256_blendv_epi8(mixed, swapped, _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255))), d,
        _mm256_cmpeq_epi32(alpha, zero));
}

// Eight pixels all clear leave the window's as they are, and eight all opaque replace them: neither
// needs the window's pixels nor the blend.
__attribute__((target("avx2"))) void BlendRowWide(std::uint32_t* __restrict dst,
                                                  const std::uint32_t* __restrict src, int count) {
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if (_mm256_testz_si256(s, alphas)) continue;
        auto* out = reinterpret_cast<__m256i*>(dst + i);
        if (_mm256_testc_si256(s, alphas)) {
            _mm256_storeu_si256(out, SwapRedBlue(s));
            continue;
        }
        _mm256_storeu_si256(out, BlendEight(s, _mm256_loadu_si256(out)));
    }
    if (i == count) return;
    const __m256i lanes = FirstLanes(count - i);
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), lanes);
    const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), lanes);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), lanes, BlendEight(s, d));
}

// Each channel of two pixels a half, a 16-bit word each, scaled and divided by 255 as
// FillRowBlendedPlain does, the premultiplied colour added.
__attribute__((target("avx2"))) inline __m256i FillWords(__m256i d, __m256i scale, __m256i colour) {
    return _mm256_add_epi16(Div255Words(_mm256_mullo_epi16(d, scale)), colour);
}

// FillRowBlendedPlain eight pixels a step; the fourth byte's scale and colour are 0.
__attribute__((target("avx2"))) void FillRowBlendedWide(std::uint32_t* __restrict dst, int count,
                                                        Tint colour) {
    const auto rest = static_cast<short>(255 - colour.a);
    const auto r = static_cast<short>(colour.r * colour.a / 255),
               g = static_cast<short>(colour.g * colour.a / 255),
               b = static_cast<short>(colour.b * colour.a / 255);
    const __m256i scale =
        _mm256_setr_epi16(rest, rest, rest, 0, rest, rest, rest, 0, rest, rest, rest, 0, rest, rest, rest, 0);
    const __m256i premultiplied = _mm256_setr_epi16(b, g, r, 0, b, g, r, 0, b, g, r, 0, b, g, r, 0);
    const __m256i zero = _mm256_setzero_si256();
    auto fill = [&](__m256i d) __attribute__((target("avx2"))) {
        return _mm256_packus_epi16(FillWords(_mm256_unpacklo_epi8(d, zero), scale, premultiplied),
                                   FillWords(_mm256_unpackhi_epi8(d, zero), scale, premultiplied));
    };
    int i = 0;
    for (; i + 8 <= count; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i),
                            fill(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i))));
    if (i == count) return;
    const __m256i lanes = FirstLanes(count - i);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), lanes,
                           fill(_mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), lanes)));
}

// BlendRowTintedPlain eight pixels a step: the picture's channels, red and blue swapped to the
// window's order, modulated, then scaled by the modulated alpha and the window's by what it
// leaves; the fourth byte is cleared.
__attribute__((target("avx2"))) void BlendRowTintedWide(std::uint32_t* __restrict dst,
                                                        const std::uint32_t* __restrict src, int count,
                                                        Tint tint) {
    const auto r = static_cast<short>(tint.r), g = static_cast<short>(tint.g), b = static_cast<short>(tint.b),
               a = static_cast<short>(tint.a);
    const __m256i by = _mm256_setr_epi16(b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a);
    const __m256i full = _mm256_set1_epi16(255);
    auto blend = [&](__m256i s, __m256i d) __attribute__((target("avx2"))) {
        const __m256i modulated = ScaleBytes(SwapRedBlue(s), by, by);
        const __m256i alphaLow = AlphaWords(modulated, false), alphaHigh = AlphaWords(modulated, true);
        const __m256i picture = ScaleBytes(modulated, alphaLow, alphaHigh);
        const __m256i kept =
            ScaleBytes(d, _mm256_sub_epi16(full, alphaLow), _mm256_sub_epi16(full, alphaHigh));
        return _mm256_and_si256(_mm256_add_epi8(picture, kept), _mm256_set1_epi32(0x00ffffff));
    };
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* out = reinterpret_cast<__m256i*>(dst + i);
        _mm256_storeu_si256(out, blend(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)),
                                       _mm256_loadu_si256(out)));
    }
    if (i == count) return;
    const __m256i lanes = FirstLanes(count - i);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), lanes,
                           blend(_mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), lanes),
                                 _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), lanes)));
}
#endif

void BlendRowTinted(std::uint32_t* dst, const std::uint32_t* src, int count, Tint tint) {
#if defined(PK_WIDE_LOOPS)
    if (wideLoops) return BlendRowTintedWide(dst, src, count, tint);
#endif
    BlendRowTintedPlain(dst, src, count, tint);
}

void BlendRow(std::uint32_t* dst, const std::uint32_t* src, int count) {
#if defined(PK_WIDE_LOOPS)
    if (wideLoops) return BlendRowWide(dst, src, count);
#endif
    BlendRowPlain(dst, src, count);
}

void FillRowBlended(std::uint32_t* dst, int count, Tint colour) {
#if defined(PK_WIDE_LOOPS)
    if (wideLoops) return FillRowBlendedWide(dst, count, colour);
#endif
    FillRowBlendedPlain(dst, count, colour);
}

void FillRow(std::uint32_t* row, int count, Tint colour) {
    if (colour.a == 255)
        std::fill(row, row + count,
                  (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b);
    else
        FillRowBlended(row, count, colour);
}

// One axis of a linear stretch of `source` pixels to `stretched`, as SDL samples it: 16.16 positions
// of each pixel's centre, the first pixel before the first centre and the last after the last,
// and between them a weight of 7 bits for the next pixel.
struct Tap {
    int index = 0, weight = 0;
};

void Taps(int source, int stretched, int first, int count, std::vector<Tap>& taps) {
    taps.resize(static_cast<std::size_t>(count));
    const std::int64_t step = (std::int64_t{source} << 16) / stretched;
    const std::int64_t start = (std::int64_t{0x8000} * source + stretched / 2) / stretched - 0x8000;
    for (int i = 0; i < count; ++i) {
        const std::int64_t at = start + step * (first + i);
        const auto index = static_cast<int>(at >> 16);
        if (at < 0)
            taps[i] = {0, 0};
        else if (index > source - 2)
            taps[i] = {source - 1, 0};
        else
            taps[i] = {index, static_cast<int>((at & 0xffff) >> 9)};
    }
}

// Each channel of a source pixel weighed down a column, at most 255 * 128.
PK_ROW_LOOP void WeighColumns(std::int16_t* __restrict out, const std::uint8_t* __restrict top,
                              const std::uint8_t* __restrict bottom, int channels, int weight) {
    const int upper = 128 - weight;
    for (int i = 0; i < channels; ++i)
        out[i] = static_cast<std::int16_t>(top[i] * upper + bottom[i] * weight);
}

// Each pixel between two weighed columns, 4 channels of 16 bits each.
void StretchRow(std::uint32_t* __restrict out, const std::int16_t* __restrict columns,
                const Tap* __restrict taps, int count) {
    for (int i = 0; i < count; ++i) {
        const std::int16_t* left = columns + 4 * taps[i].index;
        const std::int16_t* right = left + 4 * (taps[i].weight != 0);
        const int weight = taps[i].weight, rest = 128 - weight;
#if defined(__SSE2__)
        const __m128i pairs = _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(left)),
                                                 _mm_loadl_epi64(reinterpret_cast<const __m128i*>(right)));
        const __m128i sums = _mm_srai_epi32(_mm_madd_epi16(pairs, _mm_set1_epi32((weight << 16) | rest)), 14);
        const __m128i words = _mm_packs_epi32(sums, sums);
        out[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
        std::uint32_t pixel = 0;
        for (int c = 0; c < 4; ++c)
            pixel |= static_cast<std::uint32_t>((left[c] * rest + right[c] * weight) >> 14) << (8 * c);
        out[i] = pixel;
#endif
    }
}

#if defined(PK_WIDE_LOOPS)
// StretchRow eight pixels a step, with each pixel's weights as a word (its own high, the left
// column's low). Each pixel's two columns come in one load (the right one is read, and weighed by
// 0, where the tap takes the left alone: the columns hold one more than they use), their channels
// paired for one multiply-add.
__attribute__((target("avx2"))) void StretchRowWide(std::uint32_t* __restrict out,
                                                    const std::int16_t* __restrict columns,
                                                    const Tap* __restrict taps,
                                                    const std::int32_t* __restrict weights, int count) {
    const __m256i pairs = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9,
                                           2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    // Two pixels, one a lane, their channels' sums.
    auto two = [&](const Tap* at, __m256i eight, __m256i which) __attribute__((target("avx2"))) {
        const __m256i both = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(columns + 4 * at[1].index),
                                                 reinterpret_cast<const __m128i*>(columns + 4 * at[0].index));
        const __m256i weighed =
            _mm256_madd_epi16(_mm256_shuffle_epi8(both, pairs), _mm256_permutevar8x32_epi32(eight, which));
        return _mm256_srai_epi32(weighed, 14);
    };
    const __m256i first = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1), step = _mm256_set1_epi32(2);
    const __m256i second = _mm256_add_epi32(first, step), third = _mm256_add_epi32(second, step),
                  fourth = _mm256_add_epi32(third, step);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const Tap* at = taps + i;
        const __m256i eight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + i));
        // Lanes of pixels 0 and 2 | 1 and 3, then 4 and 6 | 5 and 7, then the pixels in order.
        const __m256i low = _mm256_packs_epi32(two(at, eight, first), two(at + 2, eight, second));
        const __m256i high = _mm256_packs_epi32(two(at + 4, eight, third), two(at + 6, eight, fourth));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_permutevar8x32_epi32(_mm256_packus_epi16(low, high),
                                                        _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
    }
    StretchRow(out + i, columns, taps + i, count - i);
}
#endif

// Each row of a stretch from its weighed columns; `weights` is for the loop for AVX2.
void StretchRowFrom(std::uint32_t* out, const std::int16_t* columns, const Tap* taps,
                    const std::vector<std::int32_t>& weights, int count) {
#if defined(PK_WIDE_LOOPS)
    if (wideLoops) return StretchRowWide(out, columns, taps, weights.data(), count);
#endif
    (void)weights;
    StretchRow(out, columns, taps, count);
}

}  // namespace

// A stretch's taps and weighed columns, made once; each row then from the source rows it weighs,
// the columns weighed again only where a row's taps differ from the row before's.
class StretchRows {
  public:
    void Start(const Pixels& picture, const PixelRect& source, int width, int height, const PixelRect& part) {
        picture_ = picture;
        source_ = source;
        Taps(source.width, width, part.x, part.width, across_);
        Taps(source.height, height, part.y, part.height, down_);
        // Only the source columns that the part reads are weighed.
        firstColumn_ = across_.front().index;
        endColumn_ = std::min(source.width, across_.back().index + 2);
        for (Tap& tap : across_) tap.index -= firstColumn_;
        weights_.resize(across_.size());
        for (std::size_t i = 0; i < across_.size(); ++i)
            weights_[i] = (across_[i].weight << 16) | (128 - across_[i].weight);
        columns_.resize(static_cast<std::size_t>(endColumn_ - firstColumn_ + 1) * 4);
        weighed_ = {-1, -1};
    }

    // Row `y` of the part into `out`, its width.
    void Draw(int y, std::uint32_t* out) {
        const Tap row = down_[static_cast<std::size_t>(y)];
        if (row.index != weighed_.index || row.weight != weighed_.weight) {
            const std::uint32_t* top = Row(picture_, source_.y + row.index) + source_.x + firstColumn_;
            const std::uint32_t* bottom =
                row.weight ? Row(picture_, source_.y + row.index + 1) + source_.x + firstColumn_ : top;
            WeighColumns(columns_.data(), reinterpret_cast<const std::uint8_t*>(top),
                         reinterpret_cast<const std::uint8_t*>(bottom), 4 * (endColumn_ - firstColumn_),
                         row.weight);
            weighed_ = row;
        }
        StretchRowFrom(out, columns_.data(), across_.data(), weights_, static_cast<int>(across_.size()));
    }

  private:
    Pixels picture_;
    PixelRect source_;
    int firstColumn_ = 0, endColumn_ = 0;
    std::vector<Tap> across_, down_;
    std::vector<std::int32_t> weights_;
    std::vector<std::int16_t> columns_;
    Tap weighed_{-1, -1};
};

void Stretch(const Pixels& picture, const PixelRect& source, int width, int height, const PixelRect& part,
             const Pixels& out) {
    if (part.Empty() || source.Empty()) return;
    thread_local StretchRows rows;
    rows.Start(picture, source, width, height, part);
    for (int y = 0; y < part.height; ++y) rows.Draw(y, Row(out, y));
}

void Fill(const Pixels& pixels, const PixelRect& target, Tint colour) {
    const PixelRect cut = Intersect(target, {0, 0, pixels.width, pixels.height});
    if (cut.Empty()) return;
    for (int y = cut.y; y < cut.y + cut.height; ++y) FillRow(Row(pixels, y) + cut.x, cut.width, colour);
}

void Blend(const Pixels& pixels, const PixelRect& target, const Pixels& picture, int sourceX, int sourceY,
           Tint tint) {
    const PixelRect cut = Intersect(Intersect(target, {0, 0, pixels.width, pixels.height}),
                                    {target.x - sourceX, target.y - sourceY, picture.width, picture.height});
    if (cut.Empty()) return;
    const int dx = sourceX - target.x, dy = sourceY - target.y;
    const bool tinted = !(tint == Tint{});
    for (int y = cut.y; y < cut.y + cut.height; ++y) {
        std::uint32_t* dst = Row(pixels, y) + cut.x;
        const std::uint32_t* src = Row(picture, y + dy) + cut.x + dx;
        if (tinted)
            BlendRowTinted(dst, src, cut.width, tint);
        else
            BlendRow(dst, src, cut.width);
    }
}

bool UseWideLoops(bool use) {
#if defined(PK_WIDE_LOOPS)
    wideLoops = use && hasWideLoops;
#else
    (void)use;
#endif
    return wideLoops;
}

bool WideLoops() {
    return wideLoops;
}

Layers::Layers() = default;
Layers::~Layers() = default;

void Layers::Fill(const Pixels& pixels, const PixelRect& target, Tint colour) {
    Add(Kind::Fill, pixels, target, {nullptr, 0, pixels.width, pixels.height}, target.x, target.y, colour);
}

void Layers::Blend(const Pixels& pixels, const PixelRect& target, const Pixels& picture, int sourceX,
                   int sourceY, Tint tint) {
    Add(tint == Tint{} ? Kind::Blend : Kind::Tinted, pixels, target, picture, sourceX, sourceY, tint);
}

void Layers::Copy(const Pixels& pixels, const PixelRect& target, const Pixels& picture, int sourceX,
                  int sourceY) {
    Add(Kind::Copy, pixels, target, picture, sourceX, sourceY, {});
}

void Layers::Stretch(const Pixels& pixels, const PixelRect& target, const Pixels& picture,
                     const PixelRect& source, int width, int height, int partX, int partY, Tint tint) {
    const PixelRect cut = Intersect(target, {0, 0, pixels.width, pixels.height});
    if (cut.Empty() || source.Empty()) return;
    if (stretchesUsed_ == stretches_.size()) stretches_.push_back(std::make_unique<StretchRows>());
    stretches_[stretchesUsed_]->Start(
        picture, source, width, height,
        {partX + cut.x - target.x, partY + cut.y - target.y, cut.width, cut.height});
    if (stretchedRow_.size() < static_cast<std::size_t>(cut.width))
        stretchedRow_.resize(static_cast<std::size_t>(cut.width));
    layers_.push_back({Kind::Stretch, tint, cut, nullptr, static_cast<int>(stretchesUsed_++)});
}

void Layers::Add(Kind kind, const Pixels& pixels, const PixelRect& target, const Pixels& picture, int sourceX,
                 int sourceY, Tint tint) {
    const PixelRect cut = Intersect(Intersect(target, {0, 0, pixels.width, pixels.height}),
                                    {target.x - sourceX, target.y - sourceY, picture.width, picture.height});
    if (cut.Empty()) return;
    const std::uint32_t* source =
        picture.data ? Row(picture, cut.y + sourceY - target.y) + cut.x + sourceX - target.x : nullptr;
    layers_.push_back({kind, tint, cut, source, picture.pitch});
}

void Layers::Draw(const Pixels& pixels) {
    if (layers_.empty()) return;
    int top = layers_.front().cut.y, bottom = top;
    for (const Layer& layer : layers_) {
        top = std::min(top, layer.cut.y);
        bottom = std::max(bottom, layer.cut.y + layer.cut.height);
    }
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* row = Row(pixels, y);
        for (const Layer& layer : layers_) {
            const int line = y - layer.cut.y;
            if (line < 0 || line >= layer.cut.height) continue;
            std::uint32_t* dst = row + layer.cut.x;
            const auto* src =
                reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(layer.source) +
                                                       static_cast<std::ptrdiff_t>(line) * layer.pitch);
            switch (layer.kind) {
                case Kind::Copy:
                    std::memcpy(dst, src, static_cast<std::size_t>(layer.cut.width) * 4);
                    break;
                case Kind::Fill:
                    FillRow(dst, layer.cut.width, layer.tint);
                    break;
                case Kind::Blend:
                    BlendRow(dst, src, layer.cut.width);
                    break;
                case Kind::Tinted:
                    BlendRowTinted(dst, src, layer.cut.width, layer.tint);
                    break;
                case Kind::Stretch:
                    stretches_[static_cast<std::size_t>(layer.pitch)]->Draw(line, stretchedRow_.data());
                    if (layer.tint == Tint{})
                        BlendRow(dst, stretchedRow_.data(), layer.cut.width);
                    else
                        BlendRowTinted(dst, stretchedRow_.data(), layer.cut.width, layer.tint);
                    break;
            }
        }
    }
    layers_.clear();
    stretchesUsed_ = 0;
}

}  // namespace softblit

namespace {

constexpr std::size_t kKeptScratch = 512 * 512;
// Times the window's pixels.
constexpr std::size_t kLargestStretch = 4;

PixelRect FromSdl(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

std::unique_ptr<SoftBlitter> SoftBlitter::For(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        return nullptr;
    // A picture in a format SDL converts is locked through a copy, not its own pixels.
    const auto* formats = info.texture_formats;
    if (std::find(formats, formats + info.num_texture_formats, SDL_PIXELFORMAT_RGBA32) ==
        formats + info.num_texture_formats)
        return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGB888) return nullptr;
    return std::unique_ptr<SoftBlitter>(new SoftBlitter(renderer));
}

SoftBlitter::~SoftBlitter() = default;

// The window's pixels and the clip that SDL would draw with now, its queue run first.
bool SoftBlitter::Target(softblit::Pixels& pixels, PixelRect& clip) {
    if (SDL_GetRenderTarget(renderer_)) return false;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGB888) return false;
    SDL_RenderFlush(renderer_);
    pixels = {static_cast<std::uint32_t*>(surface->pixels), surface->pitch, surface->w, surface->h};
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    clip = FromSdl(viewport);
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect cut;
        SDL_RenderGetClipRect(renderer_, &cut);
        clip = Intersect(clip, {cut.x + viewport.x, cut.y + viewport.y, cut.w, cut.h});
    }
    clip = Intersect(clip, {0, 0, surface->w, surface->h});
    return true;
}

// Where a blit at `target` lies in the window's pixels, and the part of it that the clip shows.
bool SoftBlitter::Place(const SDL_Rect& target, softblit::Pixels& pixels, PixelRect& at, PixelRect& shown) {
    PixelRect clip;
    if (!Target(pixels, clip)) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    at = {target.x + viewport.x, target.y + viewport.y, target.w, target.h};
    shown = Intersect(at, clip);
    return true;
}

// Software textures are the surfaces SDL blits from: locking one hands over its own pixels.
bool SoftBlitter::Lock(SDL_Texture* texture, softblit::Pixels& pixels) {
    Uint32 format = 0;
    int access = 0, width = 0, height = 0;
    if (SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 ||
        format != SDL_PIXELFORMAT_RGBA32 || access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    void* data = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &data, &pitch) != 0) return false;
    SDL_UnlockTexture(texture);
    pixels = {static_cast<std::uint32_t*>(data), pitch, width, height};
    return true;
}

bool SoftBlitter::Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                       bool cutAsWhole) {
    softblit::Pixels picture;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (!Lock(texture, picture) || SDL_GetTextureBlendMode(texture, &mode) != 0 ||
        mode != SDL_BLENDMODE_BLEND)
        return false;
    if (!(Intersect(FromSdl(source), {0, 0, picture.width, picture.height}) == FromSdl(source)) ||
        source.w <= 0 || source.h <= 0)
        return false;
    if (target.w <= 0 || target.h <= 0) return true;  // SDL draws nothing
    softblit::Tint tint;
    SDL_GetTextureColorMod(texture, &tint.r, &tint.g, &tint.b);
    SDL_GetTextureAlphaMod(texture, &tint.a);
    softblit::Pixels pixels;
    PixelRect at, shown;
    if (!Place(target, pixels, at, shown)) return false;
    if (source.w == target.w && source.h == target.h) {
        if (!shown.Empty())
            Blend(pixels, shown, picture, source.x + shown.x - at.x, source.y + shown.y - at.y, tint);
        return true;
    }
    // Stretched within the window, a blit that its clip cuts is sampled from a cut source.
    const bool inside = Intersect(at, {0, 0, pixels.width, pixels.height}) == at;
    if (inside && !(shown == at) && !cutAsWhole) return false;
    if (shown.Empty()) return true;
    // SDL would stretch a picture far larger than the window into a scratch picture as large.
    const auto area = static_cast<std::size_t>(target.w) * static_cast<std::size_t>(target.h);
    if (!cutAsWhole && area > kLargestStretch * static_cast<std::size_t>(pixels.width) *
                                  static_cast<std::size_t>(pixels.height))
        return false;
    // Only the pixels shown are stretched.
    const PixelRect part{shown.x - at.x, shown.y - at.y, shown.width, shown.height};
    if (puttingOff_) {
        if (putOffOn_.data != pixels.data) DrawPutOff();
        putOffOn_ = pixels;
        putOff_.Stretch(pixels, shown, picture, FromSdl(source), target.w, target.h, part.x, part.y, tint);
        return true;
    }
    scratch_.resize(static_cast<std::size_t>(shown.width) * static_cast<std::size_t>(shown.height));
    const softblit::Pixels stretched{scratch_.data(), shown.width * 4, shown.width, shown.height};
    softblit::Stretch(picture, FromSdl(source), target.w, target.h, part, stretched);
    softblit::Blend(pixels, shown, stretched, 0, 0, tint);
    // A large stretch (a background) is not held between frames.
    if (scratch_.size() > kKeptScratch) std::vector<std::uint32_t>().swap(scratch_);
    return true;
}

bool SoftBlitter::Fill(const SDL_Rect& target, softblit::Tint colour) {
    softblit::Pixels pixels;
    PixelRect clip;
    if (!Target(pixels, clip)) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    // SDL fills at least a pixel each way.
    const PixelRect at{target.x + viewport.x, target.y + viewport.y, std::max(target.w, 1),
                       std::max(target.h, 1)};
    if (puttingOff_) {
        if (putOffOn_.data != pixels.data) DrawPutOff();
        putOffOn_ = pixels;
        putOff_.Fill(pixels, Intersect(at, clip), colour);
    } else {
        softblit::Fill(pixels, Intersect(at, clip), colour);
    }
    return true;
}

bool SoftBlitter::Copy(const softblit::Pixels& picture, const SDL_Rect& target, softblit::Tint tint) {
    if (target.w != picture.width || target.h != picture.height) return false;
    if (target.w <= 0 || target.h <= 0) return true;
    softblit::Pixels pixels;
    PixelRect at, shown;
    if (!Place(target, pixels, at, shown)) return false;
    if (!shown.Empty()) Blend(pixels, shown, picture, shown.x - at.x, shown.y - at.y, tint);
    return true;
}

bool SoftBlitter::Put(const softblit::Pixels& kept, const SDL_Rect& target) {
    if (target.w != kept.width || target.h != kept.height) return false;
    softblit::Pixels pixels;
    PixelRect at, shown;
    if (!Place(target, pixels, at, shown)) return false;
    if (shown.Empty()) return true;
    if (puttingOff_) {
        if (putOffOn_.data != pixels.data) DrawPutOff();
        putOffOn_ = pixels;
        putOff_.Copy(pixels, shown, kept, shown.x - at.x, shown.y - at.y);
        return true;
    }
    softblit::Layers now;
    now.Copy(pixels, shown, kept, shown.x - at.x, shown.y - at.y);
    now.Draw(pixels);
    return true;
}

void SoftBlitter::Blend(const softblit::Pixels& pixels, const PixelRect& shown,
                        const softblit::Pixels& picture, int sourceX, int sourceY, softblit::Tint tint) {
    if (!puttingOff_) return softblit::Blend(pixels, shown, picture, sourceX, sourceY, tint);
    if (putOffOn_.data != pixels.data) DrawPutOff();
    putOffOn_ = pixels;
    putOff_.Blend(pixels, shown, picture, sourceX, sourceY, tint);
}

void SoftBlitter::PutOff(bool on) {
    if (!on) DrawPutOff();
    puttingOff_ = on;
}

void SoftBlitter::DrawPutOff() {
    if (putOff_.Empty()) return;
    putOff_.Draw(putOffOn_);
}

bool SoftBlitter::Stretch(SDL_Texture* texture, const SDL_Rect& source, const softblit::Pixels& to) {
    softblit::Pixels from;
    if (!Lock(texture, from)) return false;
    if (!(Intersect(FromSdl(source), {0, 0, from.width, from.height}) == FromSdl(source))) return false;
    softblit::Stretch(from, FromSdl(source), to.width, to.height, {0, 0, to.width, to.height}, to);
    return true;
}

}  // namespace pk
