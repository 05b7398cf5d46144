#pragma once
// What the software renderer's loops over rows of pixels share: a division the compiler can
// vectorise, and a build of each loop for the processors that have AVX2.

#include <cstdint>

namespace pk {

// floor(x / 255) for x up to 65025, without a division, so that the loops vectorise.
constexpr std::uint32_t Div255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

}  // namespace pk

// Each loop is also built for AVX2, taken where the processor has it: twice the pixels a step, and
// a 32-bit multiply of its own. The choice is made by the loader, before the thread sanitizer's
// runtime is up, whose instrumented chooser would then crash: under it, one plain build.
#if defined(__SANITIZE_THREAD__)
#define PK_ROW_LOOP
#else
#define PK_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#endif
