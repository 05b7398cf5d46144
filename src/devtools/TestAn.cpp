/*
 * Builds one tween sequence for the unlock: the key press in OnFrame calls PlayUnlock, which first
 * resets the tints and the target, then puts shake, fades and the target's appearance on a single
 * timeline. Each widget pointer is tested before use, so a layout may leave some unset.
 */
#include "devtools/TestAn.h"

#include "platform/scene/Canvas.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

constexpr float kShakeSeconds = 0.8f;
constexpr float kLockFadeSeconds = 1;
constexpr float kLevelFadeSeconds = 0.5f;
constexpr float kTargetAt = 1.5f;
constexpr float kTargetFadeSeconds = 0.5f;

}  // namespace

void TestAn::OnFrame() {
    if (EventSystem::Instance().KeyPressedThisFrame(kKey)) PlayUnlock();
}

SequenceHandle TestAn::PlayUnlock() {
    if (levelTxt) levelTxt->SetTint(Color::White());
    if (lockImage) lockImage->SetTint(Color::White());
    if (bgMask) bgMask->SetTint(deColor);
    if (MultipleMask) MultipleMask->SetTint(deColor);
    if (targetObj) targetObj->SetActive(true);
    if (targetCanvasGroup) targetCanvasGroup->SetAlpha(0);

    SequenceHandle sequence = Tweens::Sequence();
    if (lockRect) {
        sequence.Append(Tweens::ShakePosition(*lockRect, Vec3(2), kShakeSeconds, 10));
        sequence.Join(Tweens::ShakeRotation(*lockRect, {0, 0, 25}, kShakeSeconds, 30));
    } else {
        // Without a lock to shake, a pause of the same length keeps the fades starting at 0.8 s.
        sequence.AppendInterval(kShakeSeconds);
    }
    // The fades start together once the shake is over.
    bool first = true;
    // The first graphic present is appended and later ones join it, so a missing one does not
    // delay the rest.
    const auto fade = [&](Graphic* graphic, float seconds) {
        if (!graphic) return;
        TweenHandle tween = Tweens::Fade(*graphic, 0, seconds);
        first ? sequence.Append(tween) : sequence.Join(tween);
        first = false;
    };
    fade(lockImage.Get(), kLockFadeSeconds);
    fade(bgMask.Get(), kLockFadeSeconds);
    fade(MultipleMask.Get(), kLockFadeSeconds);
    fade(levelTxt.Get(), kLevelFadeSeconds);
    // Placed at an absolute time: the target starts to appear at 1.5 s, while the masks still fade
    // until 1.8 s.
    if (targetCanvasGroup)
        sequence.Insert(kTargetAt, Tweens::Fade(*targetCanvasGroup, 1, kTargetFadeSeconds));
    return sequence;
}

}  // namespace pk
