#include "foundation/RandomUtils.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace pk {
namespace {

template <class W>
int DrawByWeight(std::span<const W> weights) {
    if (weights.empty()) return 0;
    float sum = 0;
    for (W w : weights) sum += static_cast<float>(w);
    float r = RandomUtils::Float(sum);
    for (std::size_t j = 0; j < weights.size(); ++j) {
        r -= static_cast<float>(weights[j]);
        if (r < 0) return static_cast<int>(j);
    }
    // Rounding can leave r at or above 0 after the last weight: the draw belongs to the last index
    // that can be drawn at all, never to one of weight 0.
    for (std::size_t j = weights.size(); j-- > 0;)
        if (weights[j] > 0) return static_cast<int>(j);
    return 0;
}

}  // namespace

int RandomUtils::Int(int end) {
    if (end < 0) {
        log::Error("[Random] Int({}) with a negative bound", end);
        return 0;
    }
    return Random::Below(end);
}

int RandomUtils::Int(int start, int end) {
    if (start > end) {
        log::Error("[Random] Int({}, {}) with start above end", start, end);
        return start;
    }
    return Random::Range(start, end);
}

float RandomUtils::Dot() {
    const float value = static_cast<float>(Random::NextDouble());
    return value < 1.0f ? value : 0.99999994f;  // narrowing may round up to 1
}

int RandomUtils::RandomByWeight(std::span<const float> weights) {
    return DrawByWeight(weights);
}
int RandomUtils::RandomByWeight(std::span<const int> weights) {
    return DrawByWeight(weights);
}

}  // namespace pk
