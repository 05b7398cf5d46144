/*
 * Holds the node at a hundredth of its size until the delayed Open grows it to 1; the handle from
 * Open lets Hide and OnRemove stop that growth midway.
 */
#include "foundation/dialog/ExtendAnima.h"

#include "platform/tween/Tweens.h"

namespace pk {

void ExtendAnima::OnBegin() {
    GetNode().SetLocalScale(kStartScale);
    DelayInvokeRealtime(kStartDelay, [this] { Open(); });
}

void ExtendAnima::Open() {
    tween_ = Tweens::Scale(GetNode(), 1, duration).SetUnscaled();
    if (curve)
        tween_.SetEase(*curve);
    else
        tween_.SetEase(Ease::OutBack);
}

void ExtendAnima::Hide(std::function<void()> onComplete) {
    // A scale-in still running would keep writing the scale against the hide.
    SafeKill(tween_);
    Tweens::Scale(GetNode(), 0, 0).SetUnscaled().OnComplete([done = std::move(onComplete)] {
        if (done) done();
    });
}

void ExtendAnima::OnRemove() {
    SafeKill(tween_);
    tween_ = {};
}

}  // namespace pk
