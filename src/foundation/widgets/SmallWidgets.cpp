/*
 * Builds a text link as a clear touch area with a caption and a thin line, and keeps weak handles
 * to the pieces. The other methods work through those handles and skip a piece that is gone.
 */
#include "foundation/widgets/SmallWidgets.h"

#include <algorithm>

#include "foundation/kit/Kit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

void MultipleLinkButton::OnCreate() {
    // ClickEvent is read at each click, so it can be set or replaced after this.
    if (Button* b = button.Get()) b->onClick.Add(GetLifetime(), [this] { SafeInvoke(ClickEvent); });
}

void MultipleLinkButton::SetInteractable(bool interactable) {
    if (Button* b = button.Get()) b->SetInteractable(interactable);
}

void MultipleLinkButton::OnLateFrame() {
    Node* line = underline.Get();
    const Label* label = text.Get();
    if (!line || !label) return;
    // A text 180 wide in a box of 300 gets a line of 180; one of 350 gets 300, as far as the box
    // reaches.
    const float width = std::min(label->PreferredWidth(), label->GetNode().Size().x);
    if (line->SizeDelta().x != width) line->SetSizeDelta({width, line->SizeDelta().y});
}

MultipleLinkButton& MultipleLinkButton::Create(Node& parent, std::string name, std::string caption,
                                               Vec2 size) {
    size.y = std::max(size.y, kit::kMinTouch);
    Node& node = Kit::Box(parent, std::move(name), size);
    node.AddComponent<Image>().SetTint(Color::Clear());
    Button& b = node.AddComponent<Button>();
    b.tints.pressed = Color::Grey(0.7f);
    TextStyle style = KitStyle::Main().Text(TextRole::Body);
    style.color = KitStyle::Main().Named("textGold");
    Label& label = Kit::Text(node, "text", TextRole::Body, std::move(caption), size);
    label.SetStyle(style);
    // The press tint goes to the caption, since the node's own image is clear.
    b.targetGraphic.Reset(&label);
    Node& line = Kit::Box(node, "underline", {size.x, 3}, anchor::Center, {0, -style.size * 0.62f});
    line.AddComponent<Image>().SetTint(style.color);
    MultipleLinkButton& link = node.AddComponent<MultipleLinkButton>();
    link.button.Reset(&b);
    link.text.Reset(&label);
    link.underline.Reset(&line);
    return link;
}

}  // namespace pk
