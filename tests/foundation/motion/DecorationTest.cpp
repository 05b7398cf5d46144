/*
 * Checks decorative motion and mesh colouring: looping button tweens that must start once and stop
 * cleanly, and a gradient that rebuilds a mesh into coloured bands. The loop tests run a view in a
 * test world, interrupt it at a chosen moment and read what it leaves behind. The gradient tests
 * need no world and pass a small quad straight to ModifyMesh.
 */
#include <gtest/gtest.h>

#include "foundation/WorldFixture.h"
#include "foundation/motion/ButtonLoops.h"
#include "foundation/motion/Effects.h"
#include "platform/render/Mesh.h"

namespace pk {
namespace {

using DecorationTest = test::WorldTest;

TEST_F(DecorationTest, StartingTwiceLeavesOneLoop) {
    Node& node = scene->AddRoot("videoBtn");
    node.SetLocalPosition({10, 20, 0});
    VideoBtnView& view = node.AddComponent<VideoBtnView>();
    Frames(1);
    // Tweens are counted across the whole process, so only the difference from this baseline
    // belongs to the view.
    const int before = Tweens::ActiveCount();
    view.StartTween();
    const int one = Tweens::ActiveCount() - before;
    view.StartTween();
    EXPECT_EQ(Tweens::ActiveCount() - before, one);
    EXPECT_TRUE(view.IsLooping());
}

TEST_F(DecorationTest, AVideoButtonDeactivatedMidHopComesBackAtRest) {
    Node& node = scene->AddRoot("videoBtn");
    node.SetLocalPosition({10, 20, 0});
    VideoBtnView& view = node.AddComponent<VideoBtnView>();
    Frames(1);
    view.StartTween();
    RunSeconds(4.65f);  // in the hop
    // Guards the rest of the test: if the button were at rest at 4.65 s, the checks after
    // deactivation would pass without proving anything.
    ASSERT_GT(node.LocalPosition().y, 20.5f);
    node.SetActive(false);
    EXPECT_EQ(node.LocalPosition(), Vec3(10, 20, 0));
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    EXPECT_FALSE(view.IsLooping());
}

TEST_F(DecorationTest, StoppingTheCoinsKeepsThemShownOrHidden) {
    Node& button = scene->AddRoot("freeCoinBtn");
    button.SetSizeDelta({200, 100});
    Node& model = scene->AddRoot("coinModel");
    button.SetActive(false);  // so that the coin is set before the view's creation hook
    FreeCoinView& view = button.AddComponent<FreeCoinView>();
    view.coin.Reset(&model);
    button.SetActive(true);
    Frames(1);
    ASSERT_EQ(view.Coins().size(), 5u);
    view.StartTween();
    RunSeconds(0.7f);  // the first coin is up, the last has not left
    Node& up = *view.Coins()[0].Get();
    up.SetActive(false);  // as if caught between leaps
    view.StopTween();
    for (const auto& coin : view.Coins()) {
        // Stopping puts the coins back on the button's lower edge, half its height of 100 below
        // the centre, and within half its width of 200 to either side. It leaves the active flags
        // alone, so coin 0 stays hidden and coin 4 shown.
        EXPECT_FLOAT_EQ(coin->LocalPosition().y, -50);
        EXPECT_LE(std::abs(coin->LocalPosition().x), 100);
    }
    EXPECT_FALSE(up.ActiveSelf());
    EXPECT_TRUE(view.Coins()[4]->ActiveSelf());
    EXPECT_FALSE(view.IsLooping());
}

// A white rectangle 20 wide and 10 high, listed from the lower left corner by way of the upper
// left. Its white corners make any colour set by a gradient easy to tell.
MeshBuilder Quad() {
    MeshBuilder mesh;
    mesh.AddQuad({{0, 0, 0}, Color::White(), {0, 0}}, {{0, 10, 0}, Color::White(), {0, 1}},
                 {{20, 10, 0}, Color::White(), {1, 1}}, {{20, 0, 0}, Color::White(), {1, 0}});
    return mesh;
}

TEST(CustomGradient, BandsRunBetweenTheStops) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    CustomGradient gradient;
    gradient.dir = GradientDir::Vertical;
    gradient.gradients = {{red, 0}, {green, 0.5f}, {blue, 1}};
    MeshBuilder mesh = Quad();
    gradient.ModifyMesh(mesh);
    // Three stops make two bands of four vertices and six indices each. Vertical means that the
    // dividing lines stand upright: the colour changes along x, and the stop at 0.5 falls at x =
    // 10.
    ASSERT_EQ(mesh.vertices.size(), 8u);
    ASSERT_EQ(mesh.indices.size(), 12u);
    EXPECT_EQ(mesh.vertices[0].color, red);
    EXPECT_EQ(mesh.vertices[2].position, Vec3(10, 0, 0));  // the middle of the lower edge
    EXPECT_EQ(mesh.vertices[2].color, green);
    EXPECT_EQ(mesh.vertices[7].position, Vec3(20, 10, 0));
    EXPECT_EQ(mesh.vertices[7].color, blue);

    gradient.dir = GradientDir::Horizontal;
    gradient.gradients = {{red, 0}, {blue, 1}};
    MeshBuilder two = Quad();
    gradient.ModifyMesh(two);
    ASSERT_EQ(two.vertices.size(), 4u);
    EXPECT_EQ(two.vertices[1].position, Vec3(20, 0, 0));  // both bottom corners first
    EXPECT_EQ(two.vertices[1].color, red);
    EXPECT_EQ(two.vertices[2].color, blue);
}

TEST(CustomGradient, TooFewStopsOrVertices) {
    CustomGradient gradient;
    gradient.gradients = {{Color::Black(), 0}};
    MeshBuilder mesh = Quad();
    gradient.ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 4u);
    // One stop is no gradient, so the mesh keeps its white corners instead of turning black.
    EXPECT_EQ(mesh.vertices[0].color, Color::White());
    gradient.gradients.push_back({Color::White(), 1});
    MeshBuilder small;
    small.AddVertex({});
    small.AddVertex({});
    gradient.ModifyMesh(small);
    // With enough stops but only two vertices there is no face to colour, and the mesh comes back
    // emptied rather than untouched.
    EXPECT_TRUE(small.vertices.empty());
    EXPECT_TRUE(small.indices.empty());
}

}  // namespace
}  // namespace pk
