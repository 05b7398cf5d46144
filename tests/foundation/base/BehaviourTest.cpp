/*
 * Exercises the helpers that behaviours inherit: guarded activation, delayed calls, tween kills
 * and localised text. The tests drive time through WorldTest, whose frames update routines and
 * tweens, so a delayed call fires only while frames are run. A first frame after AddComponent lets
 * the component activate before a test counts or delays anything.
 */
#include <gtest/gtest.h>

#include "foundation/WorldFixture.h"
#include "foundation/base/GameBehaviour.h"
#include "foundation/base/GameContextLinks.h"
#include "foundation/text/LanguageLocalLization.h"

namespace pk {
namespace {

// Makes activation visible as counts, so that a needless off-and-on shows up.
class HookCounter : public EasyBehaviour {
  public:
    int activations = 0, deactivations = 0;

  protected:
    void OnActivate() override { ++activations; }
    // Leaves the base alone: its delayed calls end with the activation all the same.
    void OnDeactivate() override { ++deactivations; }
};

using BehaviourTest = test::WorldTest;

TEST_F(BehaviourTest, SafeActiveAndSafeEnableTouchOnlyOnAChange) {
    Node& node = scene->AddRoot("panel");
    auto& counter = node.AddComponent<HookCounter>();
    Frames(1);
    ASSERT_EQ(counter.activations, 1);
    EasyBehaviour::SafeActive(&node, true);
    EasyBehaviour::SafeEnable(&counter, true);
    EXPECT_EQ(counter.activations, 1);
    EXPECT_EQ(counter.deactivations, 0);
    EasyBehaviour::SafeActive(&counter, false);
    // The call above went through the component to the same node, so this one finds it inactive
    // and the count stays at 1.
    EasyBehaviour::SafeActive(&node, false);
    EXPECT_EQ(counter.deactivations, 1);
    EXPECT_FALSE(node.ActiveSelf());
    EasyBehaviour::SafeActive(static_cast<Node*>(nullptr), true);  // nothing to touch
}

TEST_F(BehaviourTest, SafeActiveReadsTheOwnFlagNotTheParents) {
    Node& parent = scene->AddRoot("parent");
    Node& child = parent.AddChild("child");
    parent.SetActive(false);
    // The child is already hidden by its parent, but its own flag is still true. Comparing with
    // the effective state would skip the write, and the child would reappear with its parent.
    EasyBehaviour::SafeActive(&child, false);
    EXPECT_FALSE(child.ActiveSelf());
}

TEST_F(BehaviourTest, DelayInvokeIsRefusedBelowAnInactiveAncestorAtAnyHeight) {
    Node& top = scene->AddRoot("top");
    Node& middle = top.AddChild("middle");
    Node& leaf = middle.AddChild("leaf");
    auto& behaviour = leaf.AddComponent<HookCounter>();
    Frames(1);
    int calls = 0;
    top.SetActive(false);
    // A refused call gives back a handle that is not running, and it is not kept for later: top
    // comes back on the next line and calls still ends at 0.
    EXPECT_FALSE(behaviour.DelayInvoke(0, [&] { ++calls; }).IsRunning());
    top.SetActive(true);
    middle.SetActive(false);
    EXPECT_FALSE(behaviour.DelayInvokeRealtime(0, [&] { ++calls; }).IsRunning());
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(BehaviourTest, DelayInvokeWaitsOnGameTimeAndRealtimeDoesNot) {
    Node& node = scene->AddRoot("node");
    auto& behaviour = node.AddComponent<HookCounter>();
    Frames(1);
    int scaled = 0, real = 0;
    behaviour.DelayInvoke(0.5f, [&] { ++scaled; });
    behaviour.DelayInvokeRealtime(0.5f, [&] { ++real; });
    // With the scale at 0 the game-time delay stands still through a whole second, while the
    // realtime one passes its 0.5 s.
    Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
    // The scaled delay still needs its full 0.5 s, so 0.6 s is enough to end it.
    RunSeconds(0.6f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(BehaviourTest, ZeroDelayWaitsForTheNextFrame) {
    Node& node = scene->AddRoot("node");
    auto& behaviour = node.AddComponent<HookCounter>();
    Frames(1);
    int calls = 0;
    behaviour.DelayInvoke(0, [&] { ++calls; });
    // Even a delay of 0 does not run inside DelayInvoke, so the caller can finish its own work
    // first.
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(BehaviourTest, DeactivatingTheComponentLosesItsDelayedCall) {
    Node& node = scene->AddRoot("node");
    auto& behaviour = node.AddComponent<HookCounter>();
    Frames(1);
    int calls = 0;
    RoutineHandle handle = behaviour.DelayInvoke(0.25f, [&] { ++calls; });
    // Off and on again with no frame between: the call is lost all the same, so the cancel happens
    // at deactivation and not at a later check.
    node.SetActive(false);
    node.SetActive(true);
    RunSeconds(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle.IsRunning());
    // The stopped handle is returned, which lets a caller stop a routine and overwrite its stored
    // handle in one statement.
    EXPECT_FALSE(EasyBehaviour::SafeStopRoutine(behaviour.DelayInvoke(0.1f, [&] { ++calls; })).IsRunning());
    RunSeconds(0.5f);
    EXPECT_EQ(calls, 0);
}

TEST_F(BehaviourTest, SafeKillLeavesAPausedTweenAndCanComplete) {
    Node& node = scene->AddRoot("node");
    auto& behaviour = node.AddComponent<GameBehaviour>();
    TweenHandle paused = Tweens::MoveLocalX(node, 100, 1);
    paused.Pause();
    // A paused tween is active but not playing, so SafeKill passes it by and the test must kill it
    // itself.
    behaviour.SafeKill(paused);
    EXPECT_TRUE(paused.IsActive());
    paused.Kill();
    Node& other = scene->AddRoot("other");
    TweenHandle playing = Tweens::MoveLocalX(other, 100, 1);
    // With true the tween jumps to its end value: x is 100 although no frame has run.
    behaviour.SafeKill(playing, true);
    EXPECT_FALSE(playing.IsActive());
    EXPECT_FLOAT_EQ(other.LocalPosition().x, 100);
}

TEST_F(BehaviourTest, LanguageAndFormatReadTheContextTable) {
    // With no table set the key itself is the text.
    EXPECT_EQ(GameBehaviour::Language("Play"), "Play");
    LanguageLocalLization table;
    ASSERT_TRUE(table.Parse(R"({"Win":{"en":"{0} wins {1} coins {{{2}}}"}})", "en"));
    GameContextLinks::SetLanguage(&table);
    // Of the three braces on each side, the outer pair is an escape for one brace and the inner
    // {2} has no argument, so it stays as written: {{{2}}} gives {{2}}.
    EXPECT_EQ(GameBehaviour::LanFormat("Win", "Ada", 250), "Ada wins 250 coins {{2}}");
    EXPECT_EQ(GameBehaviour::LanFormat("Missing", 1), "Missing");
    // The table is a local and the context points at it, so the link must go before the test
    // returns.
    GameContextLinks::SetLanguage(nullptr);
}

// Patterns that cannot be filled come out unchanged instead of failing: an index past the
// arguments, an unclosed brace, a name in place of a number. An index may be used twice.
TEST(FormatComposite, PlacesArgumentsByIndex) {
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"{1} before {0}", "b before a"},
        {"{{0}}", "{0}"},
        {"{5} stays", "{5} stays"},
        {"open {", "open {"},
        {"{x}", "{x}"},
        {"{0}{0}", "aa"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatComposite(c.pattern, {"a", "b"}), c.expected) << c.pattern;
}

}  // namespace
}  // namespace pk
