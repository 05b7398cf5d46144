// Texts whose pixels are drawn on the worker threads: a label's first text is left out of the
// frame until it is drawn, its size is known at once, and the pixels are those of the main thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/render/CanvasKit.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/DrawOrder.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneFixture.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextLanguage.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Label.h"

namespace pk {
namespace {

class ThreadsLabel : public test::SceneTest {
  protected:
    void SetUp() override {
        test::SceneTest::SetUp();
        TextLanguage::SetCurrent("en");
        TextEngine::Instance().ClearCache();
        Sprite::SetRasteriseInBackground(true);
        canvas = &test::AddCanvas(*scene, Canvas::Mode::Overlay);
        ppu = Canvas::All().front()->ScaleFactor();
    }
    void TearDown() override {
        Sprite::FinishBackgroundRasters();
        Sprite::SetRasteriseInBackground(false);
        TextEngine::Instance().ClearCache();
        test::SceneTest::TearDown();
    }

    Label& AddLabel(const std::string& text, const std::string& language, Vec2 size) {
        Node& node = canvas->AddChild("label");
        node.SetSize(size);
        Label& label = node.AddComponent<Label>();
        label.SetLanguage(language);
        label.SetText(text);
        return label;
    }

    const MeshBuilder& Mesh(Label& label) const { return label.Mesh(MeshContext{ppu}); }

    Node* canvas = nullptr;
    float ppu = 1;
};

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::memcmp(a.Pixels(), b.Pixels(), static_cast<std::size_t>(a.Pitch()) * a.Height()) == 0;
}

TEST_F(ThreadsLabel, FirstTextsAreDrawnOnTheWorkersWithTheMainThreadsFitAndPixels) {
    struct Case {
        const char* language;
        std::string text;
    };
    // Several scripts at once, so that the workers shape with several fonts side by side.
    const std::vector<Case> cases{
        {"en", "<b>Your turn</b>, play a card from your hand to the trick"},  // shrinks
        {"de", "Wähle eine Karte aus deiner Hand, die du spielen möchtest"},
        {"ar", "دورك، العب ورقة"},
        {"ur", "آپ کی باری، ایک پتا کھیلیں"},
        {"hi", "आपकी बारी, एक पत्ता खेलें"},
        {"bn", "আপনার পালা, একটি তাস খেলুন"},
    };
    // Shrunk to fit, with an outline and a soft shadow: every part of the drawing.
    const TextStyle style{.size = 40,
                          .wrap = true,
                          .shrinkToFit = true,
                          .minSize = 12,
                          .outlineWidth = 2,
                          .shadowColor = Color{0, 0, 0, 0.5f},
                          .shadowBlur = 3};
    std::vector<Label*> labels;
    for (const Case& c : cases) {
        Label& label = AddLabel(c.text, c.language, {260, 90});
        label.SetStyle(style);
        labels.push_back(&label);
    }
    DrawList list;
    DrawListBuilder builder;
    builder.Build(list, DrawOrder::Current());

    std::vector<TextFit> fits;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Label& label = *labels[i];
        EXPECT_TRUE(label.AwaitsRaster()) << cases[i].language;
        EXPECT_TRUE(Mesh(label).vertices.empty()) << cases[i].language;
        // What layouts ask for is answered in this frame, without waiting for the pixels.
        EXPECT_GT(label.ClusterCount(), 5) << cases[i].language;
        fits.push_back(
            TextEngine::Instance().Fit({cases[i].text, true, style, cases[i].language, ppu, {260, 90}, -1}));
    }
    EXPECT_EQ(builder.AwaitingRasters(), static_cast<int>(labels.size()));

    Sprite::FinishBackgroundRasters();
    Frame();
    builder.Build(list, DrawOrder::Current());
    EXPECT_EQ(builder.AwaitingRasters(), 0);
    EXPECT_EQ(TextEngine::Instance().DrawingCount(), 0u);
    std::vector<BitmapPtr> drawn;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_FALSE(labels[i]->AwaitsRaster()) << cases[i].language;
        const MeshBuilder& mesh = Mesh(*labels[i]);
        ASSERT_TRUE(mesh.bitmap) << cases[i].language;
        EXPECT_FALSE(mesh.vertices.empty()) << cases[i].language;
        drawn.push_back(mesh.bitmap);
    }

    // The same requests drawn again on the main thread alone.
    Sprite::SetRasteriseInBackground(false);
    TextEngine::Instance().ClearCache();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const TextRequest request{cases[i].text, true, style, cases[i].language, ppu, {260, 90}, -1};
        const auto reference = TextEngine::Instance().Render(request);
        if (i == 0) {
            EXPECT_LT(reference->fit.usedSize, style.size);
        }
        EXPECT_EQ(reference->fit.usedSize, fits[i].usedSize) << cases[i].language;
        EXPECT_EQ(reference->fit.size, fits[i].size) << cases[i].language;
        ASSERT_TRUE(reference->raster.bitmap) << cases[i].language;
        EXPECT_TRUE(SamePixels(*drawn[i], *reference->raster.bitmap)) << cases[i].language;
    }
}

TEST_F(ThreadsLabel, AScreensFirstTextsAreLaidOutOnTheWorkersAndTheirFitsComeBackWithThePixels) {
    // Texts first shown together, as on the home screen's first frame: the main thread lays none
    // of them out, neither for the fit nor for the pixels.
    std::vector<Label*> labels;
    for (const char* text : {"Menu", "Settings", "Version 0.1.0", "Level 1", "500"})
        labels.push_back(&AddLabel(text, "en", {300, 60}));
    const std::uint64_t before = TextLayout::MadeOnThisThread();
    DrawList list;
    DrawListBuilder builder;
    builder.Build(list, DrawOrder::Current());
    EXPECT_EQ(builder.AwaitingRasters(), static_cast<int>(labels.size()));
    EXPECT_EQ(TextLayout::MadeOnThisThread(), before);

    Sprite::FinishBackgroundRasters();
    Frame();
    builder.Build(list, DrawOrder::Current());
    EXPECT_EQ(builder.AwaitingRasters(), 0);
    for (Label* label : labels) {
        EXPECT_FALSE(Mesh(*label).vertices.empty()) << label->Text();
        EXPECT_GT(label->UsedSize(), 0) << label->Text();
    }
    EXPECT_EQ(TextLayout::MadeOnThisThread(), before);
}

TEST_F(ThreadsLabel, AShownLabelDrawsItsNewTextInTheSameFrame) {
    Label& label = AddLabel("120", "en", {200, 60});
    EXPECT_TRUE(Mesh(label).vertices.empty());
    Sprite::FinishBackgroundRasters();
    Frame();
    const BitmapPtr first = Mesh(label).bitmap;
    ASSERT_TRUE(first);

    // A count going up: every step is shown in its frame rather than blinking out for a worker.
    for (const char* step : {"121", "122", "123"}) {
        label.SetText(step);
        const MeshBuilder& mesh = Mesh(label);
        EXPECT_FALSE(label.AwaitsRaster()) << step;
        ASSERT_TRUE(mesh.bitmap) << step;
        EXPECT_NE(mesh.bitmap, first) << step;
    }
    EXPECT_EQ(TextEngine::Instance().DrawingCount(), 0u);
}

TEST_F(ThreadsLabel, ATextFinishedForALabelThatMovedOnIsKeptInTheCacheNotLeftWaiting) {
    Label& label = AddLabel("Rules of the game", "en", {300, 60});
    EXPECT_TRUE(Mesh(label).vertices.empty());
    // Resized before its pixels came: the label asks for another fit, and the first is left over.
    label.GetNode().SetSize({320, 60});
    Frame();
    EXPECT_TRUE(Mesh(label).vertices.empty());
    Sprite::FinishBackgroundRasters();
    Frame();
    EXPECT_FALSE(Mesh(label).vertices.empty());
    EXPECT_EQ(TextEngine::Instance().DrawingCount(), 1u);

    // The next text asked for takes the finished one into the cache.
    Label& other = AddLabel("Deal", "en", {300, 60});
    EXPECT_TRUE(Mesh(other).vertices.empty());
    EXPECT_EQ(TextEngine::Instance().DrawingCount(), 1u);
    Sprite::FinishBackgroundRasters();
    const std::size_t drawnBefore = TextEngine::Instance().RasterCount();
    Sprite::SetRasteriseInBackground(false);
    TextStyle style;
    const auto cached =
        TextEngine::Instance().Render({"Rules of the game", true, style, "en", ppu, {300, 60}, -1});
    EXPECT_TRUE(cached->raster.bitmap);
    EXPECT_EQ(TextEngine::Instance().RasterCount(), drawnBefore);
}

}  // namespace
}  // namespace pk
