#pragma once
// The soft edge of a text's shadow: three box blurs of an 8-bit alpha image, close to a Gaussian.

#include <cstdint>

namespace pk {

// Blurs in place; `radius` in pixels is about the Gaussian's two sigma. 0 leaves it unchanged.
void BlurAlpha(std::uint8_t* alpha, int width, int height, int stride, float radius);

}  // namespace pk
