/*
 * Checks the tweens that move, turn, scale, size, tint and fade scene objects, alone and inside
 * sequences. The fixture gives each test an emptied World holding one scene and one node, `card`;
 * a test starts its tweens, lets time pass with RunFor or Step, and compares what the node then
 * shows. The World and the list of active tweens are shared by the whole process, so the fixture
 * clears the World on both sides of a test. Destroying a node takes effect only once the World has
 * run a frame, which the tests ask for with a time of 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/FrameStep.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/World.h"

namespace pk {
namespace {

using test::kFrame;
using test::RunFor;
using test::Step;

// A graphic with an empty mesh: the tests use only its tint and alpha, so nothing has to be drawn.
class Swatch : public Graphic {
  protected:
    void BuildMesh(MeshBuilder&, const MeshContext&) override {}
};

class NodeTweenTest : public test::FrameTest {
  protected:
    // The World is emptied before the scene is made, so nodes left by an earlier test cannot take
    // part in this one.
    void SetUp() override {
        test::FrameTest::SetUp();
        World::Instance().Clear();
        scene = &World::Instance().CreateScene("Tweens");
        card = &scene->AddRoot("card");
    }
    void TearDown() override {
        test::FrameTest::TearDown();
        World::Instance().Clear();
    }
    // Both are borrowed from the World: they are set afresh for each test and must not be used
    // after Clear.
    Scene* scene = nullptr;
    Node* card = nullptr;
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Euler angles compared as rotations, so that 360 and 0 agree.
void ExpectSameRotation(Quat actual, Vec3 degrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The tolerance
    // on the dot product lets the angle differ by about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(glm::normalize(actual), QuatFromEuler(degrees))), 1.0f, 1e-4f);
}

// One row of the property table: `make` starts a tween on the node it is given and `read` fetches
// the property afterwards. Everything is read as a Vec3, flat properties with z at 0, so that one
// test body serves all rows. `name` ends up in the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct PropertyCase {
    const char* name;
    std::function<TweenHandle(Node&)> make;
    std::function<Vec3(const Node&)> read;
    Vec3 expected;
};

// NodeTweenTest already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class NodePropertyTest : public NodeTweenTest, public testing::WithParamInterface<PropertyCase> {};

TEST_P(NodePropertyTest, ReachesItsTarget) {
    // Three different values, none of them 0, so that a tween of one axis which disturbed another
    // would show: "local_x" must end at {5, 20, 30}.
    card->SetLocalPosition({10, 20, 30});
    card->SetSizeDelta({100, 100});
    auto tween = GetParam().make(*card);
    // Exactly the length of each tween in the table, so the target must be reached, and the tween
    // be over, in the very frame its time is up.
    RunFor(0.5f);
    ExpectNear(GetParam().read(*card), GetParam().expected);
    EXPECT_FALSE(tween.IsActive());
}

Vec3 Local(const Node& n) {
    return n.LocalPosition();
}
Vec3 Scale(const Node& n) {
    return n.LocalScale();
}
Vec3 Anchored(const Node& n) {
    return Vec3(n.AnchoredPosition(), 0);
}
Vec3 Size(const Node& n) {
    return Vec3(n.Size(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, NodePropertyTest,
    testing::Values(
        PropertyCase{"local",
                     [](Node& n) {
                         return Tweens::MoveLocal(n, {1, 2, 3}, 0.5f);
                     },
                     Local,
                     {1, 2, 3}},
        PropertyCase{"local_x", [](Node& n) { return Tweens::MoveLocalX(n, 5, 0.5f); }, Local, {5, 20, 30}},
        PropertyCase{"local_y", [](Node& n) { return Tweens::MoveLocalY(n, 5, 0.5f); }, Local, {10, 5, 30}},
        PropertyCase{"local_z", [](Node& n) { return Tweens::MoveLocalZ(n, 5, 0.5f); }, Local, {10, 20, 5}},
        PropertyCase{"world",
                     [](Node& n) {
                         return Tweens::MoveWorld(n, {-4, 4, 0}, 0.5f);
                     },
                     [](const Node& n) { return n.WorldPosition(); },
                     {-4, 4, 0}},
        PropertyCase{"anchored",
                     [](Node& n) {
                         return Tweens::MoveAnchored(n, {7, 8}, 0.5f);
                     },
                     Anchored,
                     {7, 8, 0}},
        PropertyCase{
            "anchored_y", [](Node& n) { return Tweens::MoveAnchoredY(n, 8, 0.5f); }, Anchored, {10, 8, 0}},
        PropertyCase{"relative",
                     [](Node& n) {
                         // The vector is added to the start instead of replacing it: {10, 20, 30}
                         // + {1, 1, 1}.
                         return Tweens::MoveLocal(n, {1, 1, 1}, 0.5f).SetRelative();
                     },
                     Local,
                     {11, 21, 31}},
        PropertyCase{
            "scale", [](Node& n) { return Tweens::Scale(n, 0.25f, 0.5f); }, Scale, {0.25f, 0.25f, 0.25f}},
        PropertyCase{"scale_x", [](Node& n) { return Tweens::ScaleX(n, 0, 0.5f); }, Scale, {0, 1, 1}},
        PropertyCase{"size",
                     [](Node& n) {
                         return Tweens::Size(n, {200, 280}, 0.5f);
                     },
                     Size,
                     {200, 280, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(NodeTweenTest, AppendedMovesStartFromWhereTheNodeIsWhenTheyStart) {
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::MoveLocalX(*card, 100, 0.25f)).Append(Tweens::MoveLocalY(*card, 50, 0.25f));
    card->SetLocalPosition({0, -50, 0});  // after the steps were made
    // The first step takes x from 0 to 100 and leaves y at -50; the second then takes y from -50
    // to 50 and leaves x at 100.
    RunFor(0.25f);
    ExpectNear(card->LocalPosition(), {100, -50, 0});
    RunFor(0.25f);
    ExpectNear(card->LocalPosition(), {100, 50, 0});
}

TEST_F(NodeTweenTest, RotateToAnglesTakesTheShortestWay) {
    card->SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees through 0, so halfway shows 0; the long way back
    // would show 180.
    Tweens::Rotate(*card, {0, 0, 10}, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    ExpectSameRotation(card->LocalRotation(), {0, 0, 0});
    RunFor(0.5f);
    ExpectSameRotation(card->LocalRotation(), {0, 0, 10});
}

TEST_F(NodeTweenTest, RotateBeyond360KeepsFullTurns) {
    // 360 is the same orientation as the start, so a shortest-way turn would stand still. The
    // readings at 180 and 270 show that the full turn is really made.
    Tweens::Rotate(*card, {0, 0, 360}, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
    RunFor(0.5f);
    ExpectSameRotation(card->LocalRotation(), {0, 0, 180});
    RunFor(0.25f);
    ExpectSameRotation(card->LocalRotation(), {0, 0, 270});
    RunFor(0.25f);
    ExpectSameRotation(card->LocalRotation(), {0, 0, 0});
}

TEST_F(NodeTweenTest, RotateByTurnsAboutLocalAxesFromTheStepStart) {
    card->SetLocalEulerAngles({38, 0, 180});
    auto seq = Tweens::Sequence();
    seq.AppendInterval(0.25f).Append(Tweens::RotateBy(*card, {0, 0, 180}, 0.5f).SetEase(Ease::Linear));
    card->SetLocalEulerAngles({38, 0, 270});  // changed before the step starts: it turns from here
    // After 0.25 s of waiting the turn is half done: 270 + 90 is 360, the same as 0. Measured from
    // the 180 held when the step was made, it would read 270. The tilt of 38 stays, as the turn is
    // about the node's own z axis.
    RunFor(0.5f);
    ExpectSameRotation(card->LocalRotation(), {38, 0, 0});
    RunFor(0.25f);
    ExpectSameRotation(card->LocalRotation(), {38, 0, 90});
}

TEST_F(NodeTweenTest, PathsEndOnTheirLastPointAndPassTheirWaypoints) {
    Node& other = scene->AddRoot("other");
    // The node's own position counts as the start of the path and is not in the list: here the
    // legs are 0,0 to 100,0 and on to 100,100.
    Tweens::Path(*card, {{100, 0, 0}, {100, 100, 0}}, 1, PathType::Linear).SetEase(Ease::Linear);
    Tweens::Path(other, {{50, 50, 0}, {100, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
    RunFor(0.5f);
    ExpectNear(card->LocalPosition(), {100, 0, 0});  // half of a 200-unit path
    EXPECT_NEAR(other.LocalPosition().x, 50, 1);     // a symmetric arch is at its top halfway
    EXPECT_NEAR(other.LocalPosition().y, 50, 1);
    RunFor(0.5f);
    ExpectNear(card->LocalPosition(), {100, 100, 0}, 1e-4f);
    ExpectNear(other.LocalPosition(), {100, 0, 0}, 1e-4f);
}

TEST_F(NodeTweenTest, PunchesAndShakesSwingAndReturnToTheirStart) {
    card->SetLocalPosition({5, 5, 0});
    // The punch must come back to the scale it found, 2, and not to 1.
    card->SetLocalScale(2);
    Node& pointer = scene->AddRoot("pointer");
    Node& heapCoin = scene->AddRoot("coin");
    Node& shaken = scene->AddRoot("shaken");
    Tweens::PunchPosition(*card, {0, 20, 0}, 1, 3, 1);
    Tweens::PunchScale(*card, {1, 1, 1}, 1, 2, 1);
    Tweens::PunchRotation(pointer, {0, 0, 30}, 1, 10, 0);
    Tweens::PunchPosition(heapCoin, {0, 20, 0}, 0.5f, 1, 0);
    Tweens::ShakePosition(shaken, {10, 10, 0}, 1, 10);
    Node& trembling = scene->AddRoot("trembling");
    trembling.SetLocalEulerAngles({38, 0, 0});
    Tweens::ShakeRotation(trembling, {0, 0, 15}, 1, 10);
    Tweens::ShakeScale(trembling, {0.2f, 0.2f, 0}, 1, 10);
    float lowestCoin = 0, highestCoin = 0, shakeReach = 0;
    bool cardMoved = false;
    // A second is 64 steps, so after 63 the one-second tweens are still under way and the Step
    // after the checks ends them. The extremes are gathered frame by frame because a swing can
    // peak at any of them.
    for (int i = 0; i < 63; ++i) {
        Step();
        lowestCoin = std::min(lowestCoin, heapCoin.LocalPosition().y);
        highestCoin = std::max(highestCoin, heapCoin.LocalPosition().y);
        shakeReach = std::max(shakeReach, glm::length(shaken.LocalPosition()));
        cardMoved = cardMoved || card->LocalPosition().y != 5;
    }
    EXPECT_TRUE(cardMoved);
    EXPECT_GT(highestCoin, 5);
    EXPECT_GE(lowestCoin, 0);  // no elasticity: never swings back below its start
    EXPECT_GT(shakeReach, 1);
    Step();
    // The tolerance is tight because a swing has to end on the start value itself; a remainder
    // would add up over repeated punches.
    ExpectNear(card->LocalPosition(), {5, 5, 0}, 1e-6f);
    ExpectNear(card->LocalScale(), {2, 2, 2}, 1e-6f);
    ExpectSameRotation(pointer.LocalRotation(), {0, 0, 0});
    ExpectNear(heapCoin.LocalPosition(), {0, 0, 0}, 1e-6f);
    ExpectNear(shaken.LocalPosition(), {0, 0, 0}, 1e-6f);
    ExpectSameRotation(trembling.LocalRotation(), {38, 0, 0});
    ExpectNear(trembling.LocalScale(), {1, 1, 1}, 1e-6f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(NodeTweenTest, TintAndFadesReachTheirTargets) {
    auto& image = card->AddComponent<Swatch>();
    auto& group = card->AddComponent<CanvasGroup>();
    Tweens::Tint(image, {0.75f, 0.75f, 0.75f, 1}, 0.25f);
    Tweens::Fade(group, 0, 0.25f);
    RunFor(0.25f);
    // Compared exactly: the last frame must write the target colour, not a value close to it.
    EXPECT_EQ(image.Tint(), (Color{0.75f, 0.75f, 0.75f, 1}));
    EXPECT_FLOAT_EQ(group.alpha, 0);
    Tweens::Fade(image, 0, 0.25f);
    // One frame beyond the end. The fade may change only alpha, so the red left by the tint stays
    // at 0.75.
    RunFor(0.25f + kFrame);
    EXPECT_FLOAT_EQ(image.Alpha(), 0);
    EXPECT_FLOAT_EQ(image.Tint().r, 0.75f);
}

TEST_F(NodeTweenTest, DestroyedTargetEndsItsTweensSilentlyInsideSequencesToo) {
    Node& doomed = card->AddChild("doomed");
    // Counts completions and kills alike, so 0 at the end means that neither callback ran.
    int calls = 0;
    auto alone =
        Tweens::MoveLocal(doomed, {100, 0, 0}, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    float other = 0;
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Scale(doomed, 3, 1)).Join(Tweens::Value(0.0f, 1.0f, 1, [&](float v) { other = v; }));
    RunFor(0.25f);
    doomed.Destroy();
    World::Instance().Frame(0);  // destruction takes effect at the end of a frame
    // With the 0.25 s before, this passes the one-second end of both the lone tween and the
    // sequence, so the count of active tweens can drop to 0.
    RunFor(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(alone.IsActive());
    EXPECT_FLOAT_EQ(other, 1);  // the sequence itself plays on
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A breathing loop of many steps on one node shows what the same steps on plain values show, frame
// by frame, while writing the node no more than the steps under way need; a short step joined to a
// longer one of the same property still has the last word, and a step that reports its updates
// still reports them once it is done.
TEST_F(NodeTweenTest, ALoopOfStepsOnOneNodeWritesOnlyWhatTheStepsUnderWayShow) {
    // These start where the new card stands, scale 1 and z 0. The two sequences must get the same
    // steps in the same order and lengths, or the comparison frame by frame means nothing.
    float x = 1, y = 1, held = 0;
    int updates = 0;
    auto onNode = Tweens::Sequence();
    auto onValues = Tweens::Sequence();
    for (int i = 0; i < 3; ++i) {
        onNode.Append(Tweens::ScaleY(*card, 0.9f, 0.25f)).Join(Tweens::ScaleX(*card, 1.1f, 0.25f));
        onNode.Append(Tweens::ScaleY(*card, 1, 0.25f)).Join(Tweens::ScaleX(*card, 1, 0.25f));
        onValues.Append(test::TweenFloat(y, 0.9f, 0.25f)).Join(test::TweenFloat(x, 1.1f, 0.25f));
        onValues.Append(test::TweenFloat(y, 1, 0.25f)).Join(test::TweenFloat(x, 1, 0.25f));
    }
    // Three breaths of 0.5 s come before this, so it starts at 1.5 s and the loop lasts 2 s, or
    // 128 frames. Both steps write the y scale; the joined one is over at 1.75 s while the longer
    // one still runs.
    onNode.Append(Tweens::ScaleY(*card, 1.5f, 0.5f)).Join(Tweens::ScaleY(*card, 0.5f, 0.25f));
    onValues.Append(test::TweenFloat(y, 1.5f, 0.5f)).Join(test::TweenFloat(y, 0.5f, 0.25f));
    onNode.Join(Tweens::MoveLocalZ(*card, 5, 0.125f).OnUpdate([&] { ++updates; }));
    onValues.Join(test::TweenFloat(held, 5, 0.125f));
    onNode.SetLoops(-1);
    onValues.SetLoops(-1);
    World& world = World::Instance();
    int busyFrames = 0;  // frames that stamp the node more than the steps under way need
    for (int frame = 0; frame < 3 * 128; ++frame) {
        const std::uint64_t before = world.Revision();
        Step();
        if (world.Revision() - before > 4) ++busyFrames;
        SCOPED_TRACE(frame);
        ASSERT_FLOAT_EQ(card->LocalScale().y, y);
        ASSERT_FLOAT_EQ(card->LocalScale().x, x);
        ASSERT_FLOAT_EQ(card->LocalPosition().z, held);
        // Frame f ends at (f + 1) / 64 s. From 112 on the short step is past its end at 1.75 s;
        // 127 is left out because the loop ends and starts again there.
        if (frame % 128 >= 112 && frame % 128 < 127) {
            ASSERT_FLOAT_EQ(y, 0.5f);  // the short step's end, over the long one
        }
    }
    EXPECT_LE(busyFrames, 3);    // the restart of each loop rewinds every step
    // The move lasts 8 frames but its group lasts 32. If reports stopped with the move, three
    // loops would give about 24 updates, not 90.
    EXPECT_GE(updates, 3 * 30);  // reported in every frame of the last step, done or not
}

// The node of a loop whose finished steps are passed over goes away mid-loop: its steps end
// silently and the rest of the loop plays on.
TEST_F(NodeTweenTest, ALoopPlaysOnWhenTheNodeOfItsPassedOverStepsIsDestroyed) {
    Node& doomed = card->AddChild("doomed");
    float value = 0;
    auto loop = Tweens::Sequence();
    // Four steps of 0.25 s, to 0.5 and back to 1 twice, make a loop of one second.
    for (int i = 0; i < 4; ++i) loop.Append(Tweens::ScaleY(doomed, i % 2 ? 1.f : 0.5f, 0.25f));
    // Runs evenly from 0 to 1 over the whole loop, so `value` tells how far into the loop the
    // sequence is.
    loop.Insert(0, test::TweenFloat(value, 1, 1).SetEase(Ease::Linear));
    loop.SetLoops(-1);
    // This is 0.875 s into the second pass: three of the node's steps are finished and the fourth
    // is under way when the node goes.
    RunFor(1.875f);
    doomed.Destroy();
    World::Instance().Frame(0);  // destruction takes effect at the end of a frame
    RunFor(0.25f);
    // In all 2.125 s have passed, so the third pass stands at 0.125; half a second later it stands
    // at 0.625. The loop keeps its full length without the lost steps.
    EXPECT_NEAR(value, 0.125f, 1e-3f);
    RunFor(0.5f);
    EXPECT_NEAR(value, 0.625f, 1e-3f);
    EXPECT_TRUE(loop.IsActive());
}

// A group's fade that is done and played again after a step still under way writes nothing: the
// world's revision, which tells the draw order to look again, stays where it is.
TEST_F(NodeTweenTest, AFinishedFadeOfAGroupLeavesTheWorldAsItIs) {
    auto& group = card->AddComponent<CanvasGroup>();
    float slow = 0;
    auto seq = Tweens::Sequence();
    seq.Append(test::TweenFloat(slow, 1, 1)).Insert(0, Tweens::Fade(group, 0.5f, 0.25f));
    // One frame past the fade's end, so that its last write comes before the revision is read.
    RunFor(0.25f + kFrame);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    World& world = World::Instance();
    const std::uint64_t before = world.Revision();
    // Still short of the second that `slow` takes, so the sequence goes on playing the finished
    // fade. `slow` is a plain float and its changes do not touch the revision.
    RunFor(0.5f);
    EXPECT_EQ(world.Revision(), before);
    EXPECT_GT(slow, 0.5f);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(NodeTweenTest, KillTargetStopsTheTweensOfOneGraphic) {
    auto& image = card->AddComponent<Swatch>();
    image.SetTint(Color::White());
    Tweens::Tint(image, Color::Black(), 1);
    auto move = Tweens::MoveLocal(*card, {1, 0, 0}, 1);
    RunFor(0.25f);
    // The count is 1 because the target is the graphic alone: `move` belongs to the node that
    // carries it and goes on.
    EXPECT_EQ(Tweens::KillTarget(&image), 1);
    auto second = Tweens::Tint(image, Color::White(), 0.25f);
    // Long enough for the new tint to finish, while `move` is at 0.75 of its second. Had the first
    // tint lived on, it would still be pulling the colour towards black.
    RunFor(0.5f);
    EXPECT_EQ(image.Tint(), Color::White());
    EXPECT_TRUE(move.IsPlaying());
}

}  // namespace
}  // namespace pk
