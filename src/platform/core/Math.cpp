/*
 * Converts between Euler angles and quaternions, interpolates with t held to 0..1, reads hex
 * colours and intersects rectangles. QuatFromEuler and EulerFromQuat rely on the same y * x * z
 * order, so a change to one needs the other changed too.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace pk {

Quat QuatFromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    // The rightmost factor acts first.
    return qy * qx * qz;
}

Vec3 EulerFromQuat(Quat q) {
    // Inverse of y * x * z: the rotation matrix has -sin x at row 1, column 2.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // GLM indexes by column, then row. Rounding can push the sine slightly past 1, hence the
    // clamp.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    // The root is never negative, so x comes out within 90 degrees of zero before wrapping. Angles
    // of (120, 0, 0) therefore return as (60, 180, 180), the same rotation.
    const float cx = std::sqrt(m[2][0] * m[2][0] + m[2][2] * m[2][2]);
    const float x = std::atan2(sx, cx);
    float y, z;
    if (cx > 1e-6f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // x at +-90 degrees: y and z turn about the same axis, so all of it goes to y
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float radians) {
        float d = std::fmod(glm::degrees(radians), 360.0f);
        if (d < 0) d += 360.0f;
        // Adding 360 to a tiny negative angle can round to exactly 360, which must become 0.
        if (d >= 360.0f) d -= 360.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::slerp(from, to, Clamp01(t));
}
float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
float MoveTowards(float current, float target, float maxDelta) {
    // Lands on the target instead of stepping past it: from 8 towards 10 by 3 gives 10.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
bool NearlyEqual(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

Color Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    // Checked before any digit is read, so `byte` stays inside the text.
    if (hex.size() != 6 && hex.size() != 8) return White();
    // Two hex digits as a number, or -1 when one is not a digit: "1F" is 1 * 16 + 15 = 31.
    auto byte = [&](std::size_t at) -> int {
        int value = 0;
        for (std::size_t i = at; i < at + 2; ++i) {
            const char c = hex[i];
            value *= 16;
            if (c >= '0' && c <= '9')
                value += c - '0';
            else if (c >= 'a' && c <= 'f')
                value += c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                value += c - 'A' + 10;
            else
                return -1;
        }
        return value;
    };
    int parts[4] = {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 255};
    for (int p : parts)
        if (p < 0) return White();
    return {parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
}

Color Lerp(Color from, Color to, float t) {
    t = Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

bool Rect::Overlaps(const Rect& o) const {
    // The comparisons are strict, so rectangles that only share an edge do not overlap, although
    // Contains counts edges as inside.
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
}

Rect Rect::Intersection(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    // Apart or just touching gives a rectangle of no size. Two 10 by 10 squares at (0, 0) and (5,
    // 5) give {5, 5, 5, 5}.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace pk
