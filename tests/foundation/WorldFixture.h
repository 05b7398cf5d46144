/*
 * Lets a test step the engine by hand. SetUp resets the shared singletons and hooks the runners to
 * the world's signals, TearDown undoes this, and Frames moves everything on by fixed steps.
 */
#pragma once
// A clean world with one scene, the routine and tween runners attached as the engine attaches
// them, and the time scale back at 1.

#include <gtest/gtest.h>

#include "platform/FrameStep.h"
#include "platform/async/Routines.h"
#include "platform/core/MainThread.h"
#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace pk::test {

class WorldTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        World& world = World::Instance();
        world.Clear();
        EventSystem::Instance().Reset();
        Screen::Set(1920, 1080, 1);
        MainThread::Clear();
        MainThread::BindToCurrentThread();
        routinesId_ = world.onRoutines.Add([] { Routines::Update(); });
        tweensId_ = world.onTweens.Add([] { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
        scene = &world.CreateScene("Test");
    }
    void TearDown() override {
        World& world = World::Instance();
        // The world outlives the test, so handlers left here would add up and update routines and
        // tweens twice a frame in the next one.
        world.onRoutines.Remove(routinesId_);
        world.onTweens.Remove(tweensId_);
        world.Clear();
        EventSystem::Instance().Reset();
        MainThread::Clear();
        Time::SetTimeScale(1);
        FrameTest::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Work posted from other threads runs before the frame that may depend on it.
            MainThread::Drain();
            World::Instance().Frame(kFrame);
        }
    }
    // Rounds to the nearest frame, since a quotient just under a whole number would lose a frame
    // if cut off.
    void RunSeconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    Scene* scene = nullptr;

  private:
    Signal<>::Id routinesId_ = 0, tweensId_ = 0;
};

}  // namespace pk::test
