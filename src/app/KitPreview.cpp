/*
 * Builds a sheet of sample controls and hooks it to a driver command. The command makes a scene
 * with a canvas, lets Build lay out four panels, then opens a sample dialog and toast over them.
 * Each panel is filled by its own function, which places things at fixed offsets from the panel's
 * top left corner, with y negative going down. Sizes and offsets are worked out by hand to fit, so
 * a larger control or another row means moving its neighbours too.
 */
#include "app/KitPreview.h"

#include <vector>

#include "app/drive/Driver.h"
#include "foundation/base/GameBehaviour.h"
#include "foundation/dialog/AskYesNoDialog.h"
#include "foundation/kit/Kit.h"
#include "foundation/kit/KitBar.h"
#include "foundation/widgets/SmallWidgets.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace pk {

namespace {

// Paired by index with kToneCaptions, as kStates is with kStateNames. ButtonGrid walks each with a
// fixed count of 4, so a new tone or state needs its text and the loop's bound changed as well.
constexpr ButtonTone kTones[] = {ButtonTone::Gold, ButtonTone::Green, ButtonTone::Coral, ButtonTone::Blue};
constexpr ButtonState kStates[] = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed,
                                   ButtonState::Disabled};
constexpr const char* kToneCaptions[] = {"Play", "Confirm", "Leave", "Later"};
constexpr const char* kStateNames[] = {"normal", "hover", "pressed", "disabled"};
constexpr const char* kIcons[] = {"back",  "chart",     "check",   "clock",  "close", "coin",     "gift",
                                  "hand",  "hint",      "lock",    "mail",   "menu",  "music",    "music_off",
                                  "play",  "plus",      "profile", "record", "rules", "settings", "share",
                                  "sound", "sound_off", "star",    "trophy", "undo",  "video",    "wheel"};

void Heading(Node& parent, const char* text, Vec2 at) {
    Label& label = Kit::Text(parent, "heading", TextRole::Caption, text, {400, 40}, TextAlign::Left);
    Kit::Place(label.GetNode(), anchor::TopLeft, at, {400, 40});
}

// Buttons of every tone in each state: the first column live, the others drawn in that state.
void ButtonGrid(Node& panel) {
    Heading(panel, "Buttons", {32, -24});
    for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 4; ++s) {
            // Steps of 200 and 120 leave 16 between buttons of 184 by 104. The last one, t = 3 and
            // s = 3, starts at 632, -432 and ends at 816, -536, inside the panel's 864 by 560.
            const Vec2 at{32 + s * 200.0f, -72 - t * 120.0f};
            KitButton b = Kit::MakeButton(panel, fmt::format("button.{}.{}", t, kStateNames[s]), kTones[t],
                                          kToneCaptions[t], {184, 104});
            Kit::Place(b.node, anchor::TopLeft, at, {184, 104});
            if (s == 0) continue;
            // Swapping goes off first, so that the button does not replace the fixed picture with
            // that of its real state.
            b.button.useSpriteSwap = false;
            b.node.GetComponent<Image>()->SetSprite(KitArt::Button(kTones[t], kStates[s]));
            // The hover and pressed samples stay interactable; the disabled one is really switched
            // off, and its caption gets the tint to match.
            if (kStates[s] == ButtonState::Disabled) {
                b.button.SetInteractable(false);
                b.label.SetTint(KitStyle::Main().Named("disabledText"));
            }
        }
}

void Controls(Node& panel) {
    Heading(panel, "Switches, tabs, bars, badges", {32, -24});
    // Switches and checkboxes come in pairs, one on and one off, so that both looks show at once.
    Toggle& on = Kit::Switch(panel, "switchOn", true);
    Kit::Place(on.GetNode(), anchor::TopLeft, {40, -88}, {112, 64});
    Toggle& off = Kit::Switch(panel, "switchOff", false);
    Kit::Place(off.GetNode(), anchor::TopLeft, {184, -88}, {112, 64});
    Toggle& checked = Kit::Checkbox(panel, "checkOn", true);
    Kit::Place(checked.GetNode(), anchor::TopLeft, {336, -88}, {64, 64});
    Toggle& unchecked = Kit::Checkbox(panel, "checkOff", false);
    Kit::Place(unchecked.GetNode(), anchor::TopLeft, {432, -88}, {64, 64});

    ToggleGroup& tabs = Kit::Tabs(panel, "tabs", {"Daily", "Weekly", "All time"});
    // Place takes a size, so the tabs and the badges below are given back the size that the kit
    // made them with.
    Kit::Place(tabs.GetNode(), anchor::TopLeft, {32, -184}, tabs.GetNode().SizeDelta());

    KitBar& gold = Kit::Bar(panel, "barGold", {480, 36}, 0.72f);
    Kit::Place(gold.GetNode(), anchor::TopLeft, {32, -304}, {480, 36});
    gold.SetValue(0.72f);
    KitBar& green = Kit::Bar(panel, "barGreen", {480, 36}, 0.35f, BarTone::Green);
    Kit::Place(green.GetNode(), anchor::TopLeft, {32, -368}, {480, 36});
    green.SetValue(0.35f);

    KitBadge count = Kit::Badge(panel, "badgeCount", "12");
    Kit::Place(count.node, anchor::TopLeft, {560, -300}, count.node.SizeDelta());
    KitBadge fresh = Kit::Badge(panel, "badgeNew", "New", true);
    Kit::Place(fresh.node, anchor::TopLeft, {656, -300}, fresh.node.SizeDelta());
    MultipleLinkButton& link = MultipleLinkButton::Create(panel, "rulesLink", "Norvane rules", {320, 88});
    Kit::Place(link.GetNode(), anchor::TopLeft, {560, -344}, {320, 88});
    Image& dot = Kit::Dot(panel, "dot");
    Kit::Place(dot.GetNode(), anchor::TopLeft, {800, -304}, {40, 40});

    Button& settings = Kit::IconButton(panel, "iconBtn", "settings");
    Kit::Place(settings.GetNode(), anchor::TopLeft, {560, -80}, {88, 88});
    Button& close = Kit::IconButton(panel, "iconBtnGold", "gift", ButtonTone::Gold);
    Kit::Place(close.GetNode(), anchor::TopLeft, {672, -80}, {88, 88});
}

void Icons(Node& panel) {
    Heading(panel, "Icons", {32, -24});
    // Picked by row, not by icon: see the index below.
    const Color tints[] = {Color::White(), KitStyle::Main().Named("gold"),
                           KitStyle::Main().Named("confirmLight"), KitStyle::Main().Named("dangerLight")};
    int i = 0;
    for (const char* icon : kIcons) {
        // `i / 14` is the row in whole numbers. Row 0 takes tint 0, white, and row 1 takes tint 2,
        // confirmLight; a third row would come back to white.
        Image& image = Kit::Icon(panel, std::string("icon.") + icon, icon, 56, tints[(i / 14) * 2 % 4]);
        // Fourteen to a row, 72 apart, leaves 16 between icons of 56. The last column ends at 32 +
        // 13 * 72 + 56 = 1024, within the panel's 1072.
        Kit::Place(image.GetNode(), anchor::TopLeft, {32 + (i % 14) * 72.0f, -80 - (i / 14) * 80.0f},
                   {56, 56});
        ++i;
    }
}

// Lays pictures out left to right from `x`, `height` tall, 16 apart.
void Row(Node& panel, const std::vector<std::string>& files, float y, float height) {
    float x = 32;
    for (const std::string& file : files) {
        Image& image = Kit::Picture(panel, file, file, height);
        Kit::Place(image.GetNode(), anchor::TopLeft, {x, y}, image.GetNode().SizeDelta());
        // Only the height is fixed, so the next start follows from the width this picture got: one
        // 88 wide at 32 puts the next at 136.
        x += image.GetNode().SizeDelta().x + 16;
    }
}

void Goods(Node& panel) {
    Heading(panel, "Coins and rewards", {32, -24});
    // Each row starts 16 below the one before: 64 + 88 + 16 = 168, then 168 + 72 + 16 = 256. The
    // last ends at 320 of the panel's 344.
    Row(panel,
        {"coin_pile_1.svg", "coin_pile_2.svg", "coin_pile_3.svg", "coin_pile_4.svg", "coin_bag_small.svg",
         "coin_bag_large.svg"},
        -64, 88);
    Row(panel, {"coin.svg", "crown.svg", "ribbon.svg", "dealer_token.svg"}, -168, 72);
    Row(panel, {"star.svg", "star_empty.svg", "lock.svg", "pointing_hand.svg"}, -256, 64);
}

void OpenSample() {
    // The dialog's button captions are not set here, so it shows with those it has by itself.
    BaseDialog::Build<AskYesNoDialog>([](AskYesNoDialog& dialog) {
        dialog.SetTitle(GameBehaviour::Language("menu_quit"));
        dialog.SetContent(GameBehaviour::Language("ask_exit_game_msg"));
    });
    GameBehaviour::LanToast("toast_not_enough_coins", 30);
}

}  // namespace

void KitPreview::Build(Node& canvas) {
    Node& sheet = Kit::Fill(canvas, "KitPreview");
    Image& background = sheet.AddComponent<Image>();
    background.SetSprite(Sprite::FromSvgFile("art/home_bg.svg"));
    // The background fills the whole sheet, stretched if the canvas has another shape.
    background.preserveAspect = false;
    // Two columns, hung from the left and right edges, with 24 between the panels in each. Both
    // end at the same depth: 632 + 232 and 520 + 344 are 864. The lower pair needs the most width,
    // 48 + 1072 + 720 + 48 = 1888; on a narrower canvas they overlap.
    Node& buttons = Kit::Panel(sheet, "buttons", {864, 560}).GetNode();
    Kit::Place(buttons, anchor::TopLeft, {48, -48}, {864, 560});
    ButtonGrid(buttons);
    Node& controls = Kit::Panel(sheet, "controls", {912, 448}).GetNode();
    Kit::Place(controls, anchor::TopRight, {-48, -48}, {912, 448});
    Controls(controls);
    Node& icons = Kit::Panel(sheet, "icons", {1072, 232}).GetNode();
    Kit::Place(icons, anchor::TopLeft, {48, -632}, {1072, 232});
    Icons(icons);
    Node& goods = Kit::Panel(sheet, "goods", {720, 344}).GetNode();
    Kit::Place(goods, anchor::TopRight, {-48, -520}, {720, 344});
    Goods(goods);
}

void KitPreview::Register() {
    Driver::Register("kit", [](Driver& driver, const std::vector<std::string>&) {
        Scene& scene = World::Instance().CreateScene("KitPreview");
        Node& root = scene.AddRoot("KitCanvas");
        root.AddComponent<CanvasScaler>();
        root.AddComponent<Canvas>().SetSortingLayer("UI");
        Build(root);
        OpenSample();
        // Runs on for a second before answering, so that the dialog and the toast have had frames
        // to appear in.
        driver.RunSeconds(1);
        return nlohmann::json{{"ok", true}};
    });
}

}  // namespace pk
