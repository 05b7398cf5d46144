#pragma once
// Where two frames of the render tests differ.

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/render/Bitmap.h"

namespace pk::test {

// How many pixels differ and the first of them, or an empty string.
inline std::string FirstDifference(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "sizes differ";
    int count = 0;
    std::string first;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const std::uint8_t* p = a.Pixels() + y * a.Pitch() + x * 4;
            const std::uint8_t* q = b.Pixels() + y * b.Pitch() + x * 4;
            if (std::memcmp(p, q, 4) == 0) continue;
            if (count++ == 0)
                first = "at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(p[0]) +
                        " " + std::to_string(p[1]) + " " + std::to_string(p[2]) + " vs " +
                        std::to_string(q[0]) + " " + std::to_string(q[1]) + " " + std::to_string(q[2]);
        }
    return count == 0 ? "" : std::to_string(count) + " pixels, first " + first;
}

}  // namespace pk::test
