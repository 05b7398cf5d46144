#pragma once
// Making and advancing tweens. Every factory makes a tween that starts at once (after its delay)
// unless it is put into a sequence in the same frame. A tween made during a frame first moves in
// the next one.
//
// The world calls Update once a frame, after routines have resumed:
//   Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
// Tweens advance in the order in which they were made, so that tweens ending in the same frame
// complete in that order.
//
// Node, graphic and group tweens end silently once their object is destroyed; any tween can be
// given an owner (SetOwner) with the same effect.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class Node;
class Graphic;
class CanvasGroup;

enum class RotateMode {
    Shortest,   // to the target orientation the shortest way
    Beyond360,  // each Euler angle runs from its value at the start to the target, full turns kept
};

enum class PathType { CatmullRom, Linear };

class Tweens {
  public:
    static void Update(float scaledDelta, float unscaledDelta);

    // Stops the top-level tweens made for `target` (a node, graphic or group, or SetTarget's
    // value); with `complete` they jump to their end first. Returns how many.
    static int KillTarget(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Ends every tween silently, with no callback (end of a run, tests).
    static void Clear();
    // Top-level tweens not yet ended.
    static int ActiveCount();
    // Whether a tween will move at the next frame: one that is not paused, on unscaled time or
    // on scaled time while the time scale is above 0. A tween in its delay counts as moving.
    static bool AnyMoving();

    static SequenceHandle Sequence();

    // ---- values, reported to `update` at every step
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> update);
    static TweenHandle Value(int from, int to, float duration, std::function<void(int)> update);
    static TweenHandle Value(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> update);
    static TweenHandle Value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> update);
    static TweenHandle Value(Color from, Color to, float duration, std::function<void(Color)> update);

    // ---- node position
    static TweenHandle MoveLocal(Node& node, Vec3 to, float duration);
    static TweenHandle MoveLocalX(Node& node, float to, float duration);
    static TweenHandle MoveLocalY(Node& node, float to, float duration);
    static TweenHandle MoveLocalZ(Node& node, float to, float duration);
    static TweenHandle MoveWorld(Node& node, Vec3 to, float duration);
    static TweenHandle MoveAnchored(Node& node, Vec2 to, float duration);
    static TweenHandle MoveAnchoredX(Node& node, float to, float duration);
    static TweenHandle MoveAnchoredY(Node& node, float to, float duration);
    // Through `points` (local positions), starting from where the node stands at the start.
    static TweenHandle Path(Node& node, std::vector<Vec3> points, float duration,
                            PathType type = PathType::CatmullRom, int resolution = 10);

    // ---- rotation, scale, size
    // To local Euler angles in degrees. Relative: by the angles, about the node's own axes when
    // Shortest, added to the angles read at the start when Beyond360.
    static TweenHandle Rotate(Node& node, Vec3 degrees, float duration,
                              RotateMode mode = RotateMode::Shortest);
    // By Euler angles about the node's own axes, from its rotation when the step starts.
    static TweenHandle RotateBy(Node& node, Vec3 degrees, float duration);
    static TweenHandle Scale(Node& node, Vec3 to, float duration);
    static TweenHandle Scale(Node& node, float to, float duration) { return Scale(node, Vec3(to), duration); }
    static TweenHandle ScaleX(Node& node, float to, float duration);
    static TweenHandle ScaleY(Node& node, float to, float duration);
    static TweenHandle ScaleZ(Node& node, float to, float duration);
    static TweenHandle Size(Node& node, Vec2 to, float duration);

    // ---- colour
    static TweenHandle Tint(Graphic& graphic, Color to, float duration);
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    static TweenHandle Fade(CanvasGroup& group, float alpha, float duration);

    // ---- punch and shake: around the value at the start, and back to it at the end. Linear by
    // default. `vibrato` counts oscillations over the duration; `elasticity` (0 to 1) is how far
    // a punch swings back past its start.
    static TweenHandle PunchPosition(Node& node, Vec3 strength, float duration, int vibrato = 10,
                                     float elasticity = 1);
    static TweenHandle PunchRotation(Node& node, Vec3 degrees, float duration, int vibrato = 10,
                                     float elasticity = 1);
    static TweenHandle PunchScale(Node& node, Vec3 strength, float duration, int vibrato = 10,
                                  float elasticity = 1);
    static TweenHandle ShakePosition(Node& node, Vec3 strength, float duration, int vibrato = 10);
    static TweenHandle ShakeRotation(Node& node, Vec3 degrees, float duration, int vibrato = 10);
    static TweenHandle ShakeScale(Node& node, Vec3 strength, float duration, int vibrato = 10);

    // Adds a tween made by hand to the frame's list; the factories use it.
    static TweenHandle Register(std::shared_ptr<Tween> tween);
};

}  // namespace pk
