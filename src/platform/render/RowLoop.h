#pragma once
// What the software renderer's loops over rows of pixels share: a division the compiler can
// vectorise, and a build of each loop for the processors that have AVX2.

#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace pk {

// floor(x / 255) for x up to 65025, without a division, so that the loops vectorise.
constexpr std::uint32_t Div255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

#if defined(__x86_64__)
// Helpers of the loops for AVX2 that take a pixel's channels in 16-bit words.

// Div255 of each word, each at most 65025: the sum stays below 65536.
__attribute__((target("avx2"))) inline __m256i Div255Words(__m256i x) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// Each byte of eight pixels times the word of its channel in `byLow` (the lane's first two pixels)
// and `byHigh` (its last two), divided down: a product of two bytes fits a word.
__attribute__((target("avx2"))) inline __m256i ScaleBytes(__m256i pixels, __m256i byLow, __m256i byHigh) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(Div255Words(_mm256_mullo_epi16(_mm256_unpacklo_epi8(pixels, zero), byLow)),
                               Div255Words(_mm256_mullo_epi16(_mm256_unpackhi_epi8(pixels, zero), byHigh)));
}

// The fourth byte of each of a lane's first two pixels (`high`: its last two) in each word of the
// pixel's, as the lane's bytes are unpacked to words.
__attribute__((target("avx2"))) inline __m256i AlphaWords(__m256i pixels, bool high) {
    const __m256i first = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3,
                                           -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    const __m256i last = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1, 11,
                                          -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
    return _mm256_shuffle_epi8(pixels, high ? last : first);
}

// RGBA bytes with red and blue swapped, as the window takes them.
__attribute__((target("avx2"))) inline __m256i SwapRedBlue(__m256i s) {
    return _mm256_shuffle_epi8(s, _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1,
                                                   0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15));
}

// The lanes of a row's first `count` (up to 8) pixels, for masked loads and stores.
__attribute__((target("avx2"))) inline __m256i FirstLanes(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}
#endif

}  // namespace pk

// Each loop is also built for AVX2, taken where the processor has it: twice the pixels a step, and
// a 32-bit multiply of its own. The choice is made by the loader, before the thread sanitizer's
// runtime is up, whose instrumented chooser would then crash: under it, one plain build.
#if defined(__SANITIZE_THREAD__)
#define PK_ROW_LOOP
#else
#define PK_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#endif
