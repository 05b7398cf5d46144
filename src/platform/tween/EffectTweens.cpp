/*
 * Moves nodes along sampled paths and swings their position, rotation or scale around a start
 * value. A path tween builds its curve in Capture, since the curve begins at the place read then,
 * and Apply looks points up by share of length. A swing tween reads its start in Capture, and
 * Apply writes that start plus an offset that a punch or a shake computes from progress. The
 * factories at the end bind these to a node through a pair of closures and register the result, so
 * Capture has to come before the first Apply.
 */
#include "platform/tween/EffectTweens.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "platform/tween/Tweens.h"

namespace pk {
namespace {

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve between them.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// Small, fast and the same on every machine.
std::uint32_t NextRandom(std::uint32_t& state) {
    // A state of 0 would stay 0 for good, so seeds must be nonzero.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

float RandomSigned(std::uint32_t& state) {
    // The remainder runs from 0 to 20000, which gives -1 to 1 in steps of 0.0001.
    return static_cast<float>(NextRandom(state) % 20001u) / 10000.0f - 1.0f;
}

std::uint32_t NextShakeSeed() {
    static std::uint32_t counter = 0x9e3779b9u;
    counter += 0x6d2b79f5u;
    // Setting the low bit keeps the seed from being 0. The counter starts from a constant, so the
    // nth shake of each run gets the same seed.
    return counter | 1u;
}

}  // namespace

PathCurve PathCurve::Build(const std::vector<Vec3>& waypoints, PathType type, int resolution) {
    PathCurve curve;
    if (waypoints.empty()) return curve;
    curve.points_.push_back(waypoints.front());
    const std::size_t n = waypoints.size();
    // A straight segment needs only its end point. Three Catmull-Rom waypoints at resolution 10
    // give 1 + 2 * 10 = 21 points.
    const int steps = type == PathType::Linear ? 1 : std::max(1, resolution);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vec3 p1 = waypoints[i], p2 = waypoints[i + 1];
        // At either end the missing neighbour is mirrored: waypoints at x = 0 and 10 get an outer
        // one at -10.
        const Vec3 p0 = i > 0 ? waypoints[i - 1] : 2.0f * p1 - p2;
        const Vec3 p3 = i + 2 < n ? waypoints[i + 2] : 2.0f * p2 - p1;
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            curve.points_.push_back(type == PathType::Linear ? p2 : CatmullRom(p0, p1, p2, p3, t));
        }
    }
    // Rounding in the spline could miss the last waypoint slightly, so it is stored exactly.
    curve.points_.back() = waypoints.back();
    // lengths_[i] is the distance walked up to points_[i], so both vectors must stay the same
    // size.
    curve.lengths_.push_back(0);
    for (std::size_t i = 1; i < curve.points_.size(); ++i)
        curve.lengths_.push_back(curve.lengths_.back() +
                                 glm::length(curve.points_[i] - curve.points_[i - 1]));
    return curve;
}

Vec3 PathCurve::At(float share) const {
    if (points_.empty()) return Vec3(0);
    const float total = Length();
    // A path without length, such as a single waypoint, has nothing to divide by: it gives the
    // first point until share reaches 1.
    if (total <= 0 || share >= 1) return share >= 1 ? points_.back() : points_.front();
    const float distance = std::max(0.0f, share) * total;
    // lengths_ starts at 0 and distance is not negative, so the entry found has one before it.
    // With lengths 0, 3, 10 and a share of 0.5, distance is 5, i is 2 and t is 2/7.
    auto next = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    if (next == lengths_.end()) return points_.back();
    const std::size_t i = static_cast<std::size_t>(next - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float t = span > 0 ? (distance - lengths_[i - 1]) / span : 0;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
}

PathTween::PathTween(Get get, Set set, std::vector<Vec3> points, PathType type, int resolution,
                     float duration)
    : Tweener(duration),
      get_(std::move(get)),
      set_(std::move(set)),
      points_(std::move(points)),
      type_(type),
      resolution_(resolution) {}

void PathTween::Capture() {
    std::vector<Vec3> waypoints;
    const Vec3 from = get_();
    // The path starts where the target is now. When the first point is already there, adding it
    // again would only make an empty segment.
    if (points_.empty() || !NearlyEqual(points_.front(), from)) waypoints.push_back(from);
    // Relative points are each measured from the start, not from the point before: from x = 5,
    // offsets 1 and 2 pass through 6 and 7.
    for (const Vec3& p : points_) waypoints.push_back(relative ? from + p : p);
    curve_ = PathCurve::Build(waypoints, type_, resolution_);
}

void PathTween::Apply(float progress) {
    // Progress outside 0 to 1 holds an end of the path, because At clamps it.
    set_(curve_.At(progress));
}

SwingTween::SwingTween(Begin begin, Set set, float duration)
    : Tweener(duration), begin_(std::move(begin)), set_(std::move(set)) {
    // The offsets carry their own fading, so progress should run evenly unless a caller sets
    // another ease.
    ease = Ease::Linear;
}

void SwingTween::Apply(float progress) {
    // The end writes a zero offset whatever the subclass computes, so the start value returns
    // exactly. The clamp also keeps negative progress out of the knot index in ShakeTween.
    set_(progress >= 1 ? Vec3(0) : Offset(std::clamp(progress, 0.0f, 1.0f)));
}

PunchTween::PunchTween(Begin begin, Set set, Vec3 strength, float duration, int vibrato, float elasticity)
    : SwingTween(std::move(begin), std::move(set), duration),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

Vec3 PunchTween::Offset(float p) const {
    // Makes vibrato_ full swings that fade evenly to nothing. Elasticity scales only the backward
    // halves, and 0 removes them. With strength 10, vibrato 1 and elasticity 0.5, p = 0.25 gives
    // 7.5 and p = 0.75 gives -1.25.
    float swing = std::sin(2 * kPi * static_cast<float>(vibrato_) * p);
    if (swing < 0) swing *= elasticity_;
    return strength_ * (swing * (1 - p));
}

ShakeTween::ShakeTween(Begin begin, Set set, Vec3 strength, float duration, int vibrato, std::uint32_t seed)
    : SwingTween(std::move(begin), std::move(set), duration), strength_(strength) {
    // At least two segments, so that one random knot lies between the zero knots at both ends.
    // Vibrato 10 gives 20 segments, and knot 5 is scaled by 0.75.
    const int n = std::max(2, 2 * vibrato);
    knots_.assign(static_cast<std::size_t>(n) + 1, Vec3(0));
    for (int k = 1; k < n; ++k) {
        const float decay = 1 - static_cast<float>(k) / static_cast<float>(n);
        knots_[static_cast<std::size_t>(k)] =
            Vec3(RandomSigned(seed), RandomSigned(seed), RandomSigned(seed)) * decay;
    }
}

Vec3 ShakeTween::Offset(float p) const {
    const float x = p * static_cast<float>(knots_.size() - 1);
    // Keeps k + 1 inside the vector when x reaches the last knot. With 21 knots, p = 0.33 gives x
    // = 6.6, which is 0.6 of the way from knot 6 to knot 7.
    const std::size_t k = std::min(static_cast<std::size_t>(x), knots_.size() - 2);
    const float t = x - static_cast<float>(k);
    return strength_ * (knots_[k] + (knots_[k + 1] - knots_[k]) * t);
}

// ---- factories

namespace {

// The start read when the swing starts, and the writer of start plus offset.
struct Channel {
    SwingTween::Begin begin;
    SwingTween::Set set;
};

Channel PositionChannel(Node* n) {
    // Both closures share this value, which outlives the function through them. Each write starts
    // from it rather than from the node's current position, so offsets do not add up.
    auto start = std::make_shared<Vec3>();
    return {[n, start] { *start = n->LocalPosition(); },
            [n, start](Vec3 offset) { n->SetLocalPosition(*start + offset); }};
}

Channel ScaleChannel(Node* n) {
    auto start = std::make_shared<Vec3>();
    return {[n, start] { *start = n->LocalScale(); },
            [n, start](Vec3 offset) { n->SetLocalScale(*start + offset); }};
}

// Euler offsets about the node's own axes.
Channel RotationChannel(Node* n) {
    auto start = std::make_shared<Quat>();
    return {[n, start] { *start = n->LocalRotation(); },
            [n, start](Vec3 offset) { n->SetLocalRotation(*start * QuatFromEuler(offset)); }};
}

template <class T, class... A>
TweenHandle Swing(Node& node, Channel channel, A... args) {
    // The arguments must follow the order of T's constructor after its two closures; the last one
    // is the elasticity for a punch and the seed for a shake.
    auto tween = std::make_shared<T>(std::move(channel.begin), std::move(channel.set), args...);
    tween->Watch(&node, node.GetLifetime().Watch());
    return Tweens::Register(std::move(tween));
}

}  // namespace

TweenHandle Tweens::Path(Node& node, std::vector<Vec3> points, float duration, PathType type,
                         int resolution) {
    Node* n = &node;
    auto tween = std::make_shared<PathTween>([n] { return n->LocalPosition(); },
                                             [n](Vec3 p) { n->SetLocalPosition(p); }, std::move(points), type,
                                             resolution, duration);
    tween->Watch(n, node.GetLifetime().Watch());
    return Register(std::move(tween));
}

TweenHandle Tweens::PunchPosition(Node& node, Vec3 strength, float d, int vibrato, float elasticity) {
    return Swing<PunchTween>(node, PositionChannel(&node), strength, d, vibrato, elasticity);
}
TweenHandle Tweens::PunchRotation(Node& node, Vec3 degrees, float d, int vibrato, float elasticity) {
    return Swing<PunchTween>(node, RotationChannel(&node), degrees, d, vibrato, elasticity);
}
TweenHandle Tweens::PunchScale(Node& node, Vec3 strength, float d, int vibrato, float elasticity) {
    return Swing<PunchTween>(node, ScaleChannel(&node), strength, d, vibrato, elasticity);
}
TweenHandle Tweens::ShakePosition(Node& node, Vec3 strength, float d, int vibrato) {
    // A fresh seed for each call keeps shakes that run together from moving alike.
    return Swing<ShakeTween>(node, PositionChannel(&node), strength, d, vibrato, NextShakeSeed());
}
TweenHandle Tweens::ShakeRotation(Node& node, Vec3 degrees, float d, int vibrato) {
    return Swing<ShakeTween>(node, RotationChannel(&node), degrees, d, vibrato, NextShakeSeed());
}
TweenHandle Tweens::ShakeScale(Node& node, Vec3 strength, float d, int vibrato) {
    return Swing<ShakeTween>(node, ScaleChannel(&node), strength, d, vibrato, NextShakeSeed());
}

}  // namespace pk
