/*
 * Builds a styled label node under a parent and fills a number into a text; the caller's look sets
 * size, weight, colour and alignment, the shadow is fixed.
 */
#include "services/ServiceUi.h"

#include "platform/scene/Node.h"
#include "platform/ui/Label.h"

namespace pk {

Label& AddPlainLabel(Node& parent, const std::string& name, Vec2 at, Vec2 box, const PlainText& look,
                     const std::string& text) {
    Node& node = parent.AddChild(name);
    node.SetAnchoredPosition(at);
    node.SetSizeDelta(box);
    Label& label = node.AddComponent<Label>();
    TextStyle style;
    style.size = look.size;
    style.minSize = 28;
    style.bold = look.bold;
    style.color = look.color;
    style.align = look.align;
    style.shrinkToFit = true;
    style.shadowColor = Color{0, 0, 0, 0.35f};
    style.shadowBlur = 6;
    label.SetStyle(style);
    label.SetRichText(false);
    label.SetText(text);
    return label;
}

std::string FormatWithNumber(std::string text, int value) {
    // Replaces the first "{0}" only: "Level {0}" with 7 gives "Level 7". A text without it comes
    // back unchanged.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace pk
