/*
 * Checks the geometry and the tree rules of Node: rectangles from anchors, pivot and size, world
 * matrices through parents, reparenting, sibling order and lookup by path. Most tests read a
 * result, change the node or something above it, and read again, so a value kept from the first
 * read would show up as a failure. The step table works on one tree, and its rows build on each
 * other.
 */
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "SceneFixture.h"
#include "platform/scene/Node.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

class NodeTest : public test::SceneTest {};

// Compares within a tolerance because rotations go through sines and cosines, which leave small
// rounding errors.
void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expectedInParent;  // the child's rectangle in the parent's space
};

// Parent: 400 x 200 with its pivot at the lower-left corner, so parent space runs 0..400, 0..200.
TEST_F(NodeTest, RectLayoutFollowsAnchorsPivotAndSize) {
    // A side is the anchor span plus sizeDelta, and the pivot sits at the anchor point plus the
    // anchored position. For "top-right corner", x is 400 - 5 - 40 = 355; for "stretch with
    // inset", the width is 400 - 20 = 380, centred, so it starts at 10.
    const RectCase cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
        {"lower-left pivot", {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 20}, {100, 50}, {210, 120, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 40}, {355, 155, 40, 40}},
        {"stretch with inset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {10, 10, 380, 180}},
        {"stretch x only", {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 60}, {0, 30, 400, 60}},
    };
    Node& parent = scene->AddRoot("parent");
    // With the pivot at its corner and the root at the origin, parent space and world space
    // coincide, so world corners can be compared with the table directly.
    parent.SetPivot({0, 0});
    parent.SetSizeDelta({400, 200});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node& child = parent.AddChild(c.name);
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetAnchoredPosition(c.anchored);
        child.SetSizeDelta(c.sizeDelta);
        // Corner 0 is the lower left and corner 2 the upper right, so these two fix the whole
        // rectangle.
        const auto corners = child.WorldCorners();
        EXPECT_NEAR(corners[0].x, c.expectedInParent.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, c.expectedInParent.y, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.expectedInParent.x + c.expectedInParent.width, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.expectedInParent.y + c.expectedInParent.height, 1e-3f);
    }
}

// Rectangles are kept between changes: each change to a node or any ancestor is seen below it,
// however often the rectangles were asked for before.
TEST_F(NodeTest, StretchedRectanglesFollowEveryChangeAbove) {
    Node& root = scene->AddRoot("root");
    root.SetSizeDelta({400, 200});
    Node& other = scene->AddRoot("other");
    other.SetSizeDelta({100, 60});
    Node& middle = root.AddChild("middle");
    middle.SetAnchors({0, 0}, {1, 1});
    middle.SetSizeDelta({-20, -20});
    Node& leaf = middle.AddChild("leaf");
    // Half of the middle's width and all of its height: (400 - 20) / 2 = 190 by 200 - 20 = 180,
    // the sizes of the first step.
    leaf.SetAnchors({0, 0}, {0.5f, 1});
    leaf.SetSizeDelta({0, 0});
    const struct {
        const char* change;
        std::function<void()> apply;
        Vec2 leafSize;
    } steps[] = {
        {"as built", [] {}, {190, 180}},
        {"the root grew",
         [&] {
             root.SetSizeDelta({600, 300});
         },
         {290, 280}},
        {"the middle's inset",
         [&] {
             // These offsets push the middle out by 5 on each side, 610 x 310, so the leaf becomes
             // 305 x 310.
             middle.SetOffsets({-5, -5}, {5, 5});
         },
         {305, 310}},
        {"the leaf's anchors",
         [&] {
             // Now the full width and half the height: 610 by 310 / 2 = 155.
             leaf.SetAnchors({0, 0}, {1, 0.5f});
         },
         {610, 155}},
        {"the root's pivot (sizes stay)",
         [&] {
             root.SetPivot({0, 0});
         },
         {610, 155}},
        {"the middle under another root", [&] { middle.SetParent(&other, false); }, {110, 35}},
        {"that root grew",
         [&] {
             // The middle's offsets survived the move, so it is 210 x 110 here and the leaf is 210
             // x 55.
             other.SetSize({200, 100});
         },
         {210, 55}},
    };
    for (const auto& step : steps) {
        step.apply();
        EXPECT_EQ(leaf.Size(), step.leafSize) << step.change;
        // The second read must give the same answer when nothing has changed in between.
        EXPECT_EQ(leaf.Size(), step.leafSize) << step.change << ", asked again";
    }
}

TEST_F(NodeTest, OffsetsAndSizeRoundTripUnderStretchAnchors) {
    Node& parent = scene->AddRoot("parent");
    parent.SetSizeDelta({400, 200});
    Node& child = parent.AddChild("child");
    child.SetAnchors({0, 0}, {1, 1});
    child.SetPivot({0.25f, 0.75f});
    child.SetOffsets({10, 20}, {-30, -40});
    EXPECT_EQ(child.OffsetMin(), Vec2(10, 20));
    EXPECT_EQ(child.OffsetMax(), Vec2(-30, -40));
    // The offsets are insets from the parent's edges, whatever the pivot: 400 - 10 - 30 = 360 and
    // 200 - 20 - 40 = 140.
    EXPECT_EQ(child.Size(), Vec2(360, 140));
    // SetSize under stretched anchors stores the difference from the parent, 100 - 400 = -300 and
    // 100 - 200 = -100. That is why a 500 x 300 parent then gives 200 x 200.
    child.SetSize({100, 100});
    EXPECT_EQ(child.Size(), Vec2(100, 100));
    parent.SetSizeDelta({500, 300});  // the child stretches with its parent
    EXPECT_EQ(child.Size(), Vec2(200, 200));
}

TEST_F(NodeTest, WorldMatrixFollowsParentChangesThroughTheCache) {
    Node& parent = scene->AddRoot("parent");
    Node& child = parent.AddChild("child");
    child.SetLocalPosition({10, 0, 0});
    // Reading here fills the cached matrix, so the parent changes below have something to
    // invalidate.
    ExpectNear(child.WorldPosition(), {10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    ExpectNear(child.WorldPosition(), {0, 10, 0});
    parent.SetLocalScale(2);
    ExpectNear(child.WorldPosition(), {0, 20, 0});
    parent.SetLocalPosition({1, 2, 3});
    // Scale, rotation, then translation: (10, 0) is scaled to 20, turned onto the y axis as (0,
    // 20) and shifted by (1, 2, 3).
    ExpectNear(child.WorldPosition(), {1, 22, 3});
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({3, 4, 5})), {3, 4, 5});
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    Node& a = scene->AddRoot("a");
    a.SetLocalPosition({100, 50, 0});
    a.SetLocalEulerAngles({0, 0, 30});
    a.SetLocalScale({2, 2, 2});
    Node& b = scene->AddRoot("b");
    b.SetLocalPosition({-40, 10, 5});
    b.SetLocalEulerAngles({38, 0, 0});
    // A mirrored y tests that the negative scale survives when the local values are worked out
    // anew. The scales are equal in magnitude on each node, so no shear arises that position,
    // rotation and scale could not express.
    b.SetLocalScale({1, -1, 1});
    Node& card = a.AddChild("card");
    card.SetLocalPosition({10, 20, -3});
    card.SetLocalEulerAngles({0, 0, 15});
    const Mat4 before = card.LocalToWorld();
    card.SetParent(&b, true);
    EXPECT_EQ(card.Parent(), &b);
    const Mat4 after = card.LocalToWorld();
    // Comparing all four columns covers rotation and scale as well as position.
    for (int col = 0; col < 4; ++col) ExpectNear(Vec3(after[col]), Vec3(before[col]));
    const Vec3 local = card.LocalPosition();
    // With false the local values stay and the world pose may jump, which is the opposite of the
    // call above.
    card.SetParent(&a, false);
    EXPECT_EQ(card.SiblingIndex(), 0);
    ExpectNear(card.LocalPosition(), local);
    const Mat4 underA = card.LocalToWorld();
    // No parent makes the card a root, and it still belongs to the same scene.
    card.SetParent(nullptr, true);
    EXPECT_EQ(card.OwnerScene(), scene);
    for (int col = 0; col < 4; ++col) ExpectNear(Vec3(card.LocalToWorld()[col]), Vec3(underA[col]));
}

TEST_F(NodeTest, SiblingOrderFindAndTails) {
    Node& root = scene->AddRoot("Dialog");
    Node& panel = root.AddChild("panel");
    Node& first = panel.AddChild("first");
    Node& second = panel.AddChild("continueBtn");
    first.SetAsLastSibling();
    EXPECT_EQ(&panel.Child(0), &second);
    EXPECT_EQ(first.SiblingIndex(), 1);
    // An index below the range is clamped to the first place.
    first.SetSiblingIndex(-5);
    EXPECT_EQ(first.SiblingIndex(), 0);
    // Find starts below the node it is called on, so the path leaves out "Dialog", while Path()
    // includes it.
    EXPECT_EQ(root.Find("panel/continueBtn"), &second);
    EXPECT_EQ(root.Find("panel/missing"), nullptr);
    EXPECT_EQ(scene->FindByTail("Dialog/panel/continueBtn"), &second);
    EXPECT_EQ(scene->FindByTail("continueBtn"), &second);
    EXPECT_EQ(scene->FindByTail("Btn"), nullptr);  // whole names only
    EXPECT_EQ(second.Path(), "Dialog/panel/continueBtn");
}

TEST_F(NodeTest, MovingANodeUnderItsOwnChildIsRefused) {
    Node& root = scene->AddRoot("root");
    Node& child = root.AddChild("child");
    test::ExpectErrors(1);
    // Allowing this would make a loop, with each node being the other's ancestor. The call is
    // refused with one logged error, and both parents stay as they were.
    root.SetParent(&child);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_EQ(root.Parent(), nullptr);
}

}  // namespace
}  // namespace pk
