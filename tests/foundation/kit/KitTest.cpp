/*
 * Holds the kit's style, art and widgets to measurable limits: text size and contrast, touch
 * target size, sliced sprites, tab and bar behaviour, and mirrored alignment. The style tests need
 * no scene and compare palette colours through Luminance and Contrast. The widget tests build
 * under a root node in a test world and read the resulting nodes. The reading test changes the
 * current language, which is global, and puts it back at the end.
 */
#include "foundation/kit/Kit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/WorldFixture.h"
#include "foundation/kit/KitBar.h"
#include "platform/text/TextLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by how
// bright the eye finds it. The weights add up to 1, so white gives 1 and black 0. Alpha is
// ignored.
double Luminance(Color c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The order of the arguments does not matter, since the lighter colour is always divided by the
// darker. Black on white gives 1.05 / 0.05 = 21, equal colours give 1, and 4.5 is the WCAG AA
// minimum for normal text.
double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(KitStyle, EveryTextRoleIsLargeEnoughAndReadable) {
    const KitStyle& kit = KitStyle::Main();
    const Color panel = kit.Named("panel");
    for (TextRole role : {TextRole::Display, TextRole::Title, TextRole::Heading, TextRole::Body,
                          TextRole::Caption, TextRole::Button, TextRole::Number}) {
        const TextStyle style = kit.Text(role);
        // The local variable kit does not hide the namespace here, because a name before :: is
        // looked up only among namespaces, types and templates.
        EXPECT_GE(style.size, kit::kMinText) << static_cast<int>(role);
        EXPECT_GE(Contrast(style.color, panel), 4.5) << static_cast<int>(role);
    }
}

TEST(KitStyle, ButtonCaptionsStandOutFromTheirButtons) {
    const KitStyle& kit = KitStyle::Main();
    const struct {
        ButtonTone tone;
        const char* face;
    } tones[] = {{ButtonTone::Gold, "gold"},
                 {ButtonTone::Green, "confirm"},
                 {ButtonTone::Coral, "danger"},
                 {ButtonTone::Blue, "neutral"}};
    // A caption is measured against the face of its own button, not against the panel as the text
    // roles are.
    for (const auto& t : tones)
        EXPECT_GE(Contrast(kit.ButtonLabel(t.tone).color, kit.Named(t.face)), 4.5) << t.face;
}

TEST(KitStyle, AnUnreadablePaletteStillAnswers) {
    // The expected errors are announced before the parse that sets them off. A style without a
    // palette still answers a colour lookup, with opaque magenta.
    test::ExpectErrors(2);
    const KitStyle broken = KitStyle::Parse("not json");
    EXPECT_EQ(broken.Named("gold"), (Color{1, 0, 1, 1}));
}

using KitTest = test::WorldTest;

TEST_F(KitTest, ButtonsKeepTouchTargetsAndHaveEveryStatePicture) {
    Node& root = scene->AddRoot("screen");
    // The requested 40 by 40 is only a wish: both sides must come out no smaller than the minimum
    // touch size.
    KitButton small = Kit::MakeButton(root, "okBtn", ButtonTone::Green, "OK", {40, 40});
    EXPECT_GE(small.node.SizeDelta().x, kit::kMinTouch);
    EXPECT_GE(small.node.SizeDelta().y, kit::kMinTouch);
    EXPECT_EQ(small.label.GetNode().Name(), "okBtnTxt");
    for (ButtonTone tone : {ButtonTone::Gold, ButtonTone::Green, ButtonTone::Coral, ButtonTone::Blue})
        for (ButtonState state :
             {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed, ButtonState::Disabled}) {
            const Sprite sprite = KitArt::Button(tone, state);
            EXPECT_GT(sprite.Size().x, 0) << sprite.Name();
            // A sprite with no border at all would stretch its corners along with the button.
            EXPECT_NE(sprite.Border(), Vec4(0)) << sprite.Name();
        }
    EXPECT_EQ(KitArt::Ui("panel.svg").Border(), Vec4(24, 24, 24, 24));
}

TEST_F(KitTest, TabsKeepOneOn) {
    Node& root = scene->AddRoot("screen");
    ToggleGroup& tabs = Kit::Tabs(root, "tabs", {"Daily", "Weekly", "All time"});
    Frames(1);
    // Tabs are found by the group's name plus a zero-based index, and the first one starts
    // switched on.
    Toggle& second = *tabs.GetNode().Find("tabs.tab1")->GetComponent<Toggle>();
    Toggle& first = *tabs.GetNode().Find("tabs.tab0")->GetComponent<Toggle>();
    EXPECT_TRUE(first.IsOn());
    second.Press();
    EXPECT_TRUE(second.IsOn());
    EXPECT_FALSE(first.IsOn());
}

TEST_F(KitTest, BarsClampAndHideAnEmptyFill) {
    Node& root = scene->AddRoot("screen");
    KitBar& bar = Kit::Bar(root, "expBar", {400, 36}, 0.5f);
    // The fill's width is the bar's width times the value: 400 * 0.5 = 200. A value of 2 is
    // clamped to 1 and gives 400, not 800.
    EXPECT_FLOAT_EQ(bar.fill->SizeDelta().x, 200);
    bar.SetValue(2);
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    EXPECT_FLOAT_EQ(bar.fill->SizeDelta().x, 400);
    bar.SetValue(0);
    EXPECT_FALSE(bar.fill->ActiveSelf());
}

// A text set at the start of its line sits where the language starts reading; only the side
// swaps, never the height.
TEST(KitReadingTest, RightToLeftLanguagesSwapLeftAndRightOnly) {
    const struct {
        TextAlign written, rightToLeft;
    } cases[] = {
        {TextAlign::UpperLeft, TextAlign::UpperRight}, {TextAlign::Upper, TextAlign::Upper},
        {TextAlign::UpperRight, TextAlign::UpperLeft}, {TextAlign::Left, TextAlign::Right},
        {TextAlign::Center, TextAlign::Center},        {TextAlign::Right, TextAlign::Left},
        {TextAlign::LowerLeft, TextAlign::LowerRight}, {TextAlign::Lower, TextAlign::Lower},
        {TextAlign::LowerRight, TextAlign::LowerLeft},
    };
    for (const char* language : {"en", "de", "hi", "ar", "ur"}) {
        TextLanguage::SetCurrent(language);
        // The expected side follows from the language table itself, so this loop checks that the
        // kit agrees with it, not which languages read from the right.
        const bool rtl = TextLanguage::IsRightToLeft(language);
        EXPECT_EQ(Kit::Mirror(), rtl ? -1.0f : 1.0f) << language;
        for (const auto& c : cases)
            EXPECT_EQ(Kit::Reading(c.written), rtl ? c.rightToLeft : c.written)
                << language << " " << static_cast<int>(c.written);
    }
    // Later tests in the same process would otherwise run with the last language of the loop, ur.
    TextLanguage::SetCurrent("en");
}

}  // namespace
}  // namespace pk
