#pragma once
// Draws for the deal and the lucky wheel, all from the process's one random source.

#include <span>

namespace pk {

class RandomUtils {
  public:
    // Uniform in [0, end); 0 yields 0.
    static int Int(int end);
    // Uniform in [start, end); start == end yields start; start > end is refused with an error.
    static int Int(int start, int end);
    // The next value in [0, 1), narrowed to single precision.
    static float Dot();
    static float Float(float end) { return Dot() * end; }
    // An index drawn with probability weight / sum; 0 when no weight is above 0.
    static int RandomByWeight(std::span<const float> weights);
    static int RandomByWeight(std::span<const int> weights);
};

}  // namespace pk
