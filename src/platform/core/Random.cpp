/*
 * Generates repeatable random numbers with xoshiro256**, its state filled by SplitMix64. Random
 * keeps two streams set from one seed, so draws for decoration do not shift the game's sequence.
 */
#include "platform/core/Random.h"

namespace pk {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    // k must be 1 to 63, as a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

// Keeps the decoration's stream apart from the game's for the same seed.
constexpr std::uint64_t kDecorationSalt = 0xD1B54A32D192ED03ull;

}  // namespace

RandomStream Random::game_;
RandomStream Random::decoration_{kDecorationSalt};

RandomStream::RandomStream()
    : state_{0x2545F4914F6CDD1Dull, 0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull} {}

void RandomStream::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // SplitMix advances x, so each word differs, even for seed 0.
    for (auto& s : state_) s = SplitMix(x);
}

std::uint64_t RandomStream::Next() {
    // Taken from the state before it moves on.
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

double RandomStream::NextDouble() {
    // The top 53 bits fill a double exactly, giving 0 up to but not including 1.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

int RandomStream::Below(int end) {
    // An empty range draws nothing, so the stream does not advance.
    if (end <= 0) return 0;
    // Lemire's multiply-shift; the bias for ranges this small is far below anything measurable.
    return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(end)) >> 32);
}

int RandomStream::Range(int start, int end) {
    return end <= start ? start : start + Below(end - start);
}

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    game_.Seed(seed);
    decoration_.Seed(seed ^ kDecorationSalt);
}

}  // namespace pk
