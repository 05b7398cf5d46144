/*
 * Pins which object wins when several could be the one instance. SceneSingleton keeps the first,
 * HoldLastCompoent and KeepLastLiveObject keep the newest, LazySceneSingleton finds a placed one
 * or makes its own, and Singleton is a plain shared object. Instances hang on the global World, so
 * the fixture clears it before and after each test. Destroy marks a node at once, and the tests
 * run a frame before they expect the instance to be gone.
 */
#include <gtest/gtest.h>

#include "foundation/LazySceneSingleton.h"
#include "foundation/ObjectHolders.h"
#include "foundation/SceneSingleton.h"
#include "foundation/Singleton.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

class Manager : public SceneSingleton<Manager> {};
// Two lazy types, so that the removal of Probe cannot disturb the lookup of Placed.
class Probe : public LazySceneSingleton<Probe> {};
class Placed : public LazySceneSingleton<Placed> {};
class Dialogs : public HoldLastCompoent<Dialogs> {};
struct Counter {
    int value = 0;
};

class SingletonTest : public ::testing::Test {
  protected:
    SingletonTest() {
        World::Instance().Clear();
        Time::ResetForTests();
        scene = &World::Instance().CreateScene("Boot");
    }
    ~SingletonTest() override { World::Instance().Clear(); }
    void Frame() { World::Instance().Frame(1.0 / 60); }
    Scene* scene;
};

TEST_F(SingletonTest, TheFirstSceneSingletonStaysAndLaterOnesGo) {
    Manager& first = scene->AddRoot("first").AddComponent<Manager>();
    Node& secondNode = scene->AddRoot("second");
    secondNode.AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);
    // The loser's whole node is marked during AddComponent, before any frame has run.
    EXPECT_TRUE(secondNode.IsDestroying());
    Frame();
    first.GetNode().Destroy();
    Frame();
    EXPECT_EQ(Manager::Instance(), nullptr) << "a destroyed instance counts as absent";
    Manager& next = scene->AddRoot("next").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &next);
}

TEST_F(SingletonTest, ALazySingletonIsFoundOrMadeAndNeverRemadeAfterARemoval) {
    Placed& placed = scene->AddRoot("placed").AddComponent<Placed>();
    EXPECT_EQ(Placed::Instance(), &placed);
    Probe* made = Probe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Name(), "(singleton) Probe");
    made->GetNode().Destroy();
    Frame();
    // After the removal Instance gives null instead of making a second one, so callers must be
    // ready for null late in a run.
    EXPECT_EQ(Probe::Instance(), nullptr);
    Probe::ResetForTests();
}

TEST_F(SingletonTest, HoldLastKeepsTheNewest) {
    Dialogs& a = scene->AddRoot("a").AddComponent<Dialogs>();
    Dialogs& b = scene->AddRoot("b").AddComponent<Dialogs>();
    EXPECT_EQ(Dialogs::Instance(), &b);
    a.GetNode().Destroy();
    Frame();
    // Destroying the older holder must not empty the slot that b has taken.
    EXPECT_EQ(Dialogs::Instance(), &b);
    EXPECT_EQ(Dialogs::Count(), 1);
    b.GetNode().Destroy();
    Frame();
    EXPECT_EQ(Dialogs::Instance(), nullptr);
    EXPECT_EQ(Dialogs::Count(), 0);
}

TEST_F(SingletonTest, KeepLastLiveObjectReplacesTheOlderObject) {
    Node& first = scene->AddRoot("first");
    first.AddComponent<KeepLastLiveObject>();
    Node& second = scene->AddRoot("second");
    second.AddComponent<KeepLastLiveObject>();
    EXPECT_TRUE(first.IsDestroying());
    Frame();
    EXPECT_EQ(KeepLastLiveObject::Count(), 1);
    // The instance here is the node, not the component.
    EXPECT_EQ(KeepLastLiveObject::Instance(), &second);
}

TEST_F(SingletonTest, APlainSingletonIsOneObject) {
    Singleton<Counter>::Instance().value = 3;
    EXPECT_EQ(Singleton<Counter>::Instance().value, 3);
}

}  // namespace
}  // namespace pk
