#pragma once
// A keyframed curve: values at times, joined by cubic Hermite segments with each key's in and out
// tangents (slopes). Before the first key and after the last it holds the end values.

#include <vector>

namespace pk {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<CurveKey> keys);
    // A straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();
    static AnimationCurve EaseInOut();

    float Evaluate(float time) const;
    // Time of the last key; 0 for an empty curve.
    float Duration() const;
    bool Empty() const { return keys_.empty(); }
    const std::vector<CurveKey>& Keys() const { return keys_; }

  private:
    std::vector<CurveKey> keys_;
};

}  // namespace pk
