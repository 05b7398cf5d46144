/*
 * Builds the interface's standard controls as nodes under a given parent and hands back the
 * component or parts a caller goes on to set. Box and Fill make the nodes, the first with a fixed
 * size at a point, the second stretched over the parent; AddImage and AddLabel then dress them
 * with pictures from KitArt and text styles from KitStyle. Buttons share one sprite swap for their
 * states, and the switch, checkbox and tabs share one two-picture toggle. The reading direction is
 * asked for while a control is built, so tabs already made keep their order when the language
 * changes.
 */
#include "foundation/kit/Kit.h"

#include <algorithm>

#include "foundation/kit/KitBar.h"
#include "platform/text/TextLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace pk {

namespace {

const KitStyle& Style() {
    return KitStyle::Main();
}

Image& AddImage(Node& node, const Sprite& sprite) {
    Image& image = node.AddComponent<Image>();
    image.SetSprite(sprite);
    // A sprite with a border is sliced, so that its corners keep their size when the node is
    // larger than the picture; one without is drawn whole.
    image.type = sprite.Border() == Vec4(0) ? Image::Type::Simple : Image::Type::Sliced;
    // The type is a plain field written after the sprite was set, so the mesh has to be marked for
    // rebuilding by hand.
    image.SetMeshDirty();
    return image;
}

Label& AddLabel(Node& node, TextStyle style, std::string text) {
    Label& label = node.AddComponent<Label>();
    label.SetStyle(style);
    label.SetText(std::move(text));
    return label;
}

// Swaps the picture for hover, press and disabled; a press also sinks the control a little.
void UseStateSprites(Selectable& control, Image& image, ButtonTone tone) {
    control.targetGraphic.Reset(&image);
    // The swapped pictures already show each state; a tint would colour them a second time.
    control.useTint = false;
    control.useSpriteSwap = true;
    control.sprites.highlighted = KitArt::Button(tone, ButtonState::Hover);
    control.sprites.pressed = KitArt::Button(tone, ButtonState::Pressed);
    control.sprites.disabled = KitArt::Button(tone, ButtonState::Disabled);
    control.pressScale = 0.97f;
}

// The "on" picture lies over the "off" one and serves as the checkmark. It copies the node's size
// here, once, so the node must have its final size before this call.
Toggle& TwoPictureToggle(Node& node, const std::string& off, const std::string& on, bool isOn) {
    Image& track = AddImage(node, KitArt::Ui(off));
    Node& mark = node.AddChild("on");
    Kit::Place(mark, anchor::Center, {0, 0}, node.SizeDelta());
    Image& onImage = AddImage(mark, KitArt::Ui(on));
    onImage.raycastTarget = false;
    Toggle& toggle = node.AddComponent<Toggle>();
    toggle.targetGraphic.Reset(&track);
    toggle.checkmark.Reset(&onImage);
    toggle.tints.highlighted = Color::Grey(1.06f);
    toggle.tints.pressed = Color::Grey(0.85f);
    // Sets the starting state without telling listeners, as nobody has changed anything yet.
    toggle.SetIsOnWithoutNotify(isOn);
    return toggle;
}

}  // namespace

void Kit::Place(Node& node, Vec2 at, Vec2 offset, Vec2 size) {
    // One point serves as both anchor and pivot, so the offset runs from that point of the parent
    // to the same point of the node. At the left, an offset of 10 puts the node's left edge 10
    // inside the parent's. With the anchors together, the size delta is the actual size.
    node.SetAnchors(at, at);
    node.SetPivot(at);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(offset);
}

Node& Kit::Box(Node& parent, std::string name, Vec2 size, Vec2 at, Vec2 offset) {
    Node& node = parent.AddChild(std::move(name));
    Place(node, at, offset, size);
    return node;
}

Node& Kit::Fill(Node& parent, std::string name, float inset) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors({0, 0}, {1, 1});
    node.SetPivot(anchor::Center);
    // The upper corner's offset is negative to move inwards: an inset of 10 leaves 10 free on each
    // side.
    node.SetOffsets({inset, inset}, {-inset, -inset});
    return node;
}

Image& Kit::Panel(Node& parent, std::string name, Vec2 size, PanelKind kind) {
    Node& node = Box(parent, std::move(name), size);
    return AddImage(node, KitArt::Ui(kind == PanelKind::Inset ? "panel_inset.svg" : "panel.svg"));
}

Image& Kit::DialogFrame(Node& parent, std::string name, Vec2 size) {
    Node& node = Box(parent, std::move(name), size);
    return AddImage(node, KitArt::Ui("dialog.svg"));
}

Image& Kit::Dim(Node& parent, std::string name) {
    Node& node = Fill(parent, std::move(name));
    Image& image = node.AddComponent<Image>();
    image.SetTint(Style().Named("night").WithAlpha(0.72f));
    return image;
}

Label& Kit::Text(Node& parent, std::string name, TextRole role, std::string text, Vec2 size,
                 TextAlign align) {
    Node& node = Box(parent, std::move(name), size);
    TextStyle style = Style().Text(role);
    style.align = align;
    return AddLabel(node, style, std::move(text));
}

Label& Kit::AsName(Label& label) {
    // Works on a copy of the label's present style, so a style set afterwards undoes it.
    TextStyle style = label.Style();
    style.wrap = false;
    style.shrinkToFit = true;
    // The lower limit may not exceed the style's own size, or a label already smaller than
    // kMinNameText would have a minimum above its normal size.
    style.minSize = std::min(style.size, kit::kMinNameText);
    style.ellipsize = true;
    label.SetStyle(style);
    // A name is shown as typed, so tags in it do not act as markup.
    label.SetRichText(false);
    return label;
}

bool Kit::ReadsRightToLeft() {
    return TextLanguage::IsRightToLeft("");
}

float Kit::Mirror() {
    return ReadsRightToLeft() ? -1.0f : 1.0f;
}

TextAlign Kit::Mirrored(TextAlign align) {
    // Alignments run in rows of three: left, centre, right.
    const int row = static_cast<int>(align) / 3, column = static_cast<int>(align) % 3;
    // Value 3, row 1 and column 0, becomes 3 + 2 = 5. The centre column stays, as 2 - 1 is 1, and
    // mirroring twice gives the first value back.
    return static_cast<TextAlign>(row * 3 + (2 - column));
}

TextAlign Kit::Reading(TextAlign align) {
    return ReadsRightToLeft() ? Mirrored(align) : align;
}

KitButton Kit::MakeButton(Node& parent, std::string name, ButtonTone tone, std::string caption, Vec2 size) {
    // Each side is raised on its own: 200 x 60 becomes 200 x 88, so the button may be larger than
    // asked for.
    size = {std::max(size.x, kit::kMinTouch), std::max(size.y, kit::kMinTouch)};
    // Taken before the name is moved into the node below.
    const std::string labelName = name + "Txt";
    Node& node = Box(parent, std::move(name), size);
    Image& image = AddImage(node, KitArt::Button(tone, ButtonState::Normal));
    Button& button = node.AddComponent<Button>();
    UseStateSprites(button, image, tone);
    // The caption sits a little above the middle, clear of the button's lower lip.
    Node& text = Fill(node, labelName, 0);
    // On a button 88 tall the caption spans 12 to 80, so its middle is at 46, 2 above the
    // button's.
    text.SetOffsets({24, 12}, {-24, -8});
    TextStyle style = Style().ButtonLabel(tone);
    Label& label = AddLabel(text, style, std::move(caption));
    return {node, button, label};
}

Button& Kit::IconButton(Node& parent, std::string name, const std::string& icon, ButtonTone tone,
                        float size) {
    size = std::max(size, kit::kMinTouch);
    Node& node = Box(parent, std::move(name), {size, size});
    Image& image = AddImage(node, KitArt::Button(tone, ButtonState::Normal));
    Button& button = node.AddComponent<Button>();
    UseStateSprites(button, image, tone);
    // On a button of 88 the icon is 44 wide and, like a caption, sits 2 above the middle.
    Node& glyph = Box(node, "icon", {size * 0.5f, size * 0.5f}, anchor::Center, {0, 2});
    Image& iconImage = AddImage(glyph, KitArt::Icon(icon));
    iconImage.raycastTarget = false;
    iconImage.SetTint(tone == ButtonTone::Gold ? Style().Named("textDark") : Style().Named("text"));
    return button;
}

Toggle& Kit::Switch(Node& parent, std::string name, bool on) {
    Node& node = Box(parent, std::move(name), {112, kit::kMinTouch});
    // Must come before TwoPictureToggle, which would otherwise make the "on" picture as tall as
    // the touch target.
    node.SetSizeDelta({112, 64});
    // The picture is 64 tall; an invisible margin keeps the touch target at 88.
    Node& hit = Box(node, "hit", {136, kit::kMinTouch});
    hit.AddComponent<Image>().SetTint(Color::Clear());
    return TwoPictureToggle(node, "switch_off.svg", "switch_on.svg", on);
}

Toggle& Kit::Checkbox(Node& parent, std::string name, bool on) {
    Node& node = Box(parent, std::move(name), {64, 64});
    Node& hit = Box(node, "hit", {kit::kMinTouch, kit::kMinTouch});
    hit.AddComponent<Image>().SetTint(Color::Clear());
    return TwoPictureToggle(node, "checkbox_off.svg", "checkbox_on.svg", on);
}

ToggleGroup& Kit::Tabs(Node& parent, std::string name, const std::vector<std::string>& captions,
                       Vec2 tabSize) {
    const float gap = kit::kGrid;
    // The empty case is kept apart because size() - 1 is unsigned and would wrap round to a huge
    // number. Three tabs of 200 take 600 plus two gaps.
    const float width = captions.empty() ? 0 : captions.size() * tabSize.x + (captions.size() - 1) * gap;
    Node& row = Box(parent, name, {width, tabSize.y});
    ToggleGroup& group = row.AddComponent<ToggleGroup>();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // The first tab stands where reading starts: on the right in right-to-left languages.
        const std::size_t place = ReadsRightToLeft() ? captions.size() - 1 - i : i;
        // Only the position is mirrored: of three tabs read from the right, tab0 stands at place 2
        // but keeps its name, its caption and its starting selection.
        Node& tab = Box(row, name + ".tab" + std::to_string(i), tabSize, anchor::Left,
                        {static_cast<float>(place) * (tabSize.x + gap), 0});
        Toggle& toggle = TwoPictureToggle(tab, "tab_idle.svg", "tab_active.svg", i == 0);
        toggle.SetGroup(&group);
        Node& text = Fill(tab, "label", 0);
        text.SetOffsets({16, 8}, {-16, -8});
        TextStyle style = Style().Text(TextRole::Heading);
        style.size = 32;
        AddLabel(text, style, captions[i]);
    }
    return group;
}

KitBar& Kit::Bar(Node& parent, std::string name, Vec2 size, float value, BarTone tone) {
    Node& node = Box(parent, std::move(name), size);
    AddImage(node, KitArt::Ui("bar_track.svg"));
    // Anchor and pivot are both at the left, so a change of width moves only the right end.
    Node& fill = Box(node, "fill", size, anchor::Left);
    AddImage(fill, KitArt::Ui(tone == BarTone::Green ? "bar_fill_green.svg" : "bar_fill.svg")).raycastTarget =
        false;
    KitBar& bar = node.AddComponent<KitBar>();
    bar.fill.Reset(&fill);
    bar.SetValue(value);
    return bar;
}

KitBadge Kit::Badge(Node& parent, std::string name, std::string text, bool gold) {
    // Two characters give 28 + 36 = 64 before rounding to the grid, while one gives 46 and is
    // raised to 48. The size counts bytes, so letters outside ASCII widen the pill by more than 18
    // each.
    const float width = kit::OnGrid(std::max(48.0f, 28.0f + 18.0f * static_cast<float>(text.size())));
    Node& node = Box(parent, std::move(name), {width, 48});
    AddImage(node, KitArt::Ui(gold ? "badge_pill_gold.svg" : "badge_pill.svg")).raycastTarget = false;
    Node& label = Fill(node, "label", 0);
    TextStyle style = Style().Text(TextRole::Caption);
    style.bold = true;
    style.color = gold ? Style().Named("textDark") : Style().Named("text");
    style.shadowColor = Color::Clear();
    style.wrap = false;
    return {node, AddLabel(label, style, std::move(text))};
}

Image& Kit::Dot(Node& parent, std::string name) {
    Node& node = Box(parent, std::move(name), {40, 40});
    Image& image = AddImage(node, KitArt::Ui("badge_dot.svg"));
    // A dot laid over a control must not take the touches meant for it.
    image.raycastTarget = false;
    return image;
}

Image& Kit::Icon(Node& parent, std::string name, const std::string& icon, float size, Color tint) {
    Node& node = Box(parent, std::move(name), {size, size});
    Image& image = AddImage(node, KitArt::Icon(icon));
    image.SetTint(tint);
    image.raycastTarget = false;
    return image;
}

Image& Kit::Picture(Node& parent, std::string name, const std::string& file, float height) {
    const Sprite sprite = KitArt::Ui(file);
    const Vec2 natural = sprite.Size();
    // Keeps the picture's proportions: 200 x 100 at height 50 becomes 100 wide. A sprite without
    // height gives a square instead of a division by zero.
    const float width = natural.y > 0 ? height * natural.x / natural.y : height;
    Node& node = Box(parent, std::move(name), {width, height});
    Image& image = AddImage(node, sprite);
    image.raycastTarget = false;
    return image;
}

Image& Kit::CoinPile(Node& parent, std::string name, int level, float height) {
    // Levels outside the four pictures take the nearest one: 0 shows pile 1 and 9 shows pile 4.
    return Picture(parent, std::move(name), "coin_pile_" + std::to_string(std::clamp(level, 1, 4)) + ".svg",
                   height);
}

}  // namespace pk
