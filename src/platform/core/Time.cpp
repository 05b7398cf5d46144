/*
 * Turns each real frame delta into the game's clocks, clamping negative deltas and scales to zero.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace pk {

void Time::SetTimeScale(float scale) {
    timeScale_ = std::max(0.0f, scale);
}

void Time::SetTargetFrameRate(int fps) {
    targetFrameRate_ = fps;
}

void Time::Advance(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    unscaledDeltaTime_ = static_cast<float>(realDelta);
    // At scale 0.5 a real delta of 0.02 s moves game time by 0.01 s; a hold gives 0 and leaves the
    // scale untouched.
    deltaTime_ = held_ ? 0.0f : unscaledDeltaTime_ * timeScale_;
    realTime_ += realDelta;
    realNanoseconds_ += std::llround(realDelta * 1e9);
    gameTime_ += deltaTime_;
    ++frameCount_;
}

void Time::ResetForTests() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    gameTime_ = realTime_ = 0;
    realNanoseconds_ = 0;
    frameCount_ = 0;
    timeScale_ = 1;
    held_ = false;
    targetFrameRate_ = 60;
}

}  // namespace pk
