/*
 * Builds small canvas trees and asks which node a touch would hit, so that the order and filtering
 * rules of the raycast are pinned down. Boxes are added under the fixture's canvas or under extra
 * ones, HitAt() gives the topmost hit or null, and RaycastAll() and Reachable() are asked of the
 * shared EventSystem directly. Tests change state halfway and ask again, so a result kept from
 * before a change would show up as a failure. Setters are used as they are, while some plain
 * fields need World::Touch() before the next query.
 */
#include "CanvasFixture.h"

namespace pk {
namespace {

class RaycastTest : public test::CanvasTestBase {};

TEST_F(RaycastTest, LaterSiblingIsOnTopUntilReordered) {
    Node& root = canvas->GetNode();
    Node& below = AddBox(root, "below", {0, 0});
    Node& above = AddBox(root, "above", {30, 0});
    // The point 20 lies inside both boxes, -40 only inside the one centred on 0, and 200 in
    // neither, which gives null.
    EXPECT_EQ(HitAt({20, 0}), &above);
    EXPECT_EQ(HitAt({-40, 0}), &below);
    EXPECT_EQ(HitAt({200, 0}), nullptr);
    above.SetAsFirstSibling();
    EXPECT_EQ(HitAt({20, 0}), &below);
    auto all = EventSystem::Instance().RaycastAll(At({20, 0}));
    ASSERT_EQ(all.size(), 2u);
    // Hits come front to back, so the box moved behind is still listed, but second.
    EXPECT_EQ(&all[1].graphic->GetNode(), &above);
}

TEST_F(RaycastTest, SortingLayerAndOrderDecideBetweenCanvasesAndMayChangeAtRunTime) {
    Canvas& game = MakeCanvas("Game", "Game");
    Canvas& ui = MakeCanvas("UI", "UI");
    Node& card = AddBox(game.GetNode(), "card", {0, 0});
    Node& panel = AddBox(ui.GetNode(), "panel", {0, 0});
    Node& base = AddBox(canvas->GetNode(), "base", {0, 0});  // Default, made last
    EXPECT_EQ(HitAt({0, 0}), &panel);
    // The layers rank Default, Game, UI, Guidance from back to front here, and rank beats creation
    // order.
    game.SetSortingLayer("Guidance");
    EXPECT_EQ(HitAt({0, 0}), &card);
    game.SetSortingLayer("UI");
    // Both canvases now share the UI layer, so the order within the layer decides, and -1 puts the
    // card behind the panel.
    game.SetSortingOrder(-1);
    EXPECT_EQ(HitAt({0, 0}), &panel);
    ui.GetNode().SetActive(false);
    game.GetNode().SetActive(false);
    EXPECT_EQ(HitAt({0, 0}), &base);
}

TEST_F(RaycastTest, NestedCanvasSortsWithItsParentUnlessItOverridesSorting) {
    Node& root = canvas->GetNode();
    Node& holder = root.AddChild("holder");
    Canvas& nested = holder.AddComponent<Canvas>();
    Node& inner = AddBox(holder, "inner", {0, 0});
    Node& cover = AddBox(root, "cover", {0, 0});
    // Without an override the nested canvas keeps its holder's place among the siblings, so the
    // later sibling covers it.
    EXPECT_EQ(HitAt({0, 0}), &cover);
    nested.overrideSorting = true;
    nested.SetSortingLayer("UI");
    EXPECT_EQ(HitAt({0, 0}), &inner);
    EXPECT_EQ(&nested.SortingRoot(), &nested);
    // Overriding makes the canvas its own sorting root, but the root canvas stays the outer one.
    EXPECT_EQ(nested.RootCanvas(), canvas);
}

TEST_F(RaycastTest, GroupsLetTouchThroughOnlyWhenTheyDoNotBlockRaycasts) {
    Node& root = canvas->GetNode();
    Node& below = AddBox(root, "below", {0, 0});
    Node& panel = root.AddChild("panel");
    Node& above = AddBox(panel, "above", {0, 0});
    auto& group = panel.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    EXPECT_EQ(HitAt({0, 0}), &above);  // invisible still takes touch
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({0, 0}), &below);
    auto& inner = above.AddComponent<CanvasGroup>();
    // The group on the box itself now stops the panel's setting from reaching it, so the box
    // blocks again although the panel still lets touch through.
    inner.ignoreParentGroups = true;
    World::Instance().Touch();
    EXPECT_EQ(HitAt({0, 0}), &above);
    above.GetComponent<Graphic>()->raycastTarget = false;
    World::Instance().Touch();
    EXPECT_EQ(HitAt({0, 0}), &below);
}

TEST_F(RaycastTest, MaskClipsTouchOfItsSubtreeAndNestedMasksIntersect) {
    Node& root = canvas->GetNode();
    Node& view = root.AddChild("view");
    view.SetSizeDelta({200, 200});
    view.AddComponent<RectMask>();
    Node& content = AddBox(view, "content", {0, 0}, {1000, 100});
    // The view spans -100 to 100, so 90 hits and 110 misses, although the content itself reaches
    // to 500.
    EXPECT_EQ(HitAt({90, 0}), &content);
    EXPECT_EQ(HitAt({110, 0}), nullptr);
    Node& inner = view.AddChild("inner");
    inner.SetAnchoredPosition({100, 0});
    inner.SetSizeDelta({200, 200});
    inner.AddComponent<RectMask>();
    // The inner mask spans 0 to 200 and the view ends at 100, so this box takes touch only from 0
    // to 100, though it is centred on 0 and 1000 wide.
    Node& deep = AddBox(inner, "deep", {-100, 0}, {1000, 50});
    EXPECT_EQ(HitAt({50, 0}), &deep);
    EXPECT_EQ(HitAt({-50, 0}), &content);  // outside the inner mask
}

TEST_F(RaycastTest, BackFacesAreSkippedOnlyWhenCulled) {
    Node& root = canvas->GetNode();
    Node& below = AddBox(root, "below", {0, 0});
    Node& back = AddBox(root, "back", {0, 0});
    // Half a turn about the vertical axis shows the back without moving the box off the tested
    // point.
    back.SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(HitAt({0, 0}), &back);
    back.GetComponent<Graphic>()->cullBackFace = true;
    World::Instance().Touch();
    EXPECT_EQ(HitAt({0, 0}), &below);
    back.SetLocalEulerAngles({0, 0, 0});
    EXPECT_EQ(HitAt({0, 0}), &back);
    back.SetLocalScale({-1, 1, 1});  // a mirror shows the back
    EXPECT_EQ(HitAt({0, 0}), &below);
}

class Holes : public Cloneable<Holes>, public RaycastFilter {
  public:
    Rect pass;
    // True means the overlay takes the touch, so points inside the rectangle fall through to what
    // lies behind. The rectangle is in screen pixels, not canvas units.
    bool IsRaycastLocationValid(Vec2 screen, const Camera*) const override { return !pass.Contains(screen); }
};

TEST_F(RaycastTest, FilterLetsTouchThroughItsHoles) {
    Node& root = canvas->GetNode();
    Node& button = AddBox(root, "button", {0, 0});
    Node& overlay = AddBox(root, "overlay", {0, 0}, {1920, 1080});
    // Canvas point (0, 0) is the screen centre (960, 540), so the hole covers x from 910 to 1010
    // and y from 490 to 590. The point 300 to the right lies outside it.
    overlay.AddComponent<Holes>().pass = {960 - 50, 540 - 50, 100, 100};
    EXPECT_EQ(HitAt({0, 0}), &button);
    EXPECT_EQ(HitAt({300, 0}), &overlay);
}

TEST_F(RaycastTest, ReachableFailsWhenCoveredOffScreenBlockedOrNotInteractable) {
    Node& root = canvas->GetNode();
    Node& button = AddBox(root, "button", {0, 0});
    Node& label = button.AddChild("label");
    label.SetSizeDelta({50, 20});
    label.AddComponent<test::Box>();
    auto& system = EventSystem::Instance();
    EXPECT_TRUE(system.Reachable(button));  // its child takes the press
    // The window is 1920 wide, so its right edge is 960 from the centre and a box at 2000 is off
    // screen.
    Node& far = AddBox(root, "far", {2000, 0});
    EXPECT_FALSE(system.Reachable(far));
    system.PushBlock();
    EXPECT_FALSE(system.Reachable(button));
    // The block belongs to the shared event system, so it has to be popped before the later checks
    // can tell their own causes apart.
    system.PopBlock();
    button.AddComponent<CanvasGroup>().SetInteractable(false);
    EXPECT_FALSE(system.Reachable(button));
    button.GetComponent<CanvasGroup>()->SetInteractable(true);
    Node& cover = AddBox(root, "cover", {0, 0}, {300, 300});
    EXPECT_FALSE(system.Reachable(button));
    cover.SetActive(false);
    EXPECT_TRUE(system.Reachable(button));
}

}  // namespace
}  // namespace pk
