/*
 * Blurs an 8-bit alpha image in place with three rounds of a box blur over rows and then columns,
 * which comes close to a Gaussian. A running sum keeps the cost per sample independent of the
 * radius.
 */
#include "platform/text/SoftShadow.h"

#include <cmath>
#include <vector>

namespace pk {

namespace {

// One running-sum box blur along a line of `count` samples `step` apart.
void BoxLine(std::uint8_t* data, int count, int step, int radius, std::vector<int>& scratch) {
    scratch.resize(count);
    // The copy is needed because the output overwrites samples the sum still has to drop.
    for (int i = 0; i < count; ++i) scratch[i] = data[i * step];
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < count) ? scratch[i] : 0;
    for (int i = 0; i < count; ++i) {
        // Adding half the window rounds to nearest: a lone 255 with radius 1 gives 256 / 3 = 85 in
        // three places.
        data[i * step] = static_cast<std::uint8_t>((sum + window / 2) / window);
        const int leaving = i - radius, entering = i + radius + 1;
        if (leaving >= 0) sum -= scratch[leaving];
        if (entering < count) sum += scratch[entering];
    }
}

}  // namespace

void BlurAlpha(std::uint8_t* alpha, int width, int height, int stride, float radius) {
    // A radius below 1.5 rounds to 0 and changes nothing.
    const int box = static_cast<int>(std::lround(radius / 3));
    if (box <= 0) return;
    std::vector<int> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) BoxLine(alpha + y * stride, width, 1, box, scratch);
        for (int x = 0; x < width; ++x) BoxLine(alpha + x, height, stride, box, scratch);
    }
}

}  // namespace pk
