/*
 * Builds endless tween sequences for three kinds of reward button. Each StartTween first calls
 * StopTween, which kills the running loop and restores the rest pose, so repeated starts do not
 * stack. Deactivation stops the loops as well. WheelableView starts itself in OnBegin; the other
 * two wait for a call to StartTween. Sequences are owned by the view's lifetime, and their handles
 * are kept so that they can be killed early.
 */
#include "foundation/motion/ButtonLoops.h"

#include "platform/core/Random.h"
#include "platform/scene/Graphic.h"
#include "platform/tween/Tweens.h"

namespace pk {

// ---- FreeCoinView

void FreeCoinView::OnCreate() {
    // Without a model no copies are made, and StartTween then has nothing to animate.
    const Node* model = coin.Get();
    if (!model) return;
    for (int i = 0; i < kCoins; ++i) {
        Node& copy = GetNode().AddChild(model->Clone());
        copy.SetActive(true);
        coinRtfs_.emplace_back(&copy);
    }
}

void FreeCoinView::OnDeactivate() {
    StopTween();
}

void FreeCoinView::PutAtRest(Node& node) const {
    const Vec2 size = GetNode().Size();
    // A random x across the whole width, measured from the centre: a width of 200 gives -100 to
    // 100. The y is the bottom edge.
    const float x = static_cast<float>(Random::Decoration().NextDouble()) * size.x - size.x / 2;
    node.SetLocalPosition({x, -size.y / 2, 0});
}

bool FreeCoinView::IsLooping() const {
    for (const SequenceHandle& tween : tweens_)
        if (tween.IsPlaying()) return true;
    return false;
}

void FreeCoinView::StopTween() {
    for (SequenceHandle& tween : tweens_) SafeKill(tween);
    tweens_.clear();
    for (const Weak<Node>& node : coinRtfs_)
        if (Node* n = node.Get()) PutAtRest(*n);
}

void FreeCoinView::StartTween() {
    StopTween();
    for (int i = 0; i < static_cast<int>(coinRtfs_.size()); ++i) {
        Node* node = coinRtfs_[static_cast<std::size_t>(i)].Get();
        if (!node) continue;
        // Drawn once per start, so a coin keeps its sideways drift and height from loop to loop,
        // while its starting x and its turn are drawn anew in the callback.
        const float a = static_cast<float>(Random::Decoration().Range(-50, 50));
        const float b = static_cast<float>(Random::Decoration().Range(0, 30));
        // From the bottom edge this carries the coin b units past the top: with height 100 and b
        // 20 it goes from -50 to 70.
        const float rise = GetNode().Size().y + b;
        Weak<Node> weak(node);
        SequenceHandle leap = Tweens::Sequence().SetUnscaled().SetOwner(GetLifetime());
        // The coin is held weakly because it may be destroyed while the sequence still exists.
        leap.AppendCallback([this, weak] {
            Node* n = weak.Get();
            if (!n) return;
            n->SetActive(true);
            PutAtRest(*n);
            n->SetLocalRotation(Quat(1, 0, 0, 0));
            const float angle = static_cast<float>(Random::Decoration().Range(-50, 50));
            Tweens::Rotate(*n, {0, 0, angle}, 1).SetUnscaled();
        });
        // Each half covers a / 2 sideways, so the drift is even while the eased y slows at the top
        // like a thrown coin. The two y moves cancel out.
        leap.Append(Tweens::MoveLocalX(*node, a / 2, 0.5f).SetRelative().SetEase(Ease::Linear));
        leap.Join(Tweens::MoveLocalY(*node, rise, 0.5f).SetRelative().SetEase(Ease::OutQuad));
        leap.Append(Tweens::MoveLocalX(*node, a / 2, 0.5f).SetRelative().SetEase(Ease::Linear));
        leap.Join(Tweens::MoveLocalY(*node, -rise, 0.5f).SetRelative().SetEase(Ease::InQuad));
        leap.AppendCallback([weak] {
            if (Node* n = weak.Get()) n->SetActive(false);
        });
        // The pause shrinks by as much as the delay grows, so delay, leap and pause add up to 3
        // seconds for each coin: 0.2 + 1 + 1.8 for the third.
        leap.AppendInterval(2 - 0.1f * static_cast<float>(i));
        leap.SetDelay(0.1f * static_cast<float>(i)).SetLoops(-1);
        tweens_.push_back(leap);
    }
}

// ---- VideoBtnView

void VideoBtnView::OnCreate() {
    originPos_ = GetNode().LocalPosition();
    known_ = true;
}

void VideoBtnView::OnDeactivate() {
    StopTween();
}

void VideoBtnView::StopTween() {
    SafeKill(tween_);
    tween_ = {};
    // Before the rest position has been recorded, originPos_ is still zero and restoring it would
    // throw the button to its parent's origin.
    if (!known_) return;
    GetNode().SetLocalPosition(originPos_);
    GetNode().SetLocalScale(1);
}

void VideoBtnView::StartTween() {
    // Covers a start that comes before OnCreate. The position is recorded once and not on each
    // start, since a restart in mid-hop would otherwise take a raised position for the rest one.
    if (!known_) OnCreate();
    StopTween();
    Node& node = GetNode();
    const Vec3 origin = originPos_;
    tween_ = Tweens::Sequence().SetUnscaled().SetOwner(GetLifetime());
    tween_.AppendCallback([&node, origin] { node.SetLocalPosition(origin); });
    // Three slow squashes of 1.4 seconds each, then a crouch, a hop of 30 units and a landing
    // squash: 4.2 + 1.3 = 5.5 seconds a round.
    for (int i = 0; i < 3; ++i) {
        tween_.Append(Tweens::ScaleY(node, 0.95f, 0.7f)).Join(Tweens::ScaleX(node, 1.1f, 0.7f));
        tween_.Append(Tweens::ScaleY(node, 1, 0.7f)).Join(Tweens::ScaleX(node, 1, 0.7f));
    }
    tween_.Append(Tweens::ScaleY(node, 0.8f, 0.3f)).Join(Tweens::ScaleX(node, 1.1f, 0.3f));
    tween_.Append(Tweens::MoveLocal(node, origin + Vec3(0, 30, 0), 0.3f).SetEase(Ease::OutQuad))
        .Join(Tweens::Scale(node, 1, 0.3f));
    tween_.Append(Tweens::MoveLocal(node, origin, 0.3f).SetEase(Ease::InQuad));
    tween_.Append(Tweens::ScaleY(node, 0.8f, 0.2f)).Join(Tweens::ScaleX(node, 1.1f, 0.2f));
    tween_.Append(Tweens::ScaleY(node, 1, 0.2f)).Join(Tweens::ScaleX(node, 1, 0.2f));
    tween_.SetLoops(-1);
}

// ---- WheelableView

void WheelableView::OnCreate() {
    originPos_ = GetNode().LocalPosition();
    // The rest rotation is upright by definition and is not read from the node.
    originRot_ = Quat(1, 0, 0, 0);
    known_ = true;
}

void WheelableView::OnBegin() {
    StartTween();
}

void WheelableView::OnDeactivate() {
    StopTween();
}

// Upright as well: a button stopped in its turn would otherwise rest aslant until its next loop.
void WheelableView::StopTween() {
    SafeKill(tween_);
    tween_ = {};
    if (!known_) return;
    GetNode().SetLocalPosition(originPos_);
    GetNode().SetLocalRotation(originRot_);
    GetNode().SetLocalScale(1);
}

void WheelableView::StartTween() {
    if (!known_) OnCreate();
    StopTween();
    Node& node = GetNode();
    Graphic* glow = bg.Get();
    Node* glowNode = glow ? &glow->GetNode() : nullptr;
    const Vec3 origin = originPos_;
    const Quat rotation = originRot_;
    tween_ = Tweens::Sequence().SetOwner(GetLifetime());
    tween_.AppendCallback([&node, glowNode, origin, rotation, self = Weak<Node>(&node)] {
        if (!self) return;
        node.SetLocalPosition(origin);
        node.SetLocalRotation(rotation);
        // The glow is given the button's own local coordinates, here and in the hop, so the two
        // line up when they share a parent space.
        if (glowNode) glowNode->SetLocalPosition(origin);
    });
    // Without a glow, pauses of equal length stand in for the fades, 3 * (0.7 + 0.7) = 4.2 seconds
    // here, so the hop comes at the same moment either way.
    if (glow)
        for (int i = 0; i < 3; ++i)
            tween_.Append(Tweens::Fade(*glow, 0.8f, 0.7f)).Append(Tweens::Fade(*glow, 0, 0.7f));
    else
        tween_.AppendInterval(4.2f);
    if (glow)
        tween_.Append(Tweens::Fade(*glow, 1, 0.3f));
    else
        tween_.AppendInterval(0.3f);
    const Vec3 up = origin + Vec3(0, 30, 0);
    // The turn reaches 180 degrees at the top and 360 on landing, one whole turn, so the button
    // ends upright. InQuart followed by OutQuart makes it spin fastest at the peak.
    tween_.Append(Tweens::MoveLocal(node, up, 0.3f).SetEase(Ease::OutQuad))
        .Join(Tweens::Rotate(node, {0, 0, 180}, 0.3f, RotateMode::Beyond360).SetEase(Ease::InQuart));
    if (glowNode) tween_.Join(Tweens::MoveLocal(*glowNode, up, 0.3f).SetEase(Ease::OutQuad));
    tween_.Append(Tweens::MoveLocal(node, origin, 0.3f).SetEase(Ease::InQuad))
        .Join(Tweens::Rotate(node, {0, 0, 360}, 0.3f, RotateMode::Beyond360).SetEase(Ease::OutQuart));
    if (glowNode) tween_.Join(Tweens::MoveLocal(*glowNode, origin, 0.3f).SetEase(Ease::InQuad));
    for (int i = 0; i < 2; ++i) {
        if (glow)
            tween_.Append(Tweens::Fade(*glow, 1, 0.2f)).Join(Tweens::Fade(*glow, 0, 0.2f));
        else
            tween_.AppendInterval(0.2f);
    }
    tween_.SetLoops(-1);
}

}  // namespace pk
