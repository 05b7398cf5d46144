#pragma once
// Runs the routine and tween steps of a frame on a fixed time step, as World::Frame does.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/async/Routines.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace pk::test {

// A power of two, so that sums of frames are exact.
inline constexpr float kFrame = 1.0f / 64;

inline void Step(float delta = kFrame) {
    Time::Advance(delta);
    Routines::Update();
    Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

inline void RunFor(float seconds, float delta = kFrame) {
    const long frames = std::lround(seconds / delta);
    for (long i = 0; i < frames; ++i) Step(delta);
}

// A tween of a plain float that reads its start from the variable, as node tweens do.
inline TweenHandle TweenFloat(float& value, float to, float duration) {
    return Tweens::Register(std::make_shared<PropertyTween<float>>(
        [&value] { return value; }, [&value](const float& v) { value = v; }, to, duration));
}

class FrameTest : public testing::Test {
  protected:
    void SetUp() override {
        Time::ResetForTests();
        Tweens::Clear();
        Routines::StopAll();
    }
    void TearDown() override {
        Tweens::Clear();
        Routines::StopAll();
        Time::ResetForTests();
    }
};

}  // namespace pk::test
