#pragma once
// Tweens that are more than a value from a start to an end: a path through points, and punches
// and shakes that swing around the start value and come back to it.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Tweener.h"

namespace pk {

enum class PathType;

// A polyline of sample points with their running lengths, walked at an even speed.
class PathCurve {
  public:
    // Catmull-Rom: each segment sampled `resolution` times, ends extended by reflection.
    static PathCurve Build(const std::vector<Vec3>& waypoints, PathType type, int resolution);
    // The point at `share` (0 to 1, clamped) of the length.
    Vec3 At(float share) const;
    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }

  private:
    std::vector<Vec3> points_;
    std::vector<float> lengths_;
};

class PathTween : public Tweener {
  public:
    using Get = std::function<Vec3()>;
    using Set = std::function<void(Vec3)>;
    PathTween(Get get, Set set, std::vector<Vec3> points, PathType type, int resolution, float duration);

  protected:
    void Capture() override;
    void Apply(float progress) override;

  private:
    Get get_;
    Set set_;
    std::vector<Vec3> points_;
    PathType type_;
    int resolution_;
    PathCurve curve_;
};

// Offsets around a start value: `begin` reads the start when the tween starts, `set` shows the
// start moved by an offset.
class SwingTween : public Tweener {
  public:
    using Begin = std::function<void()>;
    using Set = std::function<void(Vec3 offset)>;
    SwingTween(Begin begin, Set set, float duration);

  protected:
    void Capture() override { begin_(); }
    void Apply(float progress) override;
    virtual Vec3 Offset(float progress) const = 0;

  private:
    Begin begin_;
    Set set_;
};

class PunchTween : public SwingTween {
  public:
    PunchTween(Begin begin, Set set, Vec3 strength, float duration, int vibrato, float elasticity);

  protected:
    Vec3 Offset(float progress) const override;

  private:
    Vec3 strength_;
    int vibrato_;
    float elasticity_;
};

class ShakeTween : public SwingTween {
  public:
    // `seed` makes the random directions repeatable.
    ShakeTween(Begin begin, Set set, Vec3 strength, float duration, int vibrato, std::uint32_t seed);

  protected:
    Vec3 Offset(float progress) const override;

  private:
    Vec3 strength_;
    std::vector<Vec3> knots_;  // unit offsets, the last one zero
};

}  // namespace pk
