// Writes a sheet of sample lines in every script, whole and half revealed, to a temp folder, for
// a person to look at: joining, clusters and faces. It fails only on missing glyphs or files.
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "TextSamples.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneFixture.h"
#include "platform/text/TextEngine.h"
#include "platform/ui/Label.h"

namespace pk {
namespace {

// Straight-alpha `source` over the opaque `sheet` at (x, y).
void Blit(Bitmap& sheet, const Bitmap& source, int x, int y) {
    // Clips at the right and bottom only, so `x` and `y` must not be negative; a source reaching
    // past those two edges is cut without an error.
    for (int sy = 0; sy < source.Height() && y + sy < sheet.Height(); ++sy)
        for (int sx = 0; sx < source.Width() && x + sx < sheet.Width(); ++sx) {
            // Four bytes a pixel and rows of exactly Width() pixels: the sums hold for bitmaps
            // with no padding between rows.
            const std::uint8_t* from = source.Pixels() + (sy * source.Width() + sx) * 4;
            std::uint8_t* to = sheet.Pixels() + ((y + sy) * sheet.Width() + x + sx) * 4;
            // The two weights add up to 255, so the result fits a byte: 255 at alpha 128 over 14
            // gives (32640 + 1778) / 255 = 134. The sheet's own alpha is left as it was.
            for (int c = 0; c < 3; ++c)
                to[c] = static_cast<std::uint8_t>((from[c] * from[3] + to[c] * (255 - from[3])) / 255);
        }
}

// Gives the sheet the opaque ground that Blit counts on, so it has to run before the first Blit.
void Fill(Bitmap& sheet, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    for (int i = 0; i < sheet.Width() * sheet.Height(); ++i) {
        std::uint8_t* p = sheet.Pixels() + i * 4;
        p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
    }
}

TEST(TextSamples, WritesASheetOfEveryScript) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "pikora-text-samples";
    // It is no error if the folder is already there, so the tests that share it can run in any
    // order.
    std::filesystem::create_directories(folder);

    TextStyle style;
    style.size = 40;
    style.outlineWidth = 1.5f;
    style.outlineColor = Color::FromHex("#1B2A4A");
    style.shadowColor = Color{0, 0, 0, 0.6f};
    style.align = TextAlign::UpperLeft;
    constexpr int kRow = 90, kColumn = 760;
    // Twelve samples need 1080 pixels; one row more makes 1170 and holds the rich line drawn after
    // the loop.
    Bitmap sheet(2 * kColumn, kRow * static_cast<int>(test::TextSamples().size()) + kRow);
    Fill(sheet, 14, 77, 58);  // felt green

    int y = 10;
    auto& engine = TextEngine::Instance();
    for (const auto& sample : test::TextSamples()) {
        // 740 is the 760-pixel column less its 10-pixel offset at either side.
        TextRequest request{sample.text, true, style, sample.language, 1, {740, 0}};
        const auto whole = engine.Render(request);
        ASSERT_TRUE(whole->raster.bitmap) << sample.language;
        Blit(sheet, *whole->raster.bitmap, 10, y);
        // The whole text is rendered first because its cluster count sets the half: of 7 clusters,
        // 3 are shown. Counting clusters rather than bytes keeps a letter and its marks in one
        // piece.
        request.visibleClusters = whole->fit.clusterCount / 2;
        const auto half = engine.Render(request);
        Blit(sheet, *half->raster.bitmap, kColumn + 10, y);
        y += kRow;
    }
    // By now `y` is 10 + 12 * 90 = 1090, the spare row. One request mixes weights, colours, sizes
    // and Chinese characters, all under the language "en".
    TextRequest rich{
        "<b>Bold</b> <i>italic</i> <color='#FFD700'>gold</color> <size=60>♥</size> 中文 "
        "<size=20>small</size>",
        true,
        style,
        "en",
        1,
        {1500, 0}};
    Blit(sheet, *engine.Render(rich)->raster.bitmap, 10, y);

    const std::filesystem::path file = folder / "scripts.png";
    ASSERT_TRUE(sheet.SavePng(file.string()));
    EXPECT_TRUE(std::filesystem::exists(file));
    std::printf("text samples: %s\n", file.c_str());
}

// Large type for the scripts that join, each step of a word's reveal on its own row.
TEST(TextSamples, WritesTheRevealOfJoiningScripts) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "pikora-text-samples";
    std::filesystem::create_directories(folder);
    TextStyle style;
    style.size = 64;
    style.align = TextAlign::UpperRight;
    const std::pair<const char*, const char*> words[] = {
        {"ar", "العب ورقة"}, {"ur", "کھیلیں"}, {"hi", "क्षत्रिय"}, {"bn", "ক্ষমা করুন"}};
    Bitmap sheet(1800, 1500);
    Fill(sheet, 14, 77, 58);
    auto& engine = TextEngine::Instance();
    int x = 10;
    for (const auto& [language, word] : words) {
        TextRequest request{word, true, style, language, 1, {420, 0}};
        // Counted while `visibleClusters` is still untouched, so the count is that of the full
        // word.
        const int count = engine.Fit(request).clusterCount;
        int y = 10;
        // Starts at one cluster and includes `count` itself, so the last row of a column shows the
        // whole word.
        for (int visible = 1; visible <= count; ++visible) {
            request.visibleClusters = visible;
            const auto rendered = engine.Render(request);
            if (rendered->raster.bitmap) Blit(sheet, *rendered->raster.bitmap, x, y);
            // The step comes from the fitted height, even when there was no bitmap to draw, so
            // rows do not overlap: a height of 88.6 moves `y` by 88 + 4 = 92.
            y += static_cast<int>(rendered->fit.size.y) + 4;
        }
        // Four columns of 440 starting at 10 end at 1770, inside the sheet's 1800; text 420 wide
        // leaves 20 between columns.
        x += 440;
    }
    ASSERT_TRUE(sheet.SavePng((folder / "reveal.png").string()));
}

// Labels through the real draw path, upright and in their rectangles (outlined in grey).
class LabelSamples : public test::SceneTest {};

TEST_F(LabelSamples, WritesLabelsDrawnByTheRenderer) {
    auto renderer = Renderer::CreateHidden(1200, 600, Renderer::Backend::Software);
    ASSERT_TRUE(renderer);
    struct Sample {
        const char* language;
        const char* text;
        TextAlign align;
        Vec2 centre;
    };
    // Centres lie 560 apart across and 180 apart down, so the 500 by 150 rectangles set below stay
    // 60 and 30 clear of each other.
    const Sample samples[] = {
        {"en", "<b>Round 2</b> of <color=#FFD700>5</color>: bid now", TextAlign::UpperLeft, {320, 480}},
        {"ar", "دورك الآن، العب ورقة رابحة", TextAlign::UpperRight, {880, 480}},
        {"hi", "आपकी बारी है", TextAlign::Center, {320, 300}},
        {"ur", "آپ کی باری ہے، پتا کھیلیں", TextAlign::Right, {880, 300}},
        {"bn", "আপনার পালা", TextAlign::LowerLeft, {320, 120}},
        {"de", "Überstichpunkte werden gezählt", TextAlign::LowerRight, {880, 120}},
    };
    DrawList list;
    DrawListBuilder builder;
    builder.Begin(list, 1200, 600);
    const Projection overlay = Projection::Overlay({1200, 600});
    std::vector<Node*> nodes;
    for (const Sample& sample : samples) {
        Node& frame = scene->AddRoot(std::string("frame.") + sample.language);
        frame.SetSize({500, 150});
        frame.SetLocalPosition({sample.centre.x, sample.centre.y, 0});
        Node& node = scene->AddRoot(sample.language);
        node.SetSize({500, 150});
        node.SetLocalPosition({sample.centre.x, sample.centre.y, 0});
        TextStyle style;
        style.size = 40;
        style.align = sample.align;
        style.shrinkToFit = true;
        style.outlineWidth = 2;
        style.outlineColor = Color::FromHex("#10203A");
        style.shadowColor = Color{0, 0, 0, 0.5f};
        Label& label = node.AddComponent<Label>();
        label.SetLanguage(sample.language);
        label.SetText(sample.text);
        label.SetStyle(style);
        nodes.push_back(&node);
        // Asked once size, language, text and style are all set, as each of them bears on whether
        // the text fits. With `shrinkToFit` on, a long line should get smaller rather than lose
        // its end.
        EXPECT_FALSE(label.Clipped()) << sample.language;
    }
    Frame();
    for (Node* node : nodes) {
        // This mesh lives for one pass of the loop while `list` is drawn after it, so Add must
        // have taken what it needs by the time it returns.
        MeshBuilder frame;
        frame.AddGridQuad(node->LocalRect(), {0, 0, 1, 1}, Color{1, 1, 1, 0.12f}, 1, 1);
        builder.Add({&frame, node->LocalToWorld()}, overlay);
        // Added after the rectangle with the same matrix, so the text is painted over its own
        // frame.
        builder.Add({&node->GetComponent<Label>()->Mesh(MeshContext{1}), node->LocalToWorld()}, overlay);
    }
    renderer->BeginFrame(Color::FromHex("#0E4D3A"));
    renderer->Draw(list);
    const auto shot = renderer->ReadPixels();
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "pikora-text-samples";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(shot->SavePng((folder / "labels.png").string()));
}

}  // namespace
}  // namespace pk
