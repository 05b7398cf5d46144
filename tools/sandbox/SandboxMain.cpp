// pikora-sandbox OUT.png [WxH]: a still of the engine's pieces on one screen, to judge them by eye:
// a fan of cards lying tilted on the felt and nearer the camera, the widgets in their states, and
// text in the game's scripts.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/assets/AssetFolder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/window/Engine.h"

namespace {

using namespace pk;

// Paths are relative to the art folder: "ui/coin.svg" becomes "art/ui/coin.svg".
Sprite Art(const std::string& path) {
    return Sprite::FromSvgFile("art/" + path);
}

// Returns the canvas's root node, ready for children. In camera mode it also adds a second root
// with a camera of its own, named after the canvas. An overlay canvas gets none.
Node& AddCanvas(Scene& scene, const char* name, Canvas::Mode mode, const char* layer) {
    Node& root = scene.AddRoot(name);
    root.AddComponent<CanvasScaler>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.mode = mode;
    canvas.SetSortingLayer(layer);
    if (mode == Canvas::Mode::Camera) {
        Node& eye = scene.AddRoot(std::string(name) + "Camera");
        eye.SetLocalPosition({0, 0, -1000});
        Camera& camera = eye.AddComponent<Camera>();
        // Taken as the vertical angle, 56.7 degrees at a distance of 1000 show 2 * 1000 *
        // tan(28.35°), about 1080 units. One unit on the canvas plane is then one pixel of a
        // 1080-pixel picture. Angle, camera position and plane distance must change together.
        camera.fieldOfView = 56.7f;
        canvas.camera.Reset(&camera);
        canvas.planeDistance = 1000;
    }
    return root;
}

// Returns the image, whereas most callers also need its node, which they reach through GetNode().
// The position given here lies flat on the parent. Cards with depth or tilt set theirs afterwards.
Image& AddImage(Node& parent, const std::string& name, const Sprite& sprite, Vec2 at, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.SetAnchoredPosition(at);
    node.SetSizeDelta(size);
    Image& image = node.AddComponent<Image>();
    image.SetSprite(sprite);
    return image;
}

Label& AddLabel(Node& parent, const std::string& text, Vec2 at, Vec2 size, float fontSize,
                const char* language = "") {
    Node& node = parent.AddChild("label");
    node.SetAnchoredPosition(at);
    node.SetSizeDelta(size);
    Label& label = node.AddComponent<Label>();
    TextStyle style;
    style.size = fontSize;
    style.bold = true;
    style.shadowColor = Color{0, 0, 0, 0.45f};
    label.SetStyle(style);
    // The pointer is read without a null check, so pass an empty string for no language. The
    // language is set before the text, so the text arrives with it already known.
    if (*language) label.SetLanguage(language);
    label.SetText(text);
    return label;
}

// Adds the felt, then the trick, then the hand, from the farthest to the nearest.
void BuildTable(Scene& scene) {
    Node& game = AddCanvas(scene, "Table", Canvas::Mode::Camera, "Game");
    Image& felt = AddImage(game, "felt", Art("table.svg"), {0, 0}, {2520, 1080});
    // Lets the drawing stretch to the full 2520 by 1080 whatever its own proportions.
    felt.preserveAspect = false;
    // The trick: four cards lying on the table.
    const int trick[] = {40, 12, 27, 5};
    // Bottom, right, top and left of the trick, one place for each of the four cards.
    const Vec3 slots[] = {{0, -40, 0}, {150, 70, 0}, {0, 170, 0}, {-150, 70, 0}};
    for (int i = 0; i < 4; ++i) {
        Image& card =
            AddImage(game, "trick", Art("cards/" + std::to_string(trick[i]) + ".svg"), {0, 0}, {200, 280});
        card.GetNode().SetLocalPosition(slots[i]);
        // The 38 degrees about x lay the card back on the table. The turn about z comes out as
        // -10, -3, 4 and 11 degrees, so no two cards lie alike.
        card.GetNode().SetLocalEulerAngles({38, 0, static_cast<float>(i * 7 - 10)});
        card.GetNode().SetLocalScale(0.704f);
    }
    // The hand: thirteen cards on an arc, nearer the camera.
    const int hand[] = {1, 5, 9, 11, 13, 15, 20, 24, 30, 33, 41, 47, 52};
    for (int i = 0; i < 13; ++i) {
        // Runs from -1 at the first card through 0 at the seventh to 1 at the last. The divisor
        // must stay a float, since whole-number division would give 0 for all but the two ends.
        const float t = (i - 6) / 6.0f;
        Image& card = AddImage(game, "card." + std::to_string(hand[i]),
                               Art("cards/" + std::to_string(hand[i]) + ".svg"), {0, 0}, {200, 280});
        // The square of t drops the ends of the arc: the middle card is at y -430, the outer ones
        // at x -560 and 560 and y -470. At z -120 they are 880 from the camera instead of 1000, so
        // they look about 1.14 times as large.
        card.GetNode().SetLocalPosition({t * 560, -430 - 40 * t * t, -120});
        // The sign makes the fan open upwards: the leftmost card turns by 14 degrees and the
        // rightmost by -14.
        card.GetNode().SetLocalEulerAngles({0, 0, -t * 14});
        card.GetNode().SetLocalScale(0.9f);
    }
}

void BuildWidgets(Scene& scene) {
    Node& ui = AddCanvas(scene, "Widgets", Canvas::Mode::Overlay, "UI");
    Image& panel =
        AddImage(ui, "panel", Art("ui/panel.svg").WithBorder({24, 24, 24, 24}), {-640, 250}, {560, 480});
    // The sliced type uses the border given above: the corners keep their size while the middle
    // stretches to the panel.
    panel.type = Image::Type::Sliced;
    const char* colours[] = {"gold", "green", "coral", "blue"};
    const char* words[] = {"Play", "Collect", "Leave", "Rules"};
    // The remainder picks the column and the whole-number quotient the row, so i / 2 must be
    // divided before the cast. Play is at (-120, 130), Collect at (120, 130), Leave at (-120, 20)
    // and Rules at (120, 20).
    for (int i = 0; i < 4; ++i) {
        Image& face = AddImage(
            panel.GetNode(), std::string("button.") + colours[i],
            Art(std::string("ui/button_") + colours[i] + "_normal.svg").WithBorder({24, 32, 24, 32}),
            {-120 + 240 * static_cast<float>(i % 2), 130 - 110 * static_cast<float>(i / 2)}, {220, 88});
        face.type = Image::Type::Sliced;
        face.GetNode().AddComponent<Button>();
        AddLabel(face.GetNode(), words[i], {0, 4}, {200, 80}, 34);
    }
    Image& on = AddImage(panel.GetNode(), "switch.on", Art("ui/switch_on.svg"), {-150, -110}, {120, 64});
    on.GetNode().AddComponent<Toggle>().SetIsOn(true);
    // Only a picture of the off state, with no Toggle behind it.
    AddImage(panel.GetNode(), "switch.off", Art("ui/switch_off.svg"), {0, -110}, {120, 64});
    AddImage(panel.GetNode(), "coin", Art("ui/coin.svg"), {160, -110}, {72, 72});
    Image& track = AddImage(panel.GetNode(), "bar", Art("ui/bar_track.svg"), {0, -190}, {440, 36});
    Image& fill = AddImage(track.GetNode(), "fill", Art("ui/bar_fill.svg"), {0, 0}, {440, 36});
    // The fill amount shows only with this type. At 0.62 about 273 of the 440 units are drawn.
    fill.type = Image::Type::Filled;
    fill.SetFillAmount(0.62f);
    track.GetNode().AddComponent<Slider>();

    // The scripts of the game, each in its own faces.
    struct Line {
        const char* language;
        const char* text;
    } lines[] = {
        {"ar", "اللعب بالورق متعة المساء"}, {"ur", "تاش کا کھیل شام کی رونق ہے"},
        {"hi", "पत्तों का खेल शाम की रौनक"},   {"bn", "তাসের খেলা সন্ধ্যার আনন্দ"},
        {"ne", "तासको खेल साँझको रमाइलो"},    {"de", "Überstich! Ärger über Trümpfe"},
    };
    // One label for each entry, at y 380 down to -70 in steps of 90. The count is written out, so
    // it must follow the array when a script is added.
    for (int i = 0; i < 6; ++i)
        AddLabel(ui, lines[i].text, {620, 380 - 90 * static_cast<float>(i)}, {620, 80}, 40,
                 lines[i].language);
}

}  // namespace

// Returns 2 for bad arguments and 1 when the assets, the renderer or the saving fails. The asset
// root is set before the scene is built, because the sprites are loaded from files while building.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pikora-sandbox OUT.png [WxH]\n");
        return 2;
    }
    int width = 1920, height = 1080;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return 2;
    // The last argument, 0, keeps a driver the caller has chosen already. It has to be set before
    // the engine starts, because SDL looks at the variable when its video comes up.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto assets = AssetFolder::Find(AssetFolder::RunningExecutable());
    if (!assets) {
        std::fprintf(stderr, "pikora-sandbox: no assets\n");
        return 1;
    }
    AssetFolder::SetRoot(*assets);
    Engine::Start();
    auto renderer = Renderer::CreateHidden(width, height, Renderer::Backend::Accelerated);
    if (!renderer) return 1;
    Presenter presenter(*renderer);
    presenter.Layout(width, height);
    Scene& scene = World::Instance().CreateScene("Sandbox");
    BuildTable(scene);
    BuildWidgets(scene);
    // The picture shows the scene as the third frame leaves it, not as it was first put together.
    for (int i = 0; i < 3; ++i) Engine::Frame(1.0 / 60);
    std::string error;
    if (!presenter.SaveShot(argv[1], error)) {
        std::fprintf(stderr, "pikora-sandbox: %s\n", error.c_str());
        return 1;
    }
    World::Instance().Clear();
    return 0;
}
