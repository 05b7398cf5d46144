#pragma once
// Vector, rotation and colour types shared by every layer. Thin aliases over GLM, plus the few
// helpers that game code reaches for (Euler angles in degrees, rectangles, colours with alpha).

#include <algorithm>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pk {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;

// Rotation from Euler angles in degrees, applied z, then x, then y (a card turns about its face
// normal first, then tilts).
Quat QuatFromEuler(Vec3 degrees);
// Euler angles in degrees, each in [0, 360).
Vec3 EulerFromQuat(Quat rotation);
// Spherical interpolation; t above 1 is treated as 1, below 0 as 0.
Quat Slerp(Quat from, Quat to, float t);
// Inline: the draw list calls it for every channel of every vertex.
inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
float Lerp(float from, float to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
float MoveTowards(float current, float target, float maxDelta);
// True when the squared length of the difference is below 1e-10.
bool NearlyEqual(Vec3 a, Vec3 b);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Grey(float v, float alpha = 1) { return {v, v, v, alpha}; }
    // "#RRGGBB" or "#RRGGBBAA"; an unreadable text gives white.
    static Color FromHex(std::string_view hex);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};
Color Lerp(Color from, Color to, float t);

// Axis-aligned rectangle, y up: (x, y) is the lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 Size() const { return {width, height}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool Overlaps(const Rect& o) const;
    Rect Intersection(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

}  // namespace pk
