/*
 * Maps cycle time to eased progress and hands it to the subclass's Apply.
 */
#include "platform/tween/Tweener.h"

namespace pk {

void Tweener::OnFirstStart() {
    Capture();
}

void Tweener::Render(float time) {
    if (!TargetAlive()) return;
    // Zero duration counts as finished, so progress is 1 and nothing divides by zero.
    const float p = duration_ > 0 ? time / duration_ : 1.0f;
    float eased;
    if (curve && !curve->Empty())
        eased = curve->Evaluate(p * curve->Duration());
    else
        eased = Evaluate(ease, p);
    Apply(eased);
}

bool Tweener::TargetAlive() const {
    if (!watching_) return true;
    auto alive = targetAlive_.lock();
    return alive && *alive;
}

}  // namespace pk
