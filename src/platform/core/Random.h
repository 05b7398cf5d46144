#pragma once
// The one random source of the process. Seeded once at start-up (or by a test, the driver or the
// arena), so that a run replays exactly from its seed. Main thread only.

#include <cstdint>

namespace pk {

class Random {
  public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t CurrentSeed() { return seed_; }

    static std::uint64_t Next();
    // Uniform in [0, 1).
    static double NextDouble();
    // Uniform in [0, end); 0 when end <= 0.
    static int Below(int end);
    // Uniform in [start, end); start when end <= start.
    static int Range(int start, int end);

  private:
    static inline std::uint64_t seed_ = 0;
    static std::uint64_t state_[4];
};

}  // namespace pk
