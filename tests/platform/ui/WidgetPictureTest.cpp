// Widgets drawn through the real draw list and renderer, read back pixel by pixel. Set
// PIKORA_SHOT_DIR to keep the picture.
#include <cstdlib>

#include "WidgetScene.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/DrawOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"

namespace pk {
namespace {

constexpr int kWidth = 480, kHeight = 270;

struct Rgb {
    int r, g, b;
};

class WidgetPictureTest : public test::WidgetScene {
  protected:
    WidgetPictureTest() {
        Screen::Set(kWidth, kHeight);
        // The reference resolution equals the screen's, so one canvas unit is one pixel and the
        // tests can give sizes and sample points in pixels.
        canvas.GetComponent<CanvasScaler>()->referenceResolution = {kWidth, kHeight};
        renderer = Renderer::CreateHidden(kWidth, kHeight, Renderer::Backend::Software);
    }
    // Runs a frame first, so that changes a test has just made are laid out, then builds the whole
    // list afresh and reads the pixels back before presenting.
    std::shared_ptr<Bitmap> Draw(const char* name) {
        Frame();
        DrawList list;
        DrawListBuilder builder;
        builder.Build(list, DrawOrder::Current());
        renderer->BeginFrame(Color::Black());
        renderer->Draw(list);
        auto frame = renderer->ReadPixels();
        renderer->Present();
        if (const char* dir = std::getenv("PIKORA_SHOT_DIR"))
            frame->SavePng(std::string(dir) + "/" + name + ".png");
        return frame;
    }
    // The pixel under a point of a node's own space.
    static Rgb At(const Bitmap& frame, const Node& node, Vec2 local) {
        const Vec2 screen = ScreenAt(node, local);
        const int x = static_cast<int>(screen.x);
        // Screen y counts up from the bottom while bitmap rows count down from the top: with a
        // height of 270, y = 0 is row 269. Columns are 4 bytes apart, rows a pitch apart.
        const int yDown = frame.Height() - 1 - static_cast<int>(screen.y);
        const std::uint8_t* p = frame.Pixels() + yDown * frame.Pitch() + x * 4;
        return {p[0], p[1], p[2]};
    }

    std::unique_ptr<Renderer> renderer;
};

// A picture red in its upper half and blue in its lower half.
Sprite RedOverBlue() {
    auto bitmap = std::make_shared<Bitmap>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = bitmap->Pixels() + y * bitmap->Pitch() + x * 4;
            p[0] = y < 4 ? 255 : 0;
            p[1] = 0;
            p[2] = y < 4 ? 0 : 255;
            p[3] = 255;
        }
    return Sprite::FromBitmap(bitmap);
}

TEST_F(WidgetPictureTest, ParticlesDrawUprightAndTintedOnce) {
    // The renderer is checked here because a fatal assertion cannot stand in a constructor;
    // without the check Draw could go through a null pointer.
    ASSERT_TRUE(renderer);
    Node& plain = canvas.AddChild("plain");
    plain.SetAnchoredPosition({-120, 0});
    auto& grey = plain.AddComponent<ParticleSystem>();
    // The one particle comes from Emit, and with no speed it stays on the node's centre through
    // the frame that Draw runs, where it is sampled.
    grey.playOnActivate = false;
    grey.startSpeed = {0, 0};
    grey.startSize = {40, 40};
    grey.SetTint(Color::Grey(0.5f));
    grey.Emit(1);

    Node& pictured = canvas.AddChild("pictured");
    pictured.SetAnchoredPosition({120, 0});
    auto& sprite = pictured.AddComponent<ParticleSystem>();
    sprite.playOnActivate = false;
    sprite.startSpeed = {0, 0};
    sprite.startSize = {60, 60};
    sprite.SetSprite(RedOverBlue());
    sprite.Emit(1);

    const auto frame = Draw("particles");
    const Rgb g = At(*frame, plain, {0, 0});
    EXPECT_NEAR(g.r, 128, 3);  // a doubled tint would show 64
    // The particle is 60 high and so reaches 30 from its centre: 20 up and 20 down fall in the two
    // halves of the picture, and 40 falls outside, on the black clear. An upside-down picture
    // would swap red and blue.
    const Rgb top = At(*frame, pictured, {0, 20});
    const Rgb bottom = At(*frame, pictured, {0, -20});
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 50);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 50);
    const Rgb outside = At(*frame, pictured, {0, 40});
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);
}

TEST_F(WidgetPictureTest, ASliderFillsToItsValueAndAFocusedFieldShowsItsCaret) {
    ASSERT_TRUE(renderer);
    Node& bar = AddBox(canvas, "bar", {200, 20}, {0, 60});
    bar.GetComponent<Graphic>()->SetTint(Color::Grey(0.2f));
    Node& fill = bar.AddChild("fill");
    fill.AddComponent<Image>().SetTint(Color::FromHex("#20C040"));
    auto& slider = bar.AddComponent<Slider>();
    slider.fillRect.Reset(&fill);
    slider.SetValue(0.3f);
    fill.SetOffsets({0, 0}, {0, 0});

    Node& box = AddBox(canvas, "field", {300, 50}, {0, -50});
    box.GetComponent<Graphic>()->SetTint(Color::Grey(0.1f));
    auto& field = box.AddComponent<InputField>();
    Frame();
    TextStyle style = field.textLabel->Style();
    style.align = TextAlign::Left;
    style.size = 30;
    field.textLabel->SetStyle(style);
    field.caretColor = Color::FromHex("#FFFF00");
    field.SetText("Zoë");
    field.ActivateInput();

    const auto frame = Draw("slider_and_field");
    // The bar runs from -100 to 100, so a value of 0.3 fills 60 units, up to -40. The samples at
    // -50 and -30 lie 10 to each side of that edge; green is 192 in the fill and about 51 in the
    // bar.
    EXPECT_GT(At(*frame, bar, {-100 + 50, 0}).g, 150);  // inside the 30 % fill
    EXPECT_LT(At(*frame, bar, {-100 + 70, 0}).g, 100);  // beyond it
    // The caret stands after the text: somewhere right of the start, yellow.
    const Node& caret = *field.textLabel->GetNode().Find("Caret");
    const Rgb mark = At(*frame, caret, {0, 0});
    EXPECT_GT(mark.r, 200);
    EXPECT_GT(mark.g, 200);
    // The low blue tells the yellow caret from white, which would pass the red and green checks.
    EXPECT_LT(mark.b, 80);
    EXPECT_GT(caret.AnchoredPosition().x, 20);
}

}  // namespace
}  // namespace pk
