/*
 * Lays text out with the bundled fonts and checks the result at glyph level: where clusters end,
 * which face is chosen, which side a line starts on, how it wraps and how it scales. Layout builds
 * a TextLayout from parsed text, and the tests then either read its measurements or rasterise it,
 * wholly or up to a number of clusters, and examine the alpha channel. Comparing alpha values
 * avoids stored reference images. Samples in several scripts are used because joining letters,
 * conjuncts and right-to-left order are where a simple per-character approach fails.
 */
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include "TextSamples.h"
#include "platform/text/TextLanguage.h"

namespace pk {
namespace {

// Tags are parsed, the style is the default one, and a wrap width of 0 leaves the text on one
// line.
std::unique_ptr<TextLayout> Layout(const std::string& text, const std::string& language, float pixels = 40,
                                   float wrapWidth = 0) {
    TextLayout::Options options;
    options.fontPixels = pixels;
    options.wrapWidth = wrapWidth;
    return std::make_unique<TextLayout>(RichText::Parse(text, true), TextStyle{}, language, options);
}

// A missing bitmap counts as no ink. Any alpha above zero counts, so faint edge pixels are
// included and newly revealed letters raise the number.
int InkPixels(const TextRaster& raster) {
    if (!raster.bitmap) return 0;
    int count = 0;
    const Bitmap& b = *raster.bitmap;
    for (int i = 0; i < b.Width() * b.Height(); ++i) count += b.Pixels()[i * 4 + 3] > 0;
    return count;
}

// The horizontal centre of the drawn ink, as a share of the bitmap's width.
float InkCentre(const TextRaster& raster) {
    // An average of the columns weighted by alpha. Equal ink in columns 10 and 30 of a bitmap 40
    // wide gives 20 / 40 = 0.5. Values above 0.5 mean that the ink leans to the right.
    const Bitmap& b = *raster.bitmap;
    double sum = 0, weight = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const int a = b.Pixels()[(y * b.Width() + x) * 4 + 3];
            sum += double(x) * a;
            weight += a;
        }
    // A bitmap without ink has no centre; -1 lies outside the normal range and also avoids
    // dividing by zero.
    return weight > 0 ? float(sum / weight / b.Width()) : -1;
}

struct ClusterCase {
    const char* name;
    std::string language;
    std::string text;
    std::vector<std::string> clusters;  // the reveal steps, in order
};

class ClusterSteps : public testing::TestWithParam<ClusterCase> {};

TEST_P(ClusterSteps, NeverSplitWhatTheFontJoins) {
    const ClusterCase& c = GetParam();
    auto layout = Layout(c.text, c.language);
    std::vector<std::string> steps;
    int start = 0;
    // The ends are byte offsets into the text, so each step is the slice from the previous end.
    // For e with a combining accent followed by a, the ends are 3 and 4, since the accent takes
    // two bytes.
    for (int end : layout->ClusterEnds()) {
        steps.push_back(c.text.substr(start, end - start));
        start = end;
    }
    EXPECT_EQ(steps, c.clusters);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ClusterSteps,
    testing::Values(
        // Conjuncts and vowel signs stay with their consonants.
        ClusterCase{"HindiConjuncts", "hi", "क्षत्रिय", {"क्ष", "त्रि", "य"}},
        ClusterCase{"HindiVowelSigns", "hi", "आपकी बारी", {"आ", "प", "की", " ", "बा", "री"}},
        ClusterCase{"NepaliNasal", "ne", "तपाईं", {"त", "पा", "ईं"}},
        ClusterCase{"BengaliConjunct", "bn", "ক্ষমা", {"ক্ষ", "মা"}},
        ClusterCase{"BengaliReph", "bn", "কর্ম", {"ক", "র্ম"}},
        // The Naskh face draws lam and alef as two joined glyphs, so they may appear one by one.
        ClusterCase{"ArabicLetters", "ar", "سلام", {"س", "ل", "ا", "م"}},
        ClusterCase{"ArabicWithMark", "ar", "بَيت", {"بَ", "ي", "ت"}},
        ClusterCase{"Urdu", "ur", "پتا", {"پ", "ت", "ا"}},
        ClusterCase{"LatinCombining", "en", "e\u0301a", {"e\u0301", "a"}}),
    [](const testing::TestParamInfo<ClusterCase>& param) { return std::string(param.param.name); });

TEST(TextLayout, PartialRevealDrawsTheWholeTextsShapes) {
    // A prefix drawn on its own would take other letter forms (a final form where the whole
    // word has a medial one). A reveal must only ever show pixels of the whole drawing.
    for (const auto& [language, text] : std::vector<std::pair<std::string, std::string>>{
             {"ar", "العب ورقة"}, {"ur", "آپ کی باری"}, {"hi", "क्षत्रिय"}, {"bn", "ক্ষমা করুন"}}) {
        auto layout = Layout(text, language);
        const TextRaster whole = layout->Rasterise();
        const std::vector<int>& ends = layout->ClusterEnds();
        const int count = static_cast<int>(ends.size());
        int previousInk = 0;
        // Stops one short of the full count; the last cluster is checked after the loop against
        // the whole drawing.
        for (int visible = 1; visible < count; ++visible) {
            // Looks at the last byte of the newly revealed cluster. A space adds no ink, so that
            // step must leave the count equal where the others must raise it.
            const bool space = text[ends[visible - 1] - 1] == ' ';
            const TextRaster part = layout->Rasterise(visible);
            // Equal dimensions are needed first, because the loop below compares pixels by index
            // and would otherwise match different places.
            ASSERT_EQ(part.bitmap->Width(), whole.bitmap->Width());
            ASSERT_EQ(part.bitmap->Height(), whole.bitmap->Height());
            // Counts pixels where the partial drawing is stronger than the whole by more than 2
            // alpha levels, a margin for rounding. A letter in another form would leave ink
            // outside the whole drawing's shapes.
            int excess = 0;
            for (int i = 0; i < whole.bitmap->Width() * whole.bitmap->Height(); ++i)
                excess += part.bitmap->Pixels()[i * 4 + 3] > whole.bitmap->Pixels()[i * 4 + 3] + 2;
            EXPECT_EQ(excess, 0) << language << " step " << visible;
            const int ink = InkPixels(part);
            if (space)
                EXPECT_EQ(ink, previousInk) << language << " step " << visible;
            else
                EXPECT_GT(ink, previousInk) << language << " step " << visible;
            previousInk = ink;
        }
        EXPECT_GT(InkPixels(whole), previousInk) << language;
    }
}

TEST(TextLayout, RightToLeftLanguagesStartOnTheRight) {
    for (const std::string language : {"ar", "ur", "en", "hi"}) {
        auto layout = Layout(language == "ar" || language == "ur" ? "دور الآن" : "turn now", language);
        const bool rtl = TextLanguage::IsRightToLeft(language);
        EXPECT_EQ(layout->RightToLeft(), rtl) << language;
        // Three clusters are the first three letters in reading order. The bitmap keeps the full
        // text's width, so their centre falls in the right half for right-to-left text and in the
        // left half otherwise.
        const float firstWord = InkCentre(layout->Rasterise(3));
        EXPECT_EQ(firstWord > 0.5f, rtl) << language << " first cluster centre " << firstWord;
    }
}

TEST(TextLayout, LatinTextInAnArabicLabelIsLaidOutRightToLeft) {
    // The base direction comes from the language, not from the first strong character.
    auto layout = Layout("abc دور", "ar");
    // The first three clusters are the Latin letters. They come first in the text, so in a
    // right-to-left line they stand at the right, although they still read left to right among
    // themselves.
    EXPECT_GT(InkCentre(layout->Rasterise(3)), 0.5f);
}

TEST(TextLayout, EverySampleHasAllItsGlyphs) {
    for (const auto& sample : test::TextSamples()) {
        auto layout = Layout(sample.text, sample.language);
        EXPECT_EQ(layout->UnknownGlyphCount(), 0) << sample.language;
        // Guards the glyph check: a layout that came out empty would have no unknown glyphs
        // either.
        EXPECT_GT(layout->Logical().width, 100) << sample.language;
    }
    // Chinese characters and card suits in an English label have to be found through fallback
    // faces.
    EXPECT_EQ(Layout("出牌 中文 ♥♣♦♠", "en")->UnknownGlyphCount(), 0);
}

TEST(TextLayout, EachLanguageGetsItsOwnFace) {
    const std::pair<const char*, const char*> cases[] = {{"en", "Lato"},
                                                         {"ar", "Noto Naskh Arabic"},
                                                         {"ur", "Noto Nastaliq Urdu"},
                                                         {"hi", "Noto Sans Devanagari"},
                                                         {"ne", "Noto Sans Devanagari"},
                                                         {"bn", "Noto Sans Bengali"}};
    for (const auto& [language, family] : cases)
        for (const auto& sample : test::TextSamples())
            if (sample.language == language) {
                // Asks for the family of the first face used, so it checks the language's own
                // choice and not a fallback further along the line.
                EXPECT_EQ(Layout(sample.text, language)->FirstFamily(), family);
            }
}

TEST(TextLayout, WrapsAtTheWidth) {
    const std::string text = "Win the trick with the highest card of the suit led";
    auto single = Layout(text, "en");
    auto wrapped = Layout(text, "en", 40, 300);
    EXPECT_EQ(single->LineCount(), 1);
    // The width limit alone would also hold for text that was cut off, so the line count and the
    // height confirm that the words moved to further lines.
    EXPECT_GE(wrapped->LineCount(), 3);
    EXPECT_LE(wrapped->Logical().width, 300);
    EXPECT_GT(wrapped->Logical().height, 2.5f * single->Logical().height);
}

TEST(TextLayout, ScalesLinearlyWithPixelSize) {
    // Hinting is off: a layout at twice the size is twice as wide, so that a tweened scale and a
    // fitted size agree with what is drawn.
    for (const auto& sample : test::TextSamples()) {
        const float small = Layout(sample.text, sample.language, 20)->Logical().width;
        const float large = Layout(sample.text, sample.language, 40)->Logical().width;
        EXPECT_NEAR(large / small, 2.0f, 0.01f) << sample.language;
    }
}

}  // namespace
}  // namespace pk
