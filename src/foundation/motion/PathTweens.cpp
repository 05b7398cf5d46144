/*
 * Samples Bezier curves into point lists, and moves nodes along a straight line with a sideways
 * offset read from keyframed curves. UpdatePath calls a compute function once per sample and keeps
 * the results for GetPath. Both tweens build a LineFrame once, then turn each driven value into a
 * distance along the line and one across it. They hold the node weakly, so updates do nothing once
 * it is gone.
 */
#include "foundation/motion/PathTweens.h"

#include "platform/scene/Node.h"
#include "platform/tween/Tweens.h"

namespace pk {

namespace {

struct LineFrame {
    Vec3 start;
    Vec3 x{0};  // unit along the line, or zero for a line of no length
    Vec3 y{0};  // x turned a quarter counter-clockwise
    float length = 0;
};

LineFrame FrameOf(Vec3 start, Vec3 end) {
    LineFrame frame{start};
    frame.length = glm::length(end - start);
    // A near-zero length would blow up the division; with both axes left at zero the node stays at
    // start.
    if (frame.length > 0.00001f) frame.x = (end - start) / frame.length;
    frame.y = {-frame.x.y, frame.x.x, 0};
    return frame;
}

}  // namespace

void BaseBsrPathBuild::UpdatePath(const std::vector<Vec3>& points) {
    UpdatePath([this](float t, const std::vector<Vec3>& p) { return ComputePoint(t, p); }, points);
}

// With count 4, t takes the values 0, 0.25, 0.5, 0.75 and 1. A count of 0 gives the single point
// at t = 0, a negative one an empty path.
void BaseBsrPathBuild::UpdatePath(const ComputeFunction& compute, const std::vector<Vec3>& points) {
    path.clear();
    if (count < 0) return;
    float t = 0;
    for (int i = 0; i <= count; ++i) {
        path.push_back(compute(t, points));
        if (count > 0) t += 1.0f / static_cast<float>(count);
    }
}

// The caller must pass at least three points. At t = 0.5 the weights are 0.25, 0.5 and 0.25, so x
// values 0, 0 and 10 give 2.5.
Vec3 BsrPath3PointsBuild::ComputePoint(float t, const std::vector<Vec3>& p) const {
    const float u = 1 - t;
    const auto mix = [&](float a, float b, float c) { return u * u * a + 2 * u * t * b + t * t * c; };
    return {mix(p[0].x, p[1].x, p[2].x), mix(p[0].y, p[1].y, p[2].y), 0};
}

TweenHandle TweenUtils::CurveMove(Node& node, Vec3 start, Vec3 end, float duration, AnimationCurve curve) {
    const LineFrame frame = FrameOf(start, end);
    // Read before the curve is moved into the callback.
    const float span = curve.Duration();
    Weak<Node> target(&node);
    return Tweens::Value(
               0.0f, duration, duration,
               [frame, span, duration, curve = std::move(curve), target](float v) {
                   Node* n = target.Get();
                   if (!n || span <= 0 || duration <= 0) return;
                   const float tau = v * span / duration;
                   const float a = curve.Evaluate(tau);
                   // With length 100, span 2 and tau 1 the node is 50 along the line, and a curve
                   // value of 0.2 puts it 10 sideways.
                   n->SetWorldPosition(frame.start + (tau * frame.x + a * frame.y) * frame.length / span);
               })
        .SetEase(Ease::OutQuad)
        .SetOwner(node.GetLifetime());
}

TweenHandle TweenUtils::CurveMoveOnT(Node& node, Vec3 start, Vec3 end, float duration, AnimationCurve xOfT,
                                     AnimationCurve yOfT, std::function<void(float)> onStep) {
    const LineFrame frame = FrameOf(start, end);
    Weak<Node> target(&node);
    return Tweens::Value(0.0f, duration, duration,
                         [frame, duration, xOfT = std::move(xOfT), yOfT = std::move(yOfT),
                          onStep = std::move(onStep), target](float v) {
                             Node* n = target.Get();
                             if (!n || duration <= 0) return;
                             // Each curve is scaled by its own duration, so the two may differ in
                             // length. The move ends on end when xOfT finishes at 1 and yOfT at 0.
                             const float a = xOfT.Evaluate(v * xOfT.Duration() / duration);
                             const float b = yOfT.Evaluate(v * yOfT.Duration() / duration);
                             n->SetWorldPosition(frame.start + (a * frame.x + b * frame.y) * frame.length);
                             if (onStep) onStep(v);
                         })
        .SetEase(Ease::OutQuad)
        .SetOwner(node.GetLifetime());
}

}  // namespace pk
