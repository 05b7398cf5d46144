/*
 * Keys are put in time order once, at construction, and Evaluate relies on that order to find its
 * segment by binary search.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>

namespace pk {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Stable, so keys at the same time keep their given order: with values 0 then 1 at time 0.5,
    // the curve jumps to 1 there.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() {
    return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

AnimationCurve AnimationCurve::EaseInOut() {
    return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave a time after the first key and before the last, so both neighbours
    // exist.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to the segment.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::Duration() const {
    return keys_.empty() ? 0 : keys_.back().time;
}

}  // namespace pk
