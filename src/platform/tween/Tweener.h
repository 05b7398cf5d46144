#pragma once
// A tween of one value over one duration: a start read when the tween starts, and Apply() with
// the eased progress. Subclasses say what the value is.

#include <cmath>
#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace pk {

class Tweener : public Tween {
  public:
    explicit Tweener(float duration) : duration_(duration > 0 ? duration : 0) {}
    float CycleDuration() const override { return duration_; }

    // The object that the tween changes; once it is gone the tween ends silently.
    void Watch(const void* object, std::weak_ptr<const bool> alive) {
        target = object;
        targetAlive_ = std::move(alive);
        watching_ = true;
    }

  protected:
    // Reads the start value (and resolves a relative end).
    virtual void Capture() = 0;
    // Shows the value at eased progress `progress` (0 to 1, beyond for back and elastic eases).
    virtual void Apply(float progress) = 0;

    void OnFirstStart() override;
    void Render(float time) override;
    bool TargetAlive() const override;

  private:
    float duration_;
    std::weak_ptr<const bool> targetAlive_;
    bool watching_ = false;
};

// Unclamped mixing for the value types that tweens drive.
inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline Quat Mix(Quat a, Quat b, float t) {
    return glm::slerp(a, b, t);
}
inline int Mix(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * t));
}
inline Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

template <class T>
T Offset(const T& base, const T& by) {
    return base + by;
}
template <>
inline Quat Offset(const Quat& base, const Quat& by) {
    return base * by;
}
template <>
inline Color Offset(const Color& base, const Color& by) {
    return {base.r + by.r, base.g + by.g, base.b + by.b, base.a + by.a};
}
template <class T>
T Difference(const T& from, const T& to) {
    return to - from;
}
template <>
inline Quat Difference(const Quat& from, const Quat& to) {
    return glm::inverse(from) * to;
}
template <>
inline Color Difference(const Color& from, const Color& to) {
    return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
}

// A value read and written through two functions.
template <class T>
class PropertyTween : public Tweener {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTween(Getter get, Setter set, T end, float duration)
        : Tweener(duration), get_(std::move(get)), set_(std::move(set)), end_(end), endSetting_(end) {}

  protected:
    void Capture() override {
        start_ = get_();
        end_ = relative ? Offset(start_, endSetting_) : endSetting_;
    }
    void Apply(float progress) override { set_(Mix(start_, end_, progress)); }
    void OnIncrement() override {
        const T step = Difference(start_, end_);
        start_ = end_;
        end_ = Offset(end_, step);
    }

  private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    T endSetting_;
};

}  // namespace pk
