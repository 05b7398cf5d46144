/*
 * Exercises the text engine from request to pixels: Fit answers questions of size, clipping and
 * cluster count without drawing, Render returns a cached fit and bitmap, and Measure and
 * CaretOffset give sizes and caret positions. The engine is one shared instance, so the fixture
 * empties its cache and resets the limit before each test. The raster counter is not reset, which
 * is why tests read it first and compare differences. Expected values are mostly relations between
 * two results, with small tolerances for rounding, so that they do not depend on exact font
 * metrics. The last test covers the global current language.
 */
#include "platform/text/TextEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/text/RichText.h"
#include "platform/text/TextLanguage.h"
#include "platform/text/TextLayout.h"

namespace pk {
namespace {

class TextEngineTest : public testing::Test {
  protected:
    void SetUp() override {
        engine.ClearCache();
        // 64u << 20 is 64 MiB. A test that lowers the limit would otherwise leave later tests with
        // evictions they do not expect.
        engine.SetCacheLimit(64u << 20);
    }
    void TearDown() override { engine.SetCacheLimit(64u << 20); }

    // A box side of zero sets no limit in that direction: {0, 0} lays the text out freely, and
    // {400, 0} limits the width alone. The language is fixed to English so that results do not
    // depend on the current language; tests for other scripts overwrite it.
    static TextRequest Request(std::string text, Vec2 box = {0, 0}, TextStyle style = {}) {
        TextRequest request;
        request.text = std::move(text);
        request.style = style;
        request.language = "en";
        request.box = box;
        return request;
    }

    TextEngine& engine = TextEngine::Instance();
};

TEST_F(TextEngineTest, DrawsOnceForTheSameRequest) {
    const TextRequest request = Request("Collect the trick");
    const std::size_t before = engine.RasterCount();
    auto first = engine.Render(request);
    auto second = engine.Render(request);
    // Compares the handles, not the contents: the second call has to return the very same cached
    // entry.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->raster.bitmap->Id(), second->raster.bitmap->Id());
    EXPECT_EQ(engine.RasterCount(), before + 1);
    // A Fit after the drawing must not add a raster either.
    engine.Fit(request);
    EXPECT_EQ(engine.RasterCount(), before + 1);
}

TEST_F(TextEngineTest, FittingAloneDrawsNothing) {
    // Questions about clipping or cluster counts (the driver asks them of every label) must not
    // rasterise a size that is never shown.
    const std::size_t before = engine.RasterCount();
    const TextFit fit = engine.Fit(Request("Overtricks", {300, 80}));
    EXPECT_EQ(engine.RasterCount(), before);
    // Holds because SetUp emptied the cache: a fit on its own leaves no entry behind.
    EXPECT_EQ(engine.CachedCount(), 0u);
    EXPECT_EQ(fit.clusterCount, 10);
    // The size answered without drawing must be the one later drawn, or a label could be judged by
    // a layout that never appears.
    EXPECT_EQ(engine.Render(Request("Overtricks", {300, 80}))->fit.usedSize, fit.usedSize);
}

TEST_F(TextEngineTest, DrawsAgainWhenWhatShowsChanges) {
    const TextRequest base = Request("Collect the trick", {400, 100});
    auto reference = engine.Render(base);
    // Six copies of the base, each changed in one field below, so a field left out of the cache
    // key shows up as an entry equal to the reference.
    std::vector<TextRequest> changed(6, base);
    changed[0].text += "!";
    changed[1].style.bold = true;
    changed[2].language = "de";
    changed[3].pixelsPerUnit = 2;
    changed[4].box.x = 120;
    changed[5].rich = false;
    for (const TextRequest& request : changed) EXPECT_NE(engine.Render(request), reference);
    // The base must still be found after the six variants, which shows that they were added beside
    // it and did not replace it.
    EXPECT_EQ(engine.Render(base), reference);
}

TEST_F(TextEngineTest, PixelSizeScalesTheBitmapNotTheLayout) {
    TextRequest request = Request("Tricks 3/4", {400, 100});
    const auto one = engine.Render(request);
    request.pixelsPerUnit = 2;
    const auto two = engine.Render(request);
    // Layout sizes are in units, so doubling the pixels per unit leaves them alone. The bitmap's
    // width doubles, give or take 3 pixels because edges are rounded to whole pixels.
    EXPECT_NEAR(two->fit.size.x, one->fit.size.x, 0.5f);
    EXPECT_NEAR(two->raster.bitmap->Width(), 2 * one->raster.bitmap->Width(), 3);
}

TEST_F(TextEngineTest, CacheStaysWithinItsLimit) {
    // Small enough that sixty lines cannot all stay, yet large enough to keep at least the newest
    // one.
    engine.SetCacheLimit(200'000);
    for (int i = 0; i < 60; ++i) engine.Render(Request("Line number " + std::to_string(i)));
    EXPECT_LE(engine.CachedBytes(), 200'000u);
    EXPECT_LT(engine.CachedCount(), 60u);
    // The most recent is kept, the oldest dropped.
    const std::size_t before = engine.RasterCount();
    engine.Render(Request("Line number 59"));
    EXPECT_EQ(engine.RasterCount(), before);
    engine.Render(Request("Line number 0"));
    EXPECT_EQ(engine.RasterCount(), before + 1);
}

TEST_F(TextEngineTest, WrapsToTheBoxWidth) {
    const std::string text = "The highest trump wins the trick, otherwise the highest card of the suit led";
    // With no box the sentence stays on one line, which gives the line height and the full width
    // that the other two fits are compared with.
    const TextFit wide = engine.Fit(Request(text));
    const TextFit wrapped = engine.Fit(Request(text, {400, 0}));
    EXPECT_LE(wrapped.size.x, 400);
    // More than twice the height of one line means that the text took at least three lines.
    EXPECT_GT(wrapped.size.y, 2 * wide.size.y);
    EXPECT_FALSE(wrapped.clipped);
    // Without wrapping the line keeps its full width, so the same 400 units now cut it off and the
    // fit has to say so.
    TextStyle noWrap;
    noWrap.wrap = false;
    const TextFit overflow = engine.Fit(Request(text, {400, 0}, noWrap));
    EXPECT_NEAR(overflow.size.x, wide.size.x, 0.5f);
    EXPECT_TRUE(overflow.clipped);
}

TEST_F(TextEngineTest, ShrinksToFitDownToTheMinimum) {
    TextStyle style;
    style.size = 48;
    style.minSize = 20;
    style.shrinkToFit = true;
    const std::string text = "Continue playing";

    struct Case {
        Vec2 box;
        bool shrinks, clipped;
    };
    // One case for each outcome: room at full size, room after shrinking, and too little room even
    // at the minimum. In the last the size must stop at exactly 20 and the fit report clipping,
    // since going lower would break the style's floor.
    const Case cases[] = {{{800, 80}, false, false}, {{250, 60}, true, false}, {{60, 20}, true, true}};
    for (const Case& c : cases) {
        const TextFit fit = engine.Fit(Request(text, c.box, style));
        EXPECT_EQ(fit.usedSize < style.size, c.shrinks) << c.box.x;
        EXPECT_EQ(fit.clipped, c.clipped) << c.box.x;
        EXPECT_GE(fit.usedSize, style.minSize);
        if (c.clipped) {
            EXPECT_EQ(fit.usedSize, style.minSize);
        } else {
            // Half a unit of slack allows for rounding in the measured size.
            EXPECT_LE(fit.size.x, c.box.x + 0.5f);
            EXPECT_LE(fit.size.y, c.box.y + 0.5f);
        }
    }
    // Shrinking settles near the largest size that fits: a step up would not.
    const TextFit fit = engine.Fit(Request(text, {250, 60}, style));
    TextStyle larger = style;
    // The search may stop a little short of the best size, but by less than 1.5: had it settled at
    // 30, then 31.5 would have to overflow. Shrinking is switched off so that the larger size is
    // really used and not fitted down again.
    larger.size = fit.usedSize + 1.5f;
    larger.shrinkToFit = false;
    EXPECT_TRUE(engine.Fit(Request(text, {250, 60}, larger)).clipped);
}

// A one-line text that is too wide even at its smallest size ends in an ellipsis inside its box,
// in either direction of writing; one that fits by shrinking keeps all of its letters.
TEST_F(TextEngineTest, AOneLineTextTooWideAtItsSmallestSizeEndsInAnEllipsis) {
    TextStyle style;
    style.size = 28;
    style.minSize = 20;
    style.shrinkToFit = true;
    style.wrap = false;
    style.ellipsize = true;
    struct Case {
        const char* text;
        const char* language;
        bool cut;
    };
    // The wide Latin and the Arabic text exceed 160 units even at size 20 and are cut. The name
    // fits somewhere between 20 and 28, so shrinking alone is enough.
    const Case cases[] = {{"WWWWWWWWWWWWWWWW", "en", true},
                          {"Maximilian", "en", false},
                          {"عبدالرحمن الشمري الكبير", "ar", true}};
    for (const Case& c : cases) {
        TextRequest request = Request(c.text, {160, 44}, style);
        request.language = c.language;
        const TextFit fit = engine.Fit(request);
        EXPECT_FALSE(fit.clipped) << c.text;
        EXPECT_LE(fit.size.x, 160.5f) << c.text;
        EXPECT_LT(fit.size.y, 44.5f) << c.text;
        // The flag for broken words is also set when an ellipsis replaces letters, so a caller can
        // tell a shortened text from one that merely shrank, although neither counts as clipped.
        EXPECT_EQ(fit.breaksWords, c.cut) << c.text;
    }
    // The same text and box without the ellipsis: the overflow then has to be reported as
    // clipping.
    TextStyle plain = style;
    plain.ellipsize = false;
    EXPECT_TRUE(engine.Fit(Request("WWWWWWWWWWWWWWWW", {160, 44}, plain)).clipped);
}

TEST_F(TextEngineTest, ShrinksRatherThanBreakALongWord) {
    TextStyle style;
    style.size = 48;
    style.minSize = 16;
    style.shrinkToFit = true;
    // The box has height to spare for one line at 48, so it is the width that forces the size
    // down. Breaking the word would also satisfy the width, which is why the flag is checked as
    // well as the size.
    const TextFit fit = engine.Fit(Request("Überstichpunkte", {200, 120}, style));
    EXPECT_LT(fit.usedSize, 48);
    EXPECT_FALSE(fit.breaksWords);
    EXPECT_LE(fit.size.x, 200.5f);
}

// Nastaliq's line is far taller than what it draws. A box shorter than the line but taller than
// the ink holds the text at its full size, with the ink set inside the box; a box shorter than the
// ink at the smallest size, or too narrow for a line that may not wrap, still reports clipping.
TEST_F(TextEngineTest, ATallLineFitsByItsInkButOverflowingInkIsClipped) {
    const std::string text = "روزانہ انعام";
    TextStyle style;
    style.size = 32;
    style.minSize = 28;
    style.shrinkToFit = true;
    style.wrap = false;
    TextLayout::Options options;
    // One pixel per unit, so the boxes measured here can be compared directly with the request's
    // box.
    options.fontPixels = style.size;
    const TextLayout layout(RichText::Parse(text, true), style, "ur", options);
    const PixelBox logical = layout.Logical(), ink = layout.Ink();
    // A precondition of the test: unless the ink is clearly shorter than the line, no box height
    // lies between the two.
    ASSERT_LT(ink.height, 0.8f * logical.height);

    TextRequest request = Request(text, {400, (ink.height + logical.height) / 2}, style);
    request.language = "ur";
    const TextFit fits = engine.Fit(request);
    EXPECT_FALSE(fits.clipped);
    EXPECT_EQ(fits.usedSize, style.size);
    // Centred: the block is moved so that its ink stands in the middle of the box.
    const float inkTop = (request.box.y - logical.height) / 2 + ink.y - logical.y + fits.inkShift;
    EXPECT_NEAR(inkTop, (request.box.y - ink.height) / 2, 1);

    // Shrinking from 32 to 28 keeps 0.875 of the size, so neither 0.6 of the ink's height nor,
    // below, half the line's width can be reached. The second box has the full line height, which
    // leaves the width as the sole cause.
    request.box.y = 0.6f * ink.height;
    EXPECT_TRUE(engine.Fit(request).clipped) << "the ink is taller than the box";
    request.box = {0.5f * logical.width, logical.height};
    EXPECT_TRUE(engine.Fit(request).clipped) << "the line is wider than the box";
}

TEST_F(TextEngineTest, TagSizesShrinkWithTheText) {
    TextStyle style;
    style.shrinkToFit = true;
    style.minSize = 10;
    // The tag's 72 is scaled along with the fitted size. Were it held fixed, shrinking the words
    // would leave the heart as large as before.
    const TextFit plain = engine.Fit(Request("<size=72>♥</size> follow suit", {200, 100}, style));
    EXPECT_LT(plain.usedSize, style.size);
    EXPECT_LE(plain.size.x, 200.5f);
    EXPECT_LE(plain.size.y, 100.5f);
}

TEST_F(TextEngineTest, MeasuresPreferredSizes) {
    TextStyle style;
    // The last argument is the wrap width, where 0 means no wrapping.
    const Vec2 word = engine.Measure("Trump", true, style, "en", 0);
    style.size *= 2;
    const Vec2 twice = engine.Measure("Trump", true, style, "en", 0);
    EXPECT_NEAR(twice.x, 2 * word.x, 0.02f * word.x);
    EXPECT_NEAR(twice.y, 2 * word.y, 0.02f * word.y);

    const std::string sentence = "Bid how many tricks you will take this round";
    const Vec2 line = engine.Measure(sentence, true, TextStyle{}, "en", 0);
    // At 1 / 2.5 of its full width the sentence cannot fit on two lines, so at least three are
    // expected; the factor 0.95 leaves room for rounding in the line height.
    const Vec2 wrapped = engine.Measure(sentence, true, TextStyle{}, "en", line.x / 2.5f);
    EXPECT_GE(wrapped.y, 3 * word.y * 0.95f);
    EXPECT_GT(engine.Measure("<size=80>Trump</size>", true, TextStyle{}, "en", 0).x, 1.5f * word.x);
    // With rich text off the tag's characters are measured as letters, which makes the line far
    // longer than the enlarged word.
    EXPECT_GT(engine.Measure("<size=80>Trump</size>", false, TextStyle{}, "en", 0).x, 3 * word.x);
}

TEST_F(TextEngineTest, TypewriterRevealIsDrawnFreshAndStaysInPlace) {
    TextRequest request = Request("آپ کی باری", {600, 100});
    request.language = "ur";
    const auto whole = engine.Render(request);
    EXPECT_TRUE(whole->fit.rightToLeft);
    // The steps below need a text with more than the two clusters that are revealed first.
    ASSERT_GT(whole->fit.clusterCount, 3);
    request.visibleClusters = 2;
    const auto part = engine.Render(request);
    EXPECT_NE(part->raster.bitmap->Id(), whole->raster.bitmap->Id());
    // The partial drawing keeps the bitmap size and left edge of the whole, so letters do not move
    // as more of them appear.
    EXPECT_EQ(part->raster.bitmap->Width(), whole->raster.bitmap->Width());
    EXPECT_EQ(part->raster.left, whole->raster.left);
    request.visibleClusters = 0;
    EXPECT_EQ(engine.Render(request)->raster.bitmap, nullptr);
    // A count past the end means the whole text and must find the cached entry of the full
    // drawing, not make a second copy of it.
    request.visibleClusters = whole->fit.clusterCount + 5;
    EXPECT_EQ(engine.Render(request), whole);
}

// The renderer frees a text's pixels once it has them as a texture; drawn again, they are the
// same, shrunk, wrapped or partly revealed.
TEST_F(TextEngineTest, ARasterLetGoIsDrawnAgainTheSame) {
    TextStyle shrinking;
    shrinking.size = 40;
    shrinking.wrap = true;
    shrinking.shrinkToFit = true;
    shrinking.minSize = 20;
    shrinking.outlineWidth = 2;
    shrinking.shadowColor = Color{0, 0, 0, 0.5f};
    TextRequest revealed = Request("آپ کی باری", {600, 100});
    revealed.language = "ur";
    revealed.visibleClusters = 3;
    // Three kinds of drawing that must be repeatable from what the bitmap remembers: a plain line,
    // a shrunk and wrapped text with outline and shadow, and a partial reveal.
    const std::vector<TextRequest> requests{
        Request("Collect the trick", {0, 0}),
        Request("Every seat bids the tricks it expects to take", {260, 90}, shrinking),
        revealed,
    };
    for (const TextRequest& request : requests) {
        const BitmapPtr bitmap = engine.Render(request)->raster.bitmap;
        ASSERT_TRUE(bitmap) << request.text;
        const std::size_t bytes = static_cast<std::size_t>(bitmap->Pitch()) * bitmap->Height();
        // A copy, made before the release, because the bitmap's own buffer is given up on the next
        // line.
        const std::vector<std::uint8_t> drawn(bitmap->Pixels(), bitmap->Pixels() + bytes);
        ASSERT_TRUE(bitmap->LetPixelsGo()) << request.text;
        EXPECT_FALSE(bitmap->HoldsPixels());
        // Asking for the pixels again is what makes the bitmap redraw them; no new Render call is
        // involved.
        const std::vector<std::uint8_t> again(bitmap->Pixels(), bitmap->Pixels() + bytes);
        EXPECT_TRUE(drawn == again) << request.text;
    }
}

TEST_F(TextEngineTest, EmptyAndHostileTextsDrawSafely) {
    // The fifth text needs its explicit length of 6 to keep the trailing NUL after two invalid
    // bytes and an open tag.
    for (const std::string& text : std::vector<std::string>{"", "<", "</color>", "<color=#FF0000>",
                                                            std::string("\xff\xfe<b>\0", 6), "&amp;<&>"}) {
        const auto rendered = engine.Render(Request(text, {300, 100}));
        EXPECT_GE(rendered->fit.clusterCount, 0);
    }
    EXPECT_EQ(engine.Render(Request(""))->raster.bitmap, nullptr);
    // Entities are not decoded: the five characters of the first one and the three that follow
    // make eight clusters.
    EXPECT_EQ(engine.Fit(Request("&amp;<&>")).clusterCount, 8);
}

TEST_F(TextEngineTest, TagColoursReachThePixels) {
    auto strongest = [&](const std::string& text) {
        const Bitmap& b = *engine.Render(Request(text))->raster.bitmap;
        // Keeps the four channel bytes of the pixel with the highest alpha. Edge pixels are only
        // partly covered, so the strongest one shows the colour as it was asked for.
        std::array<int, 4> best{};
        for (int i = 0; i < b.Width() * b.Height(); ++i)
            if (b.Pixels()[i * 4 + 3] > best[3]) std::copy_n(b.Pixels() + i * 4, 4, best.begin());
        return best;
    };
    const auto red = strongest("<color=#FF000080>I</color>");
    // Hex 80 is 128. Red stays above 240 at that alpha, which shows that colours are not
    // multiplied by alpha; if they were, red would be near 128 too.
    EXPECT_NEAR(red[3], 128, 2);
    EXPECT_GT(red[0], 240);
    EXPECT_LT(red[1], 15);
    const auto quoted = strongest("<color=\"#00FF00\">I</color>");
    EXPECT_EQ(quoted[3], 255);
    EXPECT_GT(quoted[1], 240);
    EXPECT_LT(quoted[0], 15);
}

TEST_F(TextEngineTest, LineSpacingSpreadsTheLines) {
    TextStyle style;
    const float normal = engine.Fit(Request("one\ntwo\nthree", {}, style)).size.y;
    style.lineSpacing = 1.5f;
    const float spread = engine.Fit(Request("one\ntwo\nthree", {}, style)).size.y;
    // Even if only the two steps between lines stretch, the height goes from 3 lines to 1 + 2 *
    // 1.5 = 4, a ratio of about 1.33.
    EXPECT_GT(spread, 1.3f * normal);
}

TEST_F(TextEngineTest, OutlineAndShadowWidenTheBitmapNotTheBlock) {
    TextStyle style;
    // A hard shadow keeps its reach equal to its offset, so the heights compared below are not
    // enlarged by a blur.
    style.shadowBlur = 0;
    const auto plain = engine.Render(Request("Win", {}, style));
    style.outlineWidth = 4;
    style.outlineColor = Color{0, 0, 1, 1};
    const auto outlined = engine.Render(Request("Win", {}, style));
    style.shadowColor = Color{1, 0, 0, 1};
    style.shadowOffset = {0, -12};  // down
    const auto shadowed = engine.Render(Request("Win", {}, style));

    EXPECT_EQ(outlined->fit.size, plain->fit.size);
    EXPECT_GT(outlined->raster.bitmap->Width(), plain->raster.bitmap->Width());
    // The shadow is a copy moved down by 12, so about 12 rows are added; 10 allows for rounding.
    EXPECT_GE(shadowed->raster.bitmap->Height(), outlined->raster.bitmap->Height() + 10);
    EXPECT_EQ(shadowed->raster.top, outlined->raster.top);  // the shadow only reaches down

    // The bottom rows hold only the red shadow; the rows at the block's top only blue outline
    // and white fill.
    const Bitmap& b = *shadowed->raster.bitmap;
    auto pixel = [&](int x, int y) { return b.Pixels() + (y * b.Width() + x) * 4; };
    int shadowPixels = 0;
    // Six rows are well inside the 12 that the shadow adds, so no outline reaches them. Pixels at
    // or below half alpha are skipped as edges.
    for (int y = b.Height() - 6; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (pixel(x, y)[3] > 128) {
                ++shadowPixels;
                EXPECT_GT(pixel(x, y)[0], 200);
                EXPECT_LT(pixel(x, y)[2], 50);
            }
    // Without this the loop would also pass when no shadow was drawn at all.
    EXPECT_GT(shadowPixels, 0);
}

TEST_F(TextEngineTest, SoftShadowHasASoftEdge) {
    TextStyle style;
    style.shadowColor = Color::Black();
    style.shadowOffset = {0, -20};
    style.shadowBlur = 0;
    // Pixels in the middle column that are neither clear nor solid: the edges.
    auto edgePixels = [&](const RenderedText& r) {
        const Bitmap& b = *r.raster.bitmap;
        int count = 0;
        for (int y = 0; y < b.Height(); ++y) {
            const int alpha = b.Pixels()[(y * b.Width() + b.Width() / 2) * 4 + 3];
            // The comparison adds 0 or 1. The limits 10 and 245 leave out pixels that are all but
            // clear or all but solid.
            count += alpha > 10 && alpha < 245;
        }
        return count;
    };
    const int hard = edgePixels(*engine.Render(Request("I", {}, style)));
    style.shadowBlur = 9;
    const int soft = edgePixels(*engine.Render(Request("I", {}, style)));
    // The letter and its shadow each have a top and a bottom edge in this column, which gives at
    // most four partly covered pixels. A blur turns the shadow's edges into ramps several pixels
    // long.
    EXPECT_LE(hard, 4);
    EXPECT_GE(soft, 6);
}

TEST_F(TextEngineTest, CaretFollowsTheWritingDirection) {
    TextRequest latin = Request("abc");
    const float width = engine.Fit(latin).size.x;
    EXPECT_NEAR(engine.CaretOffset(latin, 0), 0, 0.5f);
    EXPECT_NEAR(engine.CaretOffset(latin, 3), width, 0.5f);
    const float middle = engine.CaretOffset(latin, 1);
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, width);

    TextRequest arabic = Request("دور");
    arabic.language = "ar";
    const float arabicWidth = engine.Fit(arabic).size.x;
    // Offset 0 is where reading starts, which is the right edge here, so the caret runs from the
    // full width down to 0.
    EXPECT_NEAR(engine.CaretOffset(arabic, 0), arabicWidth, 0.5f);
    // Offsets count bytes: three Arabic letters of two bytes each end at 6. An offset past the
    // end, such as 99, is held to the end.
    EXPECT_NEAR(engine.CaretOffset(arabic, 6), 0, 0.5f);
    EXPECT_NEAR(engine.CaretOffset(arabic, 99), 0, 0.5f);
}

TEST(TextLanguage, KnowsDirectionAndFallsBackToEnglish) {
    for (const char* code : {"ar", "ur"}) EXPECT_TRUE(TextLanguage::IsRightToLeft(code));
    for (const char* code : {"en", "de", "es", "fr", "hi", "in", "it", "pt", "bn", "ne"})
        EXPECT_FALSE(TextLanguage::IsRightToLeft(code));
    EXPECT_EQ(TextLanguage::Resolve("xx"), "en");
    // The code in is the older ISO code for Indonesian; the shaping tag is the current one, id.
    EXPECT_EQ(TextLanguage::ShapingTag("in"), "id");

    // Only real changes count. The first call moves to Arabic, the second repeats it and adds
    // nothing, and the unknown zz resolves to English, a second change, hence + 2. This needs a
    // current language other than Arabic at the start, and it leaves English set.
    const std::uint64_t revision = TextLanguage::Revision();
    TextLanguage::SetCurrent("ar");
    EXPECT_TRUE(TextLanguage::IsRightToLeft(""));
    TextLanguage::SetCurrent("ar");
    TextLanguage::SetCurrent("zz");
    EXPECT_EQ(TextLanguage::Current(), "en");
    EXPECT_EQ(TextLanguage::Revision(), revision + 2);
}

}  // namespace
}  // namespace pk
