#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "platform/render/CanvasKit.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/render/TestArt.h"
#include "platform/scene/DrawOrder.h"
#include "platform/scene/SceneFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/window/Engine.h"

namespace pk {
namespace {

constexpr int kWidth = 320, kHeight = 180;

// The presenter's frames, whose draw list rebuilds only the nodes that changed and whose
// comparison keeps the batches it kept, against the same scene built and drawn whole each time.
class ChangedNodesFrameTest : public test::SceneTest {
  protected:
    void SetUp() override {
        test::SceneTest::SetUp();
        Screen::Set(kWidth, kHeight, 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        kept = Renderer::CreateHidden(kWidth, kHeight, Renderer::Backend::Software);
        whole = Renderer::CreateHidden(kWidth, kHeight, Renderer::Backend::Software);
        ASSERT_TRUE(kept && whole);
        kept->SetRetained(true);
        presenter = std::make_unique<Presenter>(*kept);
        presenter->Layout(kWidth, kHeight);
        card = Sprite::FromSvgText(test::CardSvg(), "changed-nodes-card");
        BuildScene();
    }
    void TearDown() override {
        presenter.reset();
        kept.reset();
        whole.reset();
        test::SceneTest::TearDown();
    }

    void BuildScene() {
        Node& overlay = test::AddCanvas(*scene, Canvas::Mode::Overlay);
        Node& back = overlay.AddChild("back");
        back.SetAnchors({0, 0}, {1, 1});
        back.SetSizeDelta({0, 0});
        back.AddComponent<Image>().SetTint(Color{0.1f, 0.3f, 0.2f, 1});
        panel = &overlay.AddChild("panel");
        panel->SetSizeDelta({150, 100});
        panel->SetAnchoredPosition({-60, 0});
        panelImage = &panel->AddComponent<Image>();
        panelImage->SetTint(Color{0.1f, 0.1f, 0.4f, 0.9f});
        cardNode = &panel->AddChild("card");
        cardNode->SetSizeDelta({40, 56});
        cardNode->SetAnchoredPosition({-30, 0});
        cardImage = &cardNode->AddComponent<Image>();
        cardImage->SetSprite(card);
        Node& text = panel->AddChild("label");
        text.SetAnchors({0, 0}, {1, 0.4f});
        text.SetSizeDelta({0, 0});
        label = &text.AddComponent<Label>();
        label->SetText("Pikora");
        group = &overlay.AddChild("faded").AddComponent<CanvasGroup>();
        group->GetNode().SetSizeDelta({60, 60});
        group->GetNode().SetAnchoredPosition({110, 50});
        Node& dot = group->GetNode().AddChild("dot");
        dot.SetSizeDelta({30, 30});
        dot.AddComponent<Image>().SetTint(Color{0.9f, 0.4f, 0.3f, 1});
        masked = &overlay.AddChild("masked");
        masked->SetSizeDelta({50, 40});
        masked->SetAnchoredPosition({125, -60});
        masked->AddComponent<RectMask>();
        Node& inside = masked->AddChild("inside");
        inside.SetSizeDelta({90, 90});
        inside.AddComponent<Image>().SetTint(Color{0.8f, 0.7f, 0.2f, 1});
        // A picture stretched and cut by the mask: as it moves, it must keep being sampled as a
        // whole frame samples it.
        pictured = &masked->AddChild("pictured");
        pictured->SetSizeDelta({70, 60});
        pictured->SetAnchoredPosition({8, 4});
        pictured->AddComponent<Image>().SetSprite(card);
        // A card on a canvas that a camera projects, a little turned so that it draws as triangles.
        Node& table = test::AddCanvas(*scene, Canvas::Mode::Camera, "Game");
        Node& tilted = table.AddChild("tilted");
        tilted.SetSizeDelta({80, 110});
        tilted.SetAnchoredPosition({-200, -200});
        tilted.SetLocalEulerAngles({20, 0, 8});
        tilted.AddComponent<Image>().SetSprite(card);
        eye = scene->FindByTail("GameCamera");
        ASSERT_NE(eye, nullptr);
    }

    // One frame through the presenter, then the same scene built by a new builder and drawn whole.
    void ExpectSameAsWhole(const std::string& step) {
        Frame();
        presenter->Draw(false, true);
        DrawListBuilder fresh;
        DrawList list;
        fresh.Build(list, DrawOrder::Current());
        ExpectSameList(presenter->LastList(), list, step);
        whole->BeginFrame(Color::Black());
        whole->Draw(list);
        const auto shown = kept->ReadPixels();
        const auto drawn = whole->ReadPixels();
        ASSERT_TRUE(shown && drawn);
        EXPECT_EQ(Difference(*shown, *drawn), "") << step;
    }

    struct ListStep {
        const char* name;
        std::function<void()> change;
        bool leftBelow;  // the batches below the change stay in the list
    };
    // What the list and the world were before a step: its first batch's content and the structure.
    struct Before {
        std::uint64_t bottom, structure;
    };
    // Builds the list once, then after each step's change and a frame again with the same builder:
    // each list is the one a new builder makes, and batches stay below the change when the step says
    // so. `check` looks further at each step.
    void ExpectKeptListSteps(DrawListBuilder& builder, DrawList& list, const std::vector<ListStep>& steps,
                             const std::function<void(const ListStep&, const Before&)>& check) {
        Frame();
        builder.Build(list, DrawOrder::Current());
        for (const auto& step : steps) {
            const Before before{list.Batches().front().content, World::Instance().StructureRevision()};
            step.change();
            Frame();
            builder.Build(list, DrawOrder::Current());
            DrawListBuilder fresh;
            DrawList wholeList;
            fresh.Build(wholeList, DrawOrder::Current());
            ExpectSameList(list, wholeList, step.name);
            EXPECT_EQ(builder.LeftAsTheyWere() > 0, step.leftBelow) << step.name;
            check(step, before);
        }
    }

    static void ExpectSameList(const DrawList& a, const DrawList& b, const std::string& step) {
        ASSERT_EQ(a.Vertices().size(), b.Vertices().size()) << step;
        EXPECT_EQ(
            std::memcmp(a.Vertices().data(), b.Vertices().data(), a.Vertices().size() * sizeof(DrawVertex)),
            0)
            << step;
        EXPECT_EQ(a.Indices(), b.Indices()) << step;
        ASSERT_EQ(a.Batches().size(), b.Batches().size()) << step;
        for (std::size_t i = 0; i < a.Batches().size(); ++i) {
            const DrawBatch &x = a.Batches()[i], &y = b.Batches()[i];
            EXPECT_TRUE(x.bitmap == y.bitmap && x.clip == y.clip && x.firstVertex == y.firstVertex &&
                        x.vertexCount == y.vertexCount && x.indexCount == y.indexCount)
                << step << ": batch " << i;
        }
    }

    // The list is the one a new builder makes of the order now.
    static void ExpectSameAsNew(const DrawList& list, const std::string& step) {
        DrawListBuilder fresh;
        DrawList wholeList;
        fresh.Build(wholeList, DrawOrder::Current());
        ExpectSameList(list, wholeList, step);
    }

    static std::string Difference(const Bitmap& a, const Bitmap& b) {
        int count = 0;
        std::string first;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (std::memcmp(a.Pixels() + y * a.Pitch() + x * 4, b.Pixels() + y * b.Pitch() + x * 4, 4) !=
                        0 &&
                    count++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y);
        return count == 0 ? "" : std::to_string(count) + " pixels differ, the first at " + first;
    }

    std::unique_ptr<Renderer> kept, whole;
    std::unique_ptr<Presenter> presenter;
    Sprite card;
    Node *panel = nullptr, *cardNode = nullptr, *masked = nullptr, *pictured = nullptr, *eye = nullptr;
    Image *panelImage = nullptr, *cardImage = nullptr;
    Label* label = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(ChangedNodesFrameTest, EachChangeIsDrawnAsTheWholeFrameDrawsIt) {
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"nothing", [] {}},
        {"a picture moved",
         [this] {
             cardNode->SetAnchoredPosition({-20.4f, 6});
         }},
        {"a picture moved by a fifth of a pixel",
         [this] {
             cardNode->SetAnchoredPosition({-20.2f, 6});
         }},
        {"its parent moved",
         [this] {
             panel->SetAnchoredPosition({-50, 12});
         }},
        {"its parent turned and grew",
         [this] {
             panel->SetLocalEulerAngles({0, 0, 9});
             panel->SetLocalScale(1.1f);
         }},
        {"a tint",
         [this] {
             panelImage->SetTint(Color{0.5f, 0.1f, 0.1f, 0.8f});
         }},
        {"an alpha to nothing", [this] { cardImage->SetAlpha(0); }},
        {"an alpha back", [this] { cardImage->SetAlpha(0.7f); }},
        {"a layout: the parent's size, which the label stretches with",
         [this] {
             panel->SetSizeDelta({190, 120});
         }},
        {"a text", [this] { label->SetText("Norvane"); }},
        {"a picture changed (the panel turned back)",
         [this] {
             panel->SetLocalEulerAngles({0, 0, 0});
             panelImage->SetSprite(card);
         }},
        {"a group's alpha", [this] { group->SetAlpha(0.4f); }},
        {"a mask moved",
         [this] {
             masked->SetAnchoredPosition({118, -55});
         }},
        {"hidden", [this] { cardNode->SetActive(false); }},
        {"shown again", [this] { cardNode->SetActive(true); }},
        {"moved under another parent", [this] { cardNode->SetParent(masked); }},
        {"moved below its siblings", [this] { cardNode->SetAsFirstSibling(); }},
        {"the camera moved",
         [this] {
             eye->SetLocalPosition({12, 0, -1000});
         }},
        {"two changes apart in one frame",
         [this] {
             panel->SetAnchoredPosition({-70, -10});
             group->GetNode().SetLocalScale(0.8f);
         }},
        {"a node destroyed", [this] { cardNode->Destroy(); }},
    };
    for (const auto& step : steps) {
        step.change();
        ExpectSameAsWhole(step.name);
        // And the frame after, in which nothing changed.
        ExpectSameAsWhole(std::string(step.name) + ", a frame later");
    }
}

// A batch whose nodes did not change keeps its content, so that its items are not compared anew.
TEST_F(ChangedNodesFrameTest, OnlyTheChangedBatchesAreComparedAgain) {
    ExpectSameAsWhole("first");
    const std::uint64_t backContent = presenter->LastList().Batches().front().content;
    ASSERT_NE(backContent, 0u);
    cardNode->SetAnchoredPosition({-12, 0});
    Frame();
    EXPECT_TRUE(presenter->Draw(false, true));
    EXPECT_EQ(presenter->LastList().Batches().front().content, backContent);  // the wall, untouched
    ExpectSameAsWhole("the card moved");
}

// A change high in the list leaves the batches below it in the list, and only while the list is
// the one that the builder filled last, as it left it.
TEST_F(ChangedNodesFrameTest, TheBatchesBelowTheFirstChangeStayInTheList) {
    DrawListBuilder builder;
    DrawList list;
    const std::vector<ListStep> steps = {
        {"nothing", [] {}, true},
        {"a picture high in the list moved",
         [&] {
             pictured->SetAnchoredPosition({10, 0});
         },
         true},
        {"the wall at the bottom changed colour",
         [&] {
             scene->FindByTail("back")->GetComponent<Image>()->SetTint(Color{0.2f, 0.3f, 0.2f, 1});
         },
         false},
        {"the list refilled by another builder", [&] { DrawListBuilder().Begin(list, kWidth, kHeight); },
         false},
        {"the list given a batch more",
         [&] {
             list.Open(nullptr, PixelRect{0, 0, 5, 5});
             pictured->SetAnchoredPosition({14, 0});
         },
         false},
    };
    ExpectKeptListSteps(builder, list, steps, [&](const ListStep& step, const Before&) {
        if (std::string(step.name) == "nothing")
            EXPECT_EQ(builder.LeftAsTheyWere(), list.Batches().size());
        else
            EXPECT_LT(builder.LeftAsTheyWere(), list.Batches().size()) << step.name;
    });
}

// An item that changes but keeps its picture, clip and number of triangles is written over its
// old triangles, and only its batch takes a new content; any other change assembles the list
// above it again. Each list is the one a new builder makes, and each frame the one drawn whole.
TEST_F(ChangedNodesFrameTest, AnItemOfTheSameShapeTakesThePlaceOfItsTriangles) {
    const Sprite other = Sprite::FromSvgText(test::CardSvg(), "changed-nodes-other-card");
    Image* back = scene->FindByTail("back")->GetComponent<Image>();
    const struct {
        const char* name;
        std::function<void()> change;
        // Batches given a new content, all others kept; -1: assembled again, -2: assembled again
        // above batches left as they were.
        int renewed;
    } steps[] = {
        {"the wall at the bottom changed colour",
         [&] {
             back->SetTint(Color{0.2f, 0.3f, 0.2f, 1});
         },
         1},
        {"a picture high in the list moved",
         [&] {
             pictured->SetAnchoredPosition({10, 0});
         },
         1},
        {"both in one frame",
         [&] {
             back->SetTint(Color{0.3f, 0.3f, 0.2f, 1});
             pictured->SetAnchoredPosition({12, 2});
         },
         2},
        {"a picture high in the list given another of the same size",
         [&] { pictured->GetComponent<Image>()->SetSprite(other); }, -2},
        {"a picture given another of the same size", [&] { cardImage->SetSprite(other); }, -1},
        {"the pictures in a mask given another clip",
         [&] {
             masked->SetAnchoredPosition({118, -55});
         },
         -1},
        {"a fill made radial",
         [&] {
             cardImage->type = Image::Type::Filled;
             cardImage->fillMethod = Image::FillMethod::Radial360;
             cardImage->SetFillAmount(0.3f);
         },
         -1},
        {"the fill grown to more corners", [&] { cardImage->SetFillAmount(0.8f); }, -1},
        {"a picture to nothing", [&] { cardImage->SetAlpha(0); }, -1},
        {"and back", [&] { cardImage->SetAlpha(1); }, -1},
        {"a picture moved after the others",
         [&] {
             cardNode->SetAnchoredPosition({-26, 3});
         },
         1},
    };
    DrawListBuilder builder;
    DrawList list;
    Frame();
    builder.Build(list, DrawOrder::Current());
    ExpectSameAsWhole("first");
    for (const auto& step : steps) {
        std::vector<std::uint64_t> before;
        for (const DrawBatch& batch : list.Batches()) before.push_back(batch.content);
        step.change();
        ExpectSameAsWhole(step.name);
        builder.Build(list, DrawOrder::Current());
        ExpectSameAsNew(list, step.name);
        if (step.renewed < 0) {
            EXPECT_LT(builder.LeftAsTheyWere(), list.Batches().size()) << step.name;
            if (step.renewed == -2) {
                EXPECT_GT(builder.LeftAsTheyWere(), 0u) << step.name;
            }
            continue;
        }
        ASSERT_EQ(list.Batches().size(), before.size()) << step.name;
        int renewed = 0;
        for (std::size_t b = 0; b < before.size(); ++b) renewed += list.Batches()[b].content != before[b];
        EXPECT_EQ(renewed, step.renewed) << step.name;
    }
}

// In an order that keeps its items, only those of the nodes stamped since the last list are
// looked at: each of a node's graphics, and all of them again when a node is stamped after the
// order was read.
TEST_F(ChangedNodesFrameTest, TheItemsOfTheNodesStampedSinceAreProjectedAgain) {
    const Sprite other = Sprite::FromSvgText(test::CardSvg(), "changed-nodes-stamped-card");
    Node& pair = panel->AddChild("pair");
    pair.SetSizeDelta({50, 30});
    pair.AddComponent<Image>().SetTint(Color{0.7f, 0.2f, 0.6f, 1});
    pair.AddComponent<Label>().SetText("Two");
    DrawListBuilder builder;
    DrawList list;
    Frame();
    builder.Build(list, DrawOrder::Current());
    const std::uint64_t structure = World::Instance().StructureRevision();
    pair.SetAnchoredPosition({20, -12});
    ExpectSameAsWhole("a node of two graphics moved");
    builder.Build(list, DrawOrder::Current());
    ExpectSameAsNew(list, "a node of two graphics moved");
    // Its picture given another after the order was read, before the list is built.
    Frame();
    const DrawOrder& read = DrawOrder::Current();
    cardImage->SetSprite(other);
    builder.Build(list, read);
    ExpectSameAsNew(list, "a picture given another after the order was read");
    EXPECT_EQ(World::Instance().StructureRevision(), structure);
}

// More stamps than the world keeps between two reads of the order, and a list built long after the
// changes that the order still holds: each change is in the list all the same.
TEST_F(ChangedNodesFrameTest, ChangesBeyondWhatIsKeptOfThemAreInTheList) {
    Image* back = scene->FindByTail("back")->GetComponent<Image>();
    DrawListBuilder builder;
    DrawList list;
    Frame();
    builder.Build(list, DrawOrder::Current());
    for (int i = 0; i < 5000; ++i) pictured->SetAnchoredPosition({static_cast<float>(i % 7), 0});
    cardNode->SetAnchoredPosition({-24, 2});
    Frame();
    builder.Build(list, DrawOrder::Current());
    ExpectSameAsNew(list, "a picture moved after five thousand moves of another");
    // The wall changes once, then two pictures move in every frame while the order is read and
    // this list is not built.
    back->SetTint(Color{0.4f, 0.3f, 0.2f, 1});
    for (int i = 0; i < 1200; ++i) {
        pictured->SetAnchoredPosition({static_cast<float>(i % 5), 1});
        cardNode->SetAnchoredPosition({-24, static_cast<float>(i % 3)});
        Frame();
        DrawOrder::Current();
    }
    builder.Build(list, DrawOrder::Current());
    ExpectSameAsNew(list, "the wall changed before twelve hundred frames of moves");
}

// An order walked anew (a node shown or hidden, a group's alpha) keeps the pieces of the items it
// held where they are made from the same as before: the batches below the first change stay in
// the list with their contents, and the list is the one a new builder makes.
TEST_F(ChangedNodesFrameTest, AnOrderWalkedAnewKeepsThePiecesOfTheItemsItHeld) {
    DrawListBuilder builder;
    DrawList list;
    const std::vector<ListStep> steps = {
        {"a picture high in the list hidden", [&] { pictured->SetActive(false); }, true},
        {"shown again", [&] { pictured->SetActive(true); }, true},
        {"a group's alpha", [&] { group->SetAlpha(0.3f); }, true},
        {"hidden, and its mask moved, in one frame",
         [&] {
             pictured->SetActive(false);
             masked->SetAnchoredPosition({120, -58});
         },
         true},
        {"a picture added at the top",
         [&] {
             masked->AddChild("added").AddComponent<Image>().SetTint(Color{0.1f, 0.5f, 0.9f, 1});
         },
         true},
        {"the wall at the bottom hidden", [&] { scene->FindByTail("back")->SetActive(false); }, false},
        {"and shown again", [&] { scene->FindByTail("back")->SetActive(true); }, false},
    };
    ExpectKeptListSteps(builder, list, steps, [&](const ListStep& step, const Before& before) {
        EXPECT_NE(World::Instance().StructureRevision(), before.structure) << step.name;
        EXPECT_EQ(list.Batches().front().content == before.bottom, step.leftBelow) << step.name;
    });
}

// Orders walked anew in ways that leave most items where they were, or move them as a block: each
// frame is the one a new builder makes and draws whole.
TEST_F(ChangedNodesFrameTest, OrdersWalkedAnewAreDrawnAsTheWholeFrameDrawsThem) {
    Node *added = nullptr, *top = nullptr;
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"the topmost item hidden",
         [&] {
             top = DrawOrder::Current().AllItems().back().node;
             top->SetActive(false);
         }},
        {"one hidden and another shown in one frame",
         [&] {
             pictured->SetActive(false);
             top->SetActive(true);
         }},
        {"shown again", [&] { pictured->SetActive(true); }},
        {"the panel drawn above its siblings", [&] { panel->SetAsLastSibling(); }},
        {"and below them again", [&] { panel->SetAsFirstSibling(); }},
        {"the table's canvas drawn above the overlay",
         [&] { scene->FindByTail("GameCanvas")->GetComponent<Canvas>()->SetSortingLayer("Guidance"); }},
        {"and below it again",
         [&] { scene->FindByTail("GameCanvas")->GetComponent<Canvas>()->SetSortingLayer("Default"); }},
        {"the pixel density", [&] { Screen::Set(kWidth, kHeight, 2); }},
        {"and back", [&] { Screen::Set(kWidth, kHeight, 1); }},
        {"a group faded out", [&] { group->SetAlpha(0); }},
        {"and in", [&] { group->SetAlpha(1); }},
        {"the picture's image off and on in one frame",
         [&] {
             auto* image = pictured->GetComponent<Image>();
             image->SetEnabled(false);
             image->SetEnabled(true);
         }},
        {"a node destroyed and another made in one frame",
         [&] {
             pictured->Destroy();
             added = &masked->AddChild("added");
             added->SetSizeDelta({30, 20});
             added->AddComponent<Image>().SetTint(Color{0.2f, 0.9f, 0.9f, 1});
         }},
    };
    for (const auto& step : steps) {
        step.change();
        ExpectSameAsWhole(step.name);
        ExpectSameAsWhole(std::string(step.name) + ", a frame later");
    }
}

}  // namespace
}  // namespace pk
