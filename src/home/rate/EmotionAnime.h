#pragma once
// The rate prompt's face: its eyes wiggle, its brows bob and its hands shake, in two endless
// loops. They run on unscaled time, since the prompt opens over a table whose game time a dimmed
// dialog holds at 0.

#include "foundation/base/GameBehaviour.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class EmotionAnime : public GameBehaviour {
  public:
    static constexpr float kEyeTurn = 4.5f;
    static constexpr float kEyeStep = 0.1f;
    static constexpr float kBrowStep = 0.2f;
    static constexpr float kBrowHigh = 35.4f;
    static constexpr float kBrowLow = 37.4f;
    static constexpr float kShake = 0.15f;
    static constexpr float kShakeStrength = 1.5f;

    Weak<Node> eyeLeft, eyeRight, handLeft, handRight, browLeft, browRight, tearLeft, tearRight;

    // Replaces whatever loops ran.
    void PlayEmotionAnime();
    // Stops both loops where they stand.
    void StopEmotionAnime();
    bool Playing() const;

  protected:
    void OnRemove() override;

  private:
    void BuildEyeLoop();
    void BuildBrowLoop();
    void AppendBrowStep(float browY);

    SequenceHandle emotionSeq;
    SequenceHandle browSeq;
};

}  // namespace pk
