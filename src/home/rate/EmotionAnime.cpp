/*
 * Runs the face of the rate prompt as two separate endless sequences, one for the eyes and one for
 * the brows with the hands. Playing first kills both and then rebuilds them, so repeated calls do
 * not stack loops, and removal stops them as well.
 */
#include "home/rate/EmotionAnime.h"

#include "platform/tween/Tweens.h"

namespace pk {

namespace {
constexpr int kForever = -1;
constexpr int kVibrato = 10;
}  // namespace

void EmotionAnime::PlayEmotionAnime() {
    StopEmotionAnime();
    BuildEyeLoop();
    BuildBrowLoop();
}

void EmotionAnime::StopEmotionAnime() {
    emotionSeq.Kill();
    browSeq.Kill();
}

bool EmotionAnime::Playing() const {
    return emotionSeq.IsActive() || browSeq.IsActive();
}

void EmotionAnime::OnRemove() {
    StopEmotionAnime();
    GameBehaviour::OnRemove();
}

void EmotionAnime::BuildEyeLoop() {
    emotionSeq = Tweens::Sequence();
    if (!eyeLeft || !eyeRight) return;
    // The eyes turn in opposite directions, 4.5 against -4.5 degrees, then swap, so one loop takes
    // 0.2 seconds.
    for (const float turn : {kEyeTurn, -kEyeTurn}) {
        emotionSeq.Append(Tweens::Rotate(*eyeLeft, {0, 0, turn}, kEyeStep));
        emotionSeq.Join(Tweens::Rotate(*eyeRight, {0, 0, -turn}, kEyeStep));
    }
    emotionSeq.SetLoops(kForever, LoopType::Restart).SetUnscaled(true);
}

void EmotionAnime::BuildBrowLoop() {
    browSeq = Tweens::Sequence();
    if (!browLeft || !browRight) return;
    AppendBrowStep(kBrowHigh);
    AppendBrowStep(kBrowLow);
    browSeq.SetLoops(kForever, LoopType::Restart).SetUnscaled(true);
}

void EmotionAnime::AppendBrowStep(float browY) {
    browSeq.Append(Tweens::MoveAnchoredY(*browLeft, browY, kBrowStep));
    browSeq.Join(Tweens::MoveAnchoredY(*browRight, browY, kBrowStep));
    // Joined to the brow move, the shake ends after 0.15 of the step's 0.2 seconds, so the hands
    // rest briefly. Hands are optional; brows are not.
    if (handLeft) browSeq.Join(Tweens::ShakePosition(*handLeft, Vec3(kShakeStrength), kShake, kVibrato));
    if (handRight) browSeq.Join(Tweens::ShakePosition(*handRight, Vec3(-kShakeStrength), kShake, kVibrato));
}

}  // namespace pk
