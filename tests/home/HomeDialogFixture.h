/*
 * Gives dialog tests a canvas with a GameDialogManager and an Open helper that builds a dialog and
 * answers the opened instance. Templates and the main store are global, so they are reset on both
 * sides of each test.
 */
#pragma once
// A dialog host on a clean world, a profile in memory, and the home dialogs' templates.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/WorldFixture.h"
#include "foundation/dialog/AskYesNoDialog.h"
#include "foundation/dialog/GameDialogManager.h"
#include "home/dialogs/HomeDialogs.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/scene/Canvas.h"
#include "platform/storage/KeyValueStore.h"

namespace pk::test {

class HomeDialogTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        // Templates are registered anew before the manager exists, so a dialog built by Open finds
        // them.
        NodeTemplates::Clear();
        AskYesNoDialog::RegisterTemplates();
        HomeDialogs::RegisterTemplates();
        Node& canvas = scene->AddRoot("Canvas");
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<Canvas>();
        GameDialogManager::Create(canvas);
        Frames(1);
    }
    void TearDown() override {
        // The world is cleared first, so open dialogs are gone before their templates and store
        // are replaced.
        World::Instance().Clear();
        NodeTemplates::Clear();
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        WorldTest::TearDown();
    }
    template <class T>
    T* Open(std::function<void(T&)> configure = {}) {
        // The configure function goes to Build, and the two frames let the dialog open before it
        // is looked up. Callers check the result for null.
        BaseDialog::Build<T>(std::move(configure), true);
        Frames(2);
        return BaseDialog::Opened<T>();
    }
};

}  // namespace pk::test
