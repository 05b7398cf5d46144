#pragma once
// The random sources of the process. Seeded once at start-up (or by a test, the driver or the
// arena), so that a run replays exactly from its seed. Main thread only.
//
// The game's draws (the deal, the bots, the wheel) and the draws of looks alone (coin sprays,
// wobbles) are two streams: however often the interface draws, a seeded run deals the same cards.

#include <cstdint>

namespace pk {

// xoshiro256**, seeded through splitmix64.
class RandomStream {
  public:
    RandomStream();
    explicit RandomStream(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform in [0, end); 0 when end <= 0.
    int Below(int end);
    // Uniform in [start, end); start when end <= start.
    int Range(int start, int end);

  private:
    std::uint64_t state_[4];
};

class Random {
  public:
    // Seeds both streams.
    static void Seed(std::uint64_t seed);
    static std::uint64_t CurrentSeed() { return seed_; }

    // The game's stream.
    static std::uint64_t Next() { return game_.Next(); }
    static double NextDouble() { return game_.NextDouble(); }
    static int Below(int end) { return game_.Below(end); }
    static int Range(int start, int end) { return game_.Range(start, end); }

    // The stream of decoration.
    static RandomStream& Decoration() { return decoration_; }

  private:
    static inline std::uint64_t seed_ = 0;
    static RandomStream game_;
    static RandomStream decoration_;
};

}  // namespace pk
