#include "home/HomeGuidance.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk {

void HomeGuidance::OnBegin() {
    Weak<HomeGuidance> self(this);
    if (Button* b = bgBtn.Get())
        b->onClick.Add([self] {
            if (HomeGuidance* g = self.Get()) g->HideGuide();
        });
    SafeActive(layer.Get(), false);
}

void HomeGuidance::OnRemove() {
    SafeKill(handSeq_);
    GameBehaviour::OnRemove();
}

bool HomeGuidance::IsShowing() const {
    const Node* root = layer.Get();
    return root && root->ActiveSelf();
}

void HomeGuidance::ShowGuidePos(const Node& target) {
    Node* root = layer.Get();
    if (!root) return;
    SafeActive(root, true);
    const Vec3 at = root->InverseTransformPoint(target.WorldPosition());
    const Vec2 point{at.x, at.y};
    if (Node* light = spotlight.Get()) light->SetLocalPosition({point.x, point.y, 0});
    const float top = point.y + target.SizeDelta().y * 0.5f * target.LocalScale().y;
    if (Node* box = guideTxtRtf.Get()) {
        box->SetSizeDelta({kTextWidth, box->SizeDelta().y});
        box->SetLocalPosition({point.x + kTextOffset.x, top + kTextOffset.y, 0});
    }
    if (Label* text = guideTxt.Get()) text->SetText(Language("rewatch_guide"));
    if (Node* finger = hand.Get()) {
        // The hand lies beside the button's right end, centred on its height, and nudges towards
        // it: the menu's buttons stand one above another with little room between them, so a hand
        // above or below one, or off its middle, covers the next.
        const float right = point.x + target.SizeDelta().x * 0.5f * target.LocalScale().x;
        const Vec3 rest{right + kHandGap - kFingerTip, point.y, 0};
        finger->SetLocalEulerAngles({0, 0, 90});
        finger->SetLocalPosition(rest);
        SafeKill(handSeq_);
        handSeq_ = Tweens::Sequence();
        handSeq_
            .Append(Tweens::MoveLocal(*finger, rest - Vec3{kHandNudge, 0, 0}, 0.45f).SetEase(Ease::InOutSine))
            .Append(Tweens::MoveLocal(*finger, rest, 0.45f).SetEase(Ease::InOutSine))
            .SetLoops(-1);
        handSeq_.SetOwner(GetNode().GetLifetime()).SetUnscaled();
    }
}

void HomeGuidance::HideGuide() {
    if (!IsShowing()) return;
    SafeKill(handSeq_);
    SafeActive(layer.Get(), false);
    SafeInvoke(onHide);
}

}  // namespace pk
