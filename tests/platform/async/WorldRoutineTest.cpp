// Routines and tweens driven by the world's frame, owned by a component.
#include <gtest/gtest.h>

#include "platform/FrameStep.h"
#include "platform/async/Routines.h"
#include "platform/async/Wait.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"

namespace pk {
namespace {

struct Probe {
    explicit Probe(int* destroyed) : destroyed_(destroyed) {}
    ~Probe() { ++*destroyed_; }
    int* destroyed_;
};

// Never finishes by itself, so its probe can die only when the routine is ended from outside. The
// node is held weakly: once it is gone, the pulses are still counted and only the scaling is
// skipped.
Task Pulse(Weak<Node> node, int* destroyed, int* pulses) {
    Probe probe(destroyed);
    for (;;) {
        co_await Wait::Seconds(0.25f);
        ++*pulses;
        if (Node* n = node.Get()) n->SetLocalScale(n->LocalScale() * 1.1f);
    }
}

class Pulser : public Component {
  public:
    Pulser(int* destroyed, int* pulses) : destroyed_(destroyed), pulses_(pulses) {}
    TweenHandle drift;

  protected:
    void OnBegin() override {
        Routines::Start(*this, Pulse(&GetNode(), destroyed_, pulses_));
        // The tween moves the node, which outlives the component, so it is tied to the component's
        // lifetime here to end with it.
        drift = Tweens::MoveLocalX(GetNode(), 100, 10).SetOwner(GetLifetime());
    }

  private:
    int* destroyed_;
    int* pulses_;
};

class WorldRoutineTest : public test::FrameTest {
  protected:
    void SetUp() override {
        test::FrameTest::SetUp();
        World& world = World::Instance();
        world.Clear();
        routinesId = world.onRoutines.Add([] { Routines::Update(); });
        tweensId = world.onTweens.Add([] { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
        scene = &world.CreateScene("Table");
    }
    // The world is shared by all tests in the process. Handlers left behind would join those of
    // the next SetUp, and every frame would then update routines and tweens twice.
    void TearDown() override {
        World& world = World::Instance();
        world.onRoutines.Remove(routinesId);
        world.onTweens.Remove(tweensId);
        world.Clear();
        test::FrameTest::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) World::Instance().Frame(test::kFrame);
    }
    Scene* scene = nullptr;
    Signal<>::Id routinesId = 0, tweensId = 0;
};

TEST_F(WorldRoutineTest, DestroyedOwnerEndsItsRoutinesAndTweensButNotItsNode) {
    int destroyed = 0, pulses = 0;
    Node& card = scene->AddRoot("card");
    auto& pulser = card.AddComponent<Pulser>(&destroyed, &pulses);
    Frames(33);  // just over half a second after OnBegin
    EXPECT_EQ(pulses, 2);
    EXPECT_GT(card.LocalPosition().x, 0);
    // The handle is copied while the component still exists, because pulser must not be used after
    // the next frame. The routine outlasts its owner by one frame: its probe is still alive after
    // the first frame and gone after the second.
    TweenHandle drift = pulser.drift;
    pulser.Destroy();
    Frames(1);  // the component goes at the end of this frame
    EXPECT_EQ(destroyed, 0);
    Frames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(drift.IsActive());
    EXPECT_EQ(Routines::Count(), 0);
    const float x = card.LocalPosition().x;
    Frames(32);
    EXPECT_FLOAT_EQ(card.LocalPosition().x, x);
    EXPECT_EQ(pulses, 2);
}

}  // namespace
}  // namespace pk
