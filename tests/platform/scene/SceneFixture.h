#pragma once
// A clean world with one scene for each test, a 1920 x 1080 window and frame time reset.

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/World.h"

namespace pk::test {

class SceneTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Instance().Clear();
        EventSystem::Instance().Reset();
        Time::ResetForTests();
        Screen::Set(1920, 1080, 1);
        scene = &World::Instance().CreateScene("Test");
    }
    void TearDown() override {
        World::Instance().Clear();
        EventSystem::Instance().Reset();
    }
    void Frame(double seconds = 1.0 / 60) { World::Instance().Frame(seconds); }

    Scene* scene = nullptr;
};

}  // namespace pk::test
