#pragma once
// Bent lines for fly-ins: Bezier paths sampled into points for a path move, and tweens that move
// a node from a start to an end while keyframed curves bend the line sideways.

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class Node;

class BaseBsrPathBuild {
  public:
    using ComputeFunction = std::function<Vec3(float t, const std::vector<Vec3>& points)>;

    explicit BaseBsrPathBuild(int segments) : count(segments) {}
    virtual ~BaseBsrPathBuild() = default;

    int count;  // segments; a built path has count + 1 points

    virtual void UpdatePath(const std::vector<Vec3>& points);
    void UpdatePath(const ComputeFunction& compute, const std::vector<Vec3>& points);
    virtual Vec3 ComputePoint(float /*t*/, const std::vector<Vec3>& /*points*/) const { return Vec3(0); }
    virtual int GetControlPointsCount() const { return 0; }
    const std::vector<Vec3>& GetPath() const { return path; }

  protected:
    std::vector<Vec3> path;
};

// A quadratic Bezier curve through three control points, flat in z.
class BsrPath3PointsBuild : public BaseBsrPathBuild {
  public:
    explicit BsrPath3PointsBuild(int segments) : BaseBsrPathBuild(segments) {}
    Vec3 ComputePoint(float t, const std::vector<Vec3>& points) const override;
    int GetControlPointsCount() const override { return 3; }
};

class TweenUtils {
  public:
    // Along the line from start to end in step with the curve's time, its value the sideways
    // offset in units of the distance over the curve's length. World positions.
    static TweenHandle CurveMove(Node& node, Vec3 start, Vec3 end, float duration, AnimationCurve curve);
    // xOfT the share of the line covered, yOfT the sideways offset as a share of its length; onStep
    // gets the driven value (0 to duration) at every update.
    static TweenHandle CurveMoveOnT(Node& node, Vec3 start, Vec3 end, float duration, AnimationCurve xOfT,
                                    AnimationCurve yOfT, std::function<void(float)> onStep = {});
};

}  // namespace pk
