// Tweens of nodes, graphics and canvas groups.
#include "platform/scene/Canvas.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace pk {
namespace {

// One address for each property that a tween below writes.
template <class Set>
const void* ChannelOf() {
    // Only the address matters. Each lambda has a type of its own, so each setter below gets its
    // own variable, and so does each axis of AxisOf. Two fades of graphics share one address,
    // while a graphic's fade and a canvas group's differ.
    static const char channel = 0;
    return &channel;
}

// A property of an object with a Lifetime; the functions run only while the object lives.
template <class T, class Object, class Get, class Set>
TweenHandle Make(Object& object, T to, float duration, Get get, Set set) {
    // The closures keep this bare pointer and do not own the object; the Watch call below ties the
    // tween to the object's lifetime.
    Object* o = &object;
    auto tween = std::make_shared<PropertyTween<T>>([o, get] { return get(*o); },
                                                    [o, set](const T& v) { set(*o, v); }, to, duration);
    tween->Watch(o, object.GetLifetime().Watch());
    tween->channel = ChannelOf<Set>();
    return Tweens::Register(std::move(tween));
}

// One axis of a vector property of a node.
template <int Axis, class V, V (Node::*Get)() const, void (Node::*Put)(V)>
TweenHandle AxisOf(Node& node, float to, float duration) {
    return Make<float>(
        node, to, duration, [](Node& n) { return (n.*Get)()[Axis]; },
        [](Node& n, float v) {
            // The vector is read afresh at each write and only one axis is replaced, so tweens of
            // X and Y can run on the same node without undoing each other.
            V value = (n.*Get)();
            value[Axis] = v;
            (n.*Put)(value);
        });
}

template <int Axis>
TweenHandle LocalAxis(Node& node, float to, float duration) {
    // The getter and setter are template arguments, so each property and axis makes a separate
    // setter type and with it a separate channel.
    return AxisOf<Axis, Vec3, &Node::LocalPosition, &Node::SetLocalPosition>(node, to, duration);
}
template <int Axis>
TweenHandle AnchoredAxis(Node& node, float to, float duration) {
    return AxisOf<Axis, Vec2, &Node::AnchoredPosition, &Node::SetAnchoredPosition>(node, to, duration);
}
template <int Axis>
TweenHandle ScaleAxis(Node& node, float to, float duration) {
    return AxisOf<Axis, Vec3, &Node::LocalScale, &Node::SetLocalScale>(node, to, duration);
}

// Rotation about the node's own axes, from the rotation that it has when the step starts.
class LocalAxesRotation : public Tweener {
  public:
    // Sets up its own Watch, so RotateBy has only to register it.
    LocalAxesRotation(Node& node, Vec3 degrees, float duration)
        : Tweener(duration), node_(&node), by_(degrees) {
        Watch(&node, node.GetLifetime().Watch());
    }

  protected:
    void Capture() override { start_ = node_->LocalRotation(); }
    // The angles are scaled before they become a quaternion, so whole turns survive: 360 degrees
    // is a half turn at p = 0.5, whereas interpolating to the final orientation would not move at
    // all. Starting from start_ each time also keeps rounding from building up.
    void Apply(float p) override { node_->SetLocalRotation(start_ * QuatFromEuler(by_ * p)); }
    // Moves the start on by one full step, to where Apply(1) leaves the node. With 90 degrees
    // about one axis, the next pass runs from 90 to 180.
    void OnIncrement() override { start_ = start_ * QuatFromEuler(by_); }

  private:
    Node* node_;
    Vec3 by_;
    Quat start_{1, 0, 0, 0};
};

}  // namespace

// The start comes from the same property that is written, here and in the tweens below, so both
// ends are in the same space.
TweenHandle Tweens::MoveLocal(Node& node, Vec3 to, float duration) {
    return Make<Vec3>(
        node, to, duration, [](Node& n) { return n.LocalPosition(); },
        [](Node& n, const Vec3& v) { n.SetLocalPosition(v); });
}
TweenHandle Tweens::MoveLocalX(Node& node, float to, float d) {
    return LocalAxis<0>(node, to, d);
}
TweenHandle Tweens::MoveLocalY(Node& node, float to, float d) {
    return LocalAxis<1>(node, to, d);
}
TweenHandle Tweens::MoveLocalZ(Node& node, float to, float d) {
    return LocalAxis<2>(node, to, d);
}

// The target is a point in world space, so a parent that moves during the tween does not shift
// where the node is sent.
TweenHandle Tweens::MoveWorld(Node& node, Vec3 to, float duration) {
    return Make<Vec3>(
        node, to, duration, [](Node& n) { return n.WorldPosition(); },
        [](Node& n, const Vec3& v) { n.SetWorldPosition(v); });
}

TweenHandle Tweens::MoveAnchored(Node& node, Vec2 to, float duration) {
    return Make<Vec2>(
        node, to, duration, [](Node& n) { return n.AnchoredPosition(); },
        [](Node& n, const Vec2& v) { n.SetAnchoredPosition(v); });
}
TweenHandle Tweens::MoveAnchoredX(Node& node, float to, float d) {
    return AnchoredAxis<0>(node, to, d);
}
TweenHandle Tweens::MoveAnchoredY(Node& node, float to, float d) {
    return AnchoredAxis<1>(node, to, d);
}

// Beyond360 interpolates the three angles as plain numbers, so 0 to 720 makes two turns. The other
// modes go through a quaternion, in which 720 degrees is the same orientation as 0.
TweenHandle Tweens::Rotate(Node& node, Vec3 degrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Beyond360)
        return Make<Vec3>(
            node, degrees, duration, [](Node& n) { return n.LocalEulerAngles(); },
            [](Node& n, const Vec3& v) { n.SetLocalEulerAngles(v); });
    // Shortest: interpolate the orientations. Relative: turn by the angles about the node's own axes.
    Node* n = &node;
    auto tween = std::make_shared<PropertyTween<Quat>>([n] { return n->LocalRotation(); },
                                                       [n](const Quat& q) { n->SetLocalRotation(q); },
                                                       QuatFromEuler(degrees), duration);
    tween->Watch(n, node.GetLifetime().Watch());
    return Register(std::move(tween));
}

TweenHandle Tweens::RotateBy(Node& node, Vec3 degrees, float duration) {
    // Needs its own tweener because the turn is applied to the captured rotation, not interpolated
    // towards a target value.
    return Register(std::make_shared<LocalAxesRotation>(node, degrees, duration));
}

TweenHandle Tweens::Scale(Node& node, Vec3 to, float duration) {
    return Make<Vec3>(
        node, to, duration, [](Node& n) { return n.LocalScale(); },
        [](Node& n, const Vec3& v) { n.SetLocalScale(v); });
}
// Changes one axis and leaves the others as they are at each write, unlike Scale, which writes all
// three.
TweenHandle Tweens::ScaleX(Node& node, float to, float d) {
    return ScaleAxis<0>(node, to, d);
}
TweenHandle Tweens::ScaleY(Node& node, float to, float d) {
    return ScaleAxis<1>(node, to, d);
}
TweenHandle Tweens::ScaleZ(Node& node, float to, float d) {
    return ScaleAxis<2>(node, to, d);
}

TweenHandle Tweens::Size(Node& node, Vec2 to, float duration) {
    return Make<Vec2>(
        node, to, duration, [](Node& n) { return n.Size(); }, [](Node& n, const Vec2& v) { n.SetSize(v); });
}

TweenHandle Tweens::Tint(Graphic& graphic, Color to, float duration) {
    return Make<Color>(
        graphic, to, duration, [](Graphic& g) { return g.Tint(); },
        [](Graphic& g, const Color& c) { g.SetTint(c); });
}

// Writes through SetAlpha rather than SetTint, so it has a different channel from Tint on the same
// graphic.
TweenHandle Tweens::Fade(Graphic& graphic, float alpha, float duration) {
    return Make<float>(
        graphic, alpha, duration, [](Graphic& g) { return g.Alpha(); },
        [](Graphic& g, float a) { g.SetAlpha(a); });
}

// The start is read from the field, but each step goes through SetAlpha, so whatever the setter
// does besides storing the value happens on every write.
TweenHandle Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
    return Make<float>(
        group, alpha, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

}  // namespace pk
