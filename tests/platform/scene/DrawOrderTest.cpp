/*
 * Builds small canvas trees, reads DrawOrder::Current() and compares its items with the expected
 * sequence, colour, clip and mesh density. The tests mostly change a node, canvas or camera, read
 * the order again and compare. The order and the World are reached through static accessors, so
 * the revision checks compare with a baseline read earlier in the same test, not with fixed
 * numbers. Step tables apply their changes one after another to one scene, so a later row starts
 * from what the rows above it left. The last test leaves the order aside and calls Graphic::Mesh
 * directly.
 */
#include <functional>

#include "CanvasFixture.h"
#include "platform/scene/DrawOrder.h"

namespace pk {
namespace {

class DrawOrderTest : public test::CanvasTestBase {
  protected:
    // Flattens the order into node names, canvas by canvas and then item by item within a canvas.
    // It asks for Current() on every call, so a change made just before the call shows in the
    // result.
    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        const DrawOrder& order = DrawOrder::Current();
        for (const DrawCanvas& c : order.Canvases())
            for (const DrawItem& item : order.Items(c)) names.push_back(item.node->Name());
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(DrawOrderTest, CanvasesDrawByLayerThenOrderAndGraphicsByHierarchy) {
    Canvas& guidance = MakeCanvas("Guidance", "Guidance");
    Canvas& ui = MakeCanvas("UI", "UI", 5);
    Canvas& ui2 = MakeCanvas("UI2", "UI", -5);
    AddBox(guidance.GetNode(), "g", {0, 0});
    Node& u = AddBox(ui.GetNode(), "u", {0, 0});
    AddBox(u, "u.child", {0, 0});
    AddBox(ui2.GetNode(), "u2", {0, 0});
    AddBox(canvas->GetNode(), "d", {0, 0});
    // The layer decides first: "g" on Guidance comes last although its canvas was made before the
    // two UI ones. Within the UI layer the sorting order decides, -5 before 5, so "u2" precedes
    // "u", and a parent is listed before its child.
    EXPECT_EQ(Drawn(), (Names{"d", "u2", "u", "u.child", "g"}));
    // Going from -5 to 6 lifts UI2 over the 5 of UI. "u" and "u.child" stay together, since the
    // items of two canvases do not interleave.
    ui2.SetSortingOrder(6);
    EXPECT_EQ(Drawn(), (Names{"d", "u", "u.child", "u2", "g"}));
    // Deactivating a node takes its whole subtree out of the list, so "u.child" goes too.
    u.SetActive(false);
    EXPECT_EQ(Drawn(), (Names{"d", "u2", "g"}));
}

TEST_F(DrawOrderTest, ItemsCarryFinalAlphaCameraClipAndTheCachedMatrix) {
    Node& root = canvas->GetNode();
    Node& panel = root.AddChild("panel");
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    panel.SetSizeDelta({200, 100});
    panel.AddComponent<RectMask>();
    Node& inner = panel.AddChild("inner");
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Node& box = AddBox(inner, "box", {10, 20});
    box.GetComponent<Graphic>()->SetTint(Color{1, 0, 0, 0.8f});
    const DrawOrder& order = DrawOrder::Current();
    ASSERT_EQ(order.AllItems().size(), 1u);
    const DrawItem& item = order.AllItems()[0];
    // The tint's alpha is multiplied by both groups above the box: 0.8 * 0.5 * 0.5 = 0.2. The red
    // channel passes through unchanged.
    EXPECT_FLOAT_EQ(item.color.a, 0.8f * 0.25f);
    EXPECT_EQ(item.color.r, 1);
    EXPECT_EQ(item.camera, nullptr);
    EXPECT_TRUE(item.clipped);
    // The panel is centred on (960, 540), so its 200 x 100 rectangle starts at 960 - 100 = 860 and
    // 540 - 50 = 490.
    EXPECT_EQ(item.clip, (Rect{860, 490, 200, 100}));
    // Addresses are compared here, not values: the item points at the matrix the node keeps, so
    // there is no second copy to fall out of step. Column 3 of a glm matrix is the translation,
    // and x is 960 + 10 = 970.
    EXPECT_EQ(item.world, &box.LocalToWorld());
    EXPECT_NEAR((*item.world)[3].x, 970, 1e-3f);
    EXPECT_FLOAT_EQ(item.meshContext.pixelsPerUnit, 1);
    // An item faded to zero stays in the list with its visible flag off, unlike a deactivated
    // node, so index 0 still finds it.
    inner.GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_FALSE(DrawOrder::Current().AllItems()[0].visible);
}

// A mask moved, by itself or by a node above it, or grown clips its items where it now stands,
// while the order's structure stays; a change beside it leaves the clip as it was.
TEST_F(DrawOrderTest, AMaskThatMovesClipsWhereItNowStands) {
    Node& holder = canvas->GetNode().AddChild("holder");
    Node& panel = holder.AddChild("panel");
    panel.SetSizeDelta({200, 100});
    panel.AddComponent<RectMask>();
    AddBox(panel, "inside", {0, 0});
    Node& beside = AddBox(canvas->GetNode(), "beside", {300, 0});
    // These are ASSERTs because the loop below indexes items 0 and 1, and because the first read
    // gives the order a clip that the steps can make stale.
    ASSERT_EQ(DrawOrder::Current().AllItems().size(), 2u);
    ASSERT_EQ(DrawOrder::Current().AllItems()[0].clip, (Rect{860, 490, 200, 100}));
    // Taken after the first read. If a step moved this number, the test would no longer show that
    // a clip follows a mask without a structural change.
    const std::uint64_t structure = World::Instance().StructureRevision();
    const struct {
        const char* name;
        std::function<void()> change;
        Rect clip;
    } steps[] = {
        {"the mask moved",
         [&] {
             // The left edge goes from 860 to 860 + 40 = 900.
             panel.SetAnchoredPosition({40, 0});
         },
         {900, 490, 200, 100}},
        {"a node above it moved",
         [&] {
             // The mask itself is untouched. Its parent carries it down, 490 - 30 = 460, and x
             // keeps the 900 of the step before.
             holder.SetAnchoredPosition({0, -30});
         },
         {900, 460, 200, 100}},
        {"the mask narrowed",
         [&] {
             // The size shrinks about the centre, which stays at 900 + 100 = 1000, so the left
             // edge lands on 1000 - 50 = 950.
             panel.SetSizeDelta({100, 100});
         },
         {950, 460, 100, 100}},
        {"a node beside it moved",
         [&] {
             // "beside" is not under the mask, so the expected clip repeats the one of the
             // previous step.
             beside.SetAnchoredPosition({320, 10});
         },
         {950, 460, 100, 100}},
    };
    for (const auto& step : steps) {
        step.change();
        const DrawOrder& order = DrawOrder::Current();
        ASSERT_EQ(World::Instance().StructureRevision(), structure) << step.name;
        ASSERT_EQ(order.AllItems().size(), 2u) << step.name;
        EXPECT_TRUE(order.AllItems()[0].clipped) << step.name;
        EXPECT_EQ(order.AllItems()[0].clip, step.clip) << step.name;
        EXPECT_FALSE(order.AllItems()[1].clipped) << step.name;
    }
}

// After each change, the clips that the order refreshed holds are those of the order walked anew:
// masks on a scaled canvas and on one that a camera projects, moved by what is above them.
TEST_F(DrawOrderTest, RefreshedClipsAreThoseOfTheOrderWalkedAnew) {
    Node& panel = canvas->GetNode().AddChild("panel");
    panel.SetSizeDelta({400, 300});
    Node& strip = panel.AddChild("strip");
    // The strip stretches with the panel: 400 - 20 = 380 wide and half of 300 = 150 high. Resizing
    // the panel therefore changes this mask without touching its own values.
    strip.SetAnchors({0, 0}, {1, 0.5f});
    strip.SetSizeDelta({-20, 0});
    strip.AddComponent<RectMask>();
    AddBox(strip, "inStrip", {0, 0});
    Node& table = scene->AddRoot("Table");
    table.AddComponent<CanvasScaler>();
    Canvas& tableCanvas = table.AddComponent<Canvas>();
    tableCanvas.mode = Canvas::Mode::Camera;
    tableCanvas.SetSortingLayer("Game");
    // The eye hangs under a rig so that the view can change through a parent, while the node
    // holding the Camera keeps its local values.
    Node& rig = scene->AddRoot("rig");
    Node& eye = rig.AddChild("eye");
    eye.SetLocalPosition({0, 0, -1000});
    Camera& camera = eye.AddComponent<Camera>();
    tableCanvas.camera.Reset(&camera);
    tableCanvas.planeDistance = 1000;
    Node& window = table.AddChild("window");
    window.SetSizeDelta({300, 200});
    // Turned about y, the window is seen at a slant, so its clip depends on the projection and not
    // just on an offset and a scale.
    window.SetLocalEulerAngles({0, 25, 0});
    window.AddComponent<RectMask>();
    AddBox(window, "inWindow", {0, 0});
    // Copies the values out instead of keeping references to items, because the same order is
    // rebuilt between the two readings that are compared.
    auto clips = [] {
        std::vector<std::pair<bool, Rect>> found;
        for (const DrawItem& item : DrawOrder::Current().AllItems()) {
            found.emplace_back(item.clipped, item.clip);
            // Carries the pixel density in the x of an extra entry, so one comparison loop covers
            // both clip and density. Two items thus give four entries.
            found.emplace_back(false, Rect{item.meshContext.pixelsPerUnit, 0, 0, 0});
        }
        return found;
    };
    // This read also builds the order before the first step, so that the first change has
    // something to refresh.
    ASSERT_EQ(clips().size(), 4u);
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"the panel grew",
         [&] {
             panel.SetSizeDelta({500, 260});
         }},
        {"the strip's pivot",
         [&] {
             strip.SetPivot({0, 1});
         }},
        {"the panel's anchors",
         [&] {
             // Both anchors fall on one point, so the panel keeps its size and only its place
             // changes, which moves the strip's mask.
             panel.SetAnchors({0.2f, 0.5f}, {0.2f, 0.5f});
         }},
        {"the canvas's scaler matched to width",
         [&] { canvas->GetNode().GetComponent<CanvasScaler>()->matchWidthOrHeight = 0.3f; }},
        {"the canvas's scaler design size",
         [&] {
             // A plain field is written here without a setter, so the change has to be noticed
             // when the order is next read.
             canvas->GetNode().GetComponent<CanvasScaler>()->referenceResolution = {1280, 720};
         }},
        {"the rig turned",
         [&] {
             rig.SetLocalEulerAngles({0, 10, 0});
         }},
        {"the rig moved",
         [&] {
             rig.SetLocalPosition({40, 30, 0});
         }},
        {"the eye moved",
         [&] {
             eye.SetLocalPosition({0, 20, -900});
         }},
        {"the lens", [&] { camera.fieldOfView = 45; }},
        {"the plane distance", [&] { tableCanvas.planeDistance = 700; }},
        {"the window turned",
         [&] {
             window.SetLocalEulerAngles({0, 40, 0});
         }},
        {"the window moved nearer",
         [&] {
             window.SetLocalPosition({0, 0, -200});
         }},
    };
    for (const auto& step : steps) {
        step.change();
        const auto refreshed = clips();
        // The refreshed values must be taken before this line. Rebuild walks the tree anew, and
        // reading afterwards would compare the walked order with itself.
        const_cast<DrawOrder&>(DrawOrder::Current()).Rebuild();
        const auto walked = clips();
        ASSERT_EQ(refreshed.size(), walked.size()) << step.name;
        for (std::size_t i = 0; i < walked.size(); ++i) {
            EXPECT_EQ(refreshed[i].first, walked[i].first) << step.name << ", item " << i;
            EXPECT_EQ(refreshed[i].second, walked[i].second) << step.name << ", item " << i;
        }
    }
}

TEST_F(DrawOrderTest, NestedCanvasWithOverrideSortingDrawsAsItsOwnCanvas) {
    Node& root = canvas->GetNode();
    Node& holder = root.AddChild("holder");
    Canvas& nested = holder.AddComponent<Canvas>();
    AddBox(holder, "inside", {0, 0});
    AddBox(root, "after", {0, 0});
    // Without override the nested canvas keeps its place in the hierarchy, so "inside" draws
    // before its later sibling.
    EXPECT_EQ(Drawn(), (Names{"inside", "after"}));
    nested.overrideSorting = true;
    nested.SetSortingLayer("UIAbove");
    // With override the layer decides instead of the sibling order, and "inside" moves behind
    // "after". The count of 2 below shows that the holder's canvas is now listed separately.
    EXPECT_EQ(Drawn(), (Names{"after", "inside"}));
    EXPECT_EQ(DrawOrder::Current().Canvases().size(), 2u);
}

TEST_F(DrawOrderTest, RevisionMovesOnVisibleChangesOnly) {
    Node& box = AddBox(canvas->GetNode(), "box", {0, 0});
    Graphic& graphic = *box.GetComponent<Graphic>();
    // Lets the new box settle first. Otherwise the work of its first frame could move the revision
    // and look like a change on a still screen.
    Frame();
    World& world = World::Instance();
    auto still = world.Revision();
    Frame();
    Frame();
    DrawOrder::Current();
    EXPECT_EQ(world.Revision(), still) << "a still screen must not redraw";
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"position",
         [&] {
             box.SetAnchoredPosition({1, 0});
         }},
        {"rotation",
         [&] {
             box.SetLocalEulerAngles({0, 0, 5});
         }},
        {"scale", [&] { box.SetLocalScale(2); }},
        {"size",
         [&] {
             box.SetSizeDelta({10, 10});
         }},
        {"tint", [&] { graphic.SetTint(Color::Black()); }},
        {"alpha", [&] { graphic.SetAlpha(0.5f); }},
        {"mesh", [&] { graphic.SetMeshDirty(); }},
        {"activation", [&] { box.SetActive(false); }},
        {"sorting", [&] { canvas->SetSortingOrder(3); }},
        {"sibling",
         [&] {
             AddBox(canvas->GetNode(), "other", {0, 0}).SetAsFirstSibling();
         }},
        {"screen", [&] { Screen::Set(1280, 720); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const auto before = world.Revision();
        change.apply();
        // Checked before Frame() runs, so these calls must raise the revision themselves and not
        // leave it to the frame.
        EXPECT_GT(world.Revision(), before);
        Frame();  // lays out what the change moved
        const auto after = world.Revision();
        change.apply();  // the same value again
        Frame();
        // These two are no repeats of a value: SetMeshDirty is a fresh request each time, and the
        // sibling step adds another box on each call. For the others, setting the same value again
        // must leave the revision alone.
        if (std::string(change.name) != "mesh" && std::string(change.name) != "sibling") {
            EXPECT_EQ(world.Revision(), after);
        }
    }
}

TEST_F(DrawOrderTest, FieldsChangedInPlaceAreNoticedByTheNextFrameOrDrawOrderRead) {
    Node& eye = scene->AddRoot("eye");
    Camera& camera = eye.AddComponent<Camera>();
    Node& holder = canvas->GetNode().AddChild("holder");
    Canvas& nested = holder.AddComponent<Canvas>();
    nested.SetSortingLayer("UI");
    AddBox(holder, "inside", {0, 0});
    AddBox(canvas->GetNode(), "after", {0, 0});
    auto& group = holder.AddComponent<CanvasGroup>();
    // The camera is assigned before the step that switches the mode, so the canvas has one to
    // project with from that step on. The later plane distance and field of view steps rely on
    // that mode.
    canvas->camera.Reset(&camera);
    World& world = World::Instance();
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"group alpha", [&] { group.alpha = 0.25f; }},
        {"group raycasts", [&] { group.blocksRaycasts = false; }},
        {"override sorting", [&] { nested.overrideSorting = true; }},
        {"canvas mode", [&] { canvas->mode = Canvas::Mode::Camera; }},
        {"plane distance", [&] { canvas->planeDistance = 500; }},
        {"field of view", [&] { camera.fieldOfView = 40; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Absorbs the previous change, so the revision read next can only be raised by the one
        // under test.
        Frame();
        const auto before = world.Revision();
        change.apply();
        Frame();
        EXPECT_GT(world.Revision(), before);
    }
    // The steps have added up: the override lifts "inside" over "after", which puts it at index 1
    // with the group's alpha of 0.25.
    EXPECT_EQ(Drawn(), (Names{"after", "inside"}));
    EXPECT_FLOAT_EQ(DrawOrder::Current().AllItems()[1].color.a, 0.25f);
}

class CountingBox : public Cloneable<CountingBox, Graphic> {
  public:
    int builds = 0;

  protected:
    // Writes the density it was given into x, so the test can tell from the mesh which context it
    // was built with. It only appends and relies on being handed an empty mesh.
    void BuildMesh(MeshBuilder& mesh, const MeshContext& context) override {
        ++builds;
        mesh.vertices.push_back({{context.pixelsPerUnit, 0, 0}, Color::White(), {0, 0}});
    }
};

class Lift : public MeshModifier {
  public:
    void ModifyMesh(MeshBuilder& mesh) override {
        for (auto& v : mesh.vertices) v.position.y += 7;
    }
};

TEST_F(DrawOrderTest, MeshIsRebuiltOnlyWhenDirtyOrThePixelDensityChanges) {
    Node& node = canvas->GetNode().AddChild("n");
    auto& graphic = node.AddComponent<CountingBox>();
    node.AddComponent<Lift>();
    const MeshBuilder& first = graphic.Mesh({1});
    // x = 1 comes from the density and y = 7 from Lift, so modifiers run on the mesh after
    // BuildMesh.
    EXPECT_EQ(first.vertices.at(0).position, Vec3(1, 7, 0));
    graphic.Mesh({1});
    graphic.SetTint(Color::Black());
    graphic.Mesh({1});
    // The second read is served from the kept mesh, and a tint change does not dirty it, so there
    // is still one build.
    EXPECT_EQ(graphic.builds, 1);
    graphic.Mesh({2});
    EXPECT_EQ(graphic.builds, 2);
    node.GetComponent<Lift>()->SetGraphicDirty();
    // Dirtying the modifier dirties the graphic's mesh. A size of 1 after the third build shows
    // that old vertices are cleared and not added to.
    EXPECT_EQ(graphic.Mesh({2}).vertices.size(), 1u);
    EXPECT_EQ(graphic.builds, 3);
}

}  // namespace
}  // namespace pk
