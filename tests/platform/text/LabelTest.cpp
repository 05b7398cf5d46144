/*
 * Checks how a label turns text into a bitmap on a quad, and when it may keep that bitmap. The
 * tests change text, style, size or language, then ask for the mesh and compare its bounds and the
 * bitmap's id, where an equal id means the picture was reused. Some changes must take effect at
 * once, others after a Frame(), and a label at rest must not make the world redraw. The current
 * language is global, so the fixture sets it before each test and again after it.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/scene/Node.h"
#include "platform/scene/SceneFixture.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextLanguage.h"

namespace pk {
namespace {

class LabelTest : public test::SceneTest {
  protected:
    void SetUp() override {
        // The base goes first, because it creates the scene that the label is added to.
        SceneTest::SetUp();
        TextLanguage::SetCurrent("en");
        node = &scene->AddRoot("label");
        node->SetSize({400, 100});
        label = &node->AddComponent<Label>();
        label->SetText("Your turn");
        Frame();
    }
    void TearDown() override {
        TextLanguage::SetCurrent("en");
        SceneTest::TearDown();
    }

    // Gives a reference into the label, so tests copy bounds and ids out before they change it and
    // ask again.
    const MeshBuilder& Mesh(float ppu = 1) { return label->Mesh(MeshContext{ppu}); }
    static Rect Bounds(const MeshBuilder& mesh) {
        // Starts inside out so that the first vertex sets both corners. A mesh without vertices
        // would give a huge negative size, so it must have some.
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const Vertex& v : mesh.vertices) {
            low = glm::min(low, Vec2(v.position));
            high = glm::max(high, Vec2(v.position));
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    Node* node = nullptr;
    Label* label = nullptr;
};

TEST_F(LabelTest, PlacesItsBitmapByAlignment) {
    struct Case {
        TextAlign align;
        int column, row;  // 0 left or lower, 1 centre, 2 right or upper
    };
    const Case cases[] = {
        {TextAlign::UpperLeft, 0, 2}, {TextAlign::Upper, 1, 2},  {TextAlign::UpperRight, 2, 2},
        {TextAlign::Left, 0, 1},      {TextAlign::Center, 1, 1}, {TextAlign::Right, 2, 1},
        {TextAlign::LowerLeft, 0, 0}, {TextAlign::Lower, 1, 0},  {TextAlign::LowerRight, 2, 0}};
    const Rect rect = node->LocalRect();
    for (const Case& c : cases) {
        TextStyle style;
        style.align = c.align;
        label->SetStyle(style);
        const Rect bounds = Bounds(Mesh());
        ASSERT_GT(bounds.width, 50);
        const Vec2 centre = bounds.Center();
        // Cuts the rectangle into thirds and finds the one that holds the centre of the bitmap.
        // With a width of 400 a third is 133.3, so a centre 200 from the left gives 1.5, column 1.
        // The text must be narrower than two thirds, about 266, or a left-aligned one would count
        // as centred.
        EXPECT_EQ(static_cast<int>((centre.x - rect.x) / (rect.width / 3)), c.column)
            << static_cast<int>(c.align);
        EXPECT_EQ(static_cast<int>((centre.y - rect.y) / (rect.height / 3)), c.row)
            << static_cast<int>(c.align);
        EXPECT_LE(bounds.height, rect.height);
    }
}

TEST_F(LabelTest, QuadCoversTheBitmapAtThePixelSize) {
    for (float ppu : {1.0f, 2.0f, 0.5f}) {
        const MeshBuilder& mesh = Mesh(ppu);
        ASSERT_TRUE(mesh.bitmap);
        const Rect bounds = Bounds(mesh);
        // The bitmap is made in pixels and the quad in units: at 2 pixels per unit a bitmap 200
        // wide covers 100 units. A mismatch would scale the text and blur it.
        EXPECT_NEAR(bounds.width * ppu, mesh.bitmap->Width(), 0.01f);
        EXPECT_NEAR(bounds.height * ppu, mesh.bitmap->Height(), 0.01f);
        for (const Vertex& v : mesh.vertices) EXPECT_EQ(v.color, Color::White());
    }
}

TEST_F(LabelTest, TintAndRepeatedDrawsDoNotRasteriseAgain) {
    const std::uint64_t id = Mesh(1.5f).bitmap->Id();
    // The count is compared as well as the id, so rasterising the same text again would be noticed
    // too.
    const std::size_t rasters = TextEngine::Instance().RasterCount();
    label->SetTint(Color{1, 0, 0, 0.5f});
    node->SetLocalScale(1.3f);
    EXPECT_EQ(Mesh(1.5f).bitmap->Id(), id);
    EXPECT_EQ(TextEngine::Instance().RasterCount(), rasters);
}

TEST_F(LabelTest, RebuildsWhenItsRectangleChanges) {
    label->SetText("The highest card of the suit led wins the trick");
    const float oneLine = Bounds(Mesh()).height;
    node->SetSize({200, 300});
    Frame();
    // Half the width forces a second line. The factor stays below 2 because the first and last
    // lines do not add a full line step to the bounds.
    EXPECT_GT(Bounds(Mesh()).height, 1.8f * oneLine);
}

TEST_F(LabelTest, StillLabelsLeaveTheWorldStill) {
    // Drawn once, or never drawn at all: neither may ask for a new picture every frame.
    Label& hidden = node->AddChild("hidden").AddComponent<Label>();
    hidden.SetText("never drawn");
    Mesh();
    // Lets the changes made above settle before the revision is noted.
    Frame();
    const std::uint64_t revision = World::Instance().Revision();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(World::Instance().Revision(), revision);
    node->SetSize({300, 100});
    Frame();
    EXPECT_GT(World::Instance().Revision(), revision);
}

// Writes a label's text from its own late hook, after the label's, once asked.
class LateWriter : public Cloneable<LateWriter> {
  public:
    Label* target = nullptr;
    std::string text;

  protected:
    void OnLateFrame() override {
        // The exchange empties the text as it is handed over, so each request is written once and
        // the later frames leave the label alone.
        if (target && !text.empty()) target->SetText(std::exchange(text, {}));
    }
};

// Asleep between changes, a label follows the size a layout above gives it, a text set by another
// component late in a frame, and a resize after that.
TEST_F(LabelTest, ASleepingLabelFollowsItsParentsLayoutAndATextSetLate) {
    Node& box = node->AddChild("box");
    // Stretched over the parent with no extra size, the box changes size only through its parent,
    // and nothing touches the label's own node.
    box.SetAnchors({0, 0}, {1, 1});
    box.SetSizeDelta({0, 0});
    Label& inner = box.AddComponent<Label>();
    inner.SetText("The highest card of the suit led wins the trick");
    auto& writer = scene->AddRoot("writer").AddComponent<LateWriter>();
    writer.target = &inner;
    const auto height = [&inner] { return Bounds(inner.Mesh(MeshContext{1})).height; };
    const float oneLine = height();
    // Two frames give the label time to come to rest before the parent is resized.
    Frame();
    Frame();
    node->SetSize({200, 300});
    Frame();
    const float wrapped = height();
    EXPECT_GT(wrapped, 1.8f * oneLine);

    writer.text = "Deal";
    Frame();
    // The writer acts after the label's own late hook, so the label needs this further frame to
    // notice the new text.
    Frame();
    EXPECT_LT(height(), 0.7f * wrapped);
    inner.SetText("The highest card of the suit led wins the trick");
    // Asks for the mesh for its effect alone, so the label has already been built at the narrow
    // width when the resize comes.
    height();
    Frame();
    node->SetSize({400, 100});
    Frame();
    // Back at the first width with the first text, the first height must return, or the label has
    // kept its wrapped layout.
    EXPECT_NEAR(height(), oneLine, 1);
}

TEST_F(LabelTest, FollowsTheCurrentLanguageUnlessOverridden) {
    label->SetText("دورك");
    const std::uint64_t english = Mesh().bitmap->Id();
    Label& pinned = node->AddChild("pinned").AddComponent<Label>();
    pinned.SetText("Hi");
    pinned.SetLanguage("de");
    Frame();
    const std::uint64_t pinnedId = pinned.Mesh(MeshContext{1}).bitmap->Id();

    TextLanguage::SetCurrent("ar");
    Frame();
    // The text is the same as before, so only the language can have led to the new bitmap.
    EXPECT_NE(Mesh().bitmap->Id(), english);
    EXPECT_EQ(pinned.Mesh(MeshContext{1}).bitmap->Id(), pinnedId);
}

TEST_F(LabelTest, TypewriterRevealKeepsTheQuadInPlace) {
    label->SetLanguage("hi");
    label->SetText("क्षत्रिय");
    // The word has eight code points but three clusters, क्ष, त्रि and य, and a reveal must never
    // split one of them.
    EXPECT_EQ(label->ClusterCount(), 3);
    const Rect whole = Bounds(Mesh());
    const std::uint64_t wholeId = Mesh().bitmap->Id();
    label->SetVisibleClusters(1);
    const MeshBuilder& part = Mesh();
    ASSERT_TRUE(part.bitmap);
    EXPECT_NE(part.bitmap->Id(), wholeId);
    // The partial picture keeps the full quad, so the letters already shown do not move while the
    // rest appear.
    EXPECT_EQ(Bounds(part), whole);
    label->SetVisibleClusters(0);
    EXPECT_TRUE(Mesh().vertices.empty());
    // A negative count shows the whole text, and the id shows that the first bitmap is used again.
    label->SetVisibleClusters(-1);
    EXPECT_EQ(Mesh().bitmap->Id(), wholeId);
}

TEST_F(LabelTest, ReportsPreferredSizeShrinkAndClipping) {
    TextStyle style;
    style.size = 48;
    style.minSize = 24;
    label->SetStyle(style);
    label->SetText("Collect your reward");
    const float width = label->PreferredWidth();
    EXPECT_GT(width, 300);
    // Half the preferred width needs at least two lines, so the height must pass 1.8 * 48 = 86.4.
    node->SetSize({width / 2, 300});
    EXPECT_GT(label->PreferredHeight(), 1.8f * 48);
    EXPECT_FALSE(label->Clipped());

    // Two lines of size 48 do not fit into 60, and the smaller minimum size has no effect until
    // shrinking is switched on.
    node->SetSize({width / 2, 60});
    EXPECT_TRUE(label->Clipped());
    style.shrinkToFit = true;
    label->SetStyle(style);
    EXPECT_FALSE(label->Clipped());
    EXPECT_LT(label->UsedSize(), 48);
    EXPECT_GE(label->UsedSize(), 24);

    node->SetSize({40, 20});
    EXPECT_TRUE(label->Clipped());
    // Shrinking stops at the minimum even when the text still does not fit, so the label reports
    // both the size 24 and the clipping.
    EXPECT_EQ(label->UsedSize(), 24);
}

TEST_F(LabelTest, PlainModeShowsTags) {
    label->SetText("<b>x</b>");
    const int rich = label->ClusterCount();
    label->SetRichText(false);
    EXPECT_EQ(rich, 1);
    // The tags count as text now: three characters, then one, then four.
    EXPECT_EQ(label->ClusterCount(), 8);
    EXPECT_GT(label->PreferredWidth(), 3 * label->Style().size);
}

TEST_F(LabelTest, CloneKeepsTextAndLook) {
    TextStyle style;
    style.bold = true;
    label->SetStyle(style);
    label->SetLanguage("bn");
    label->SetRichText(false);
    // The copy is taken without a frame in between, so it has to carry the settings themselves and
    // not something built from them later.
    auto copy = node->Clone();
    const Label* cloned = copy->GetComponent<Label>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->Text(), "Your turn");
    EXPECT_EQ(cloned->Style(), style);
    EXPECT_EQ(cloned->Language(), "bn");
    EXPECT_FALSE(cloned->RichText());
}

}  // namespace
}  // namespace pk
