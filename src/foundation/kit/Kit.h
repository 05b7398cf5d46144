#pragma once
// Factories of the interface kit: every screen builds its nodes from these, so that panels,
// buttons, switches, tabs, bars, badges, icons and coins look alike everywhere. Sizes are design
// units on the 8-unit grid; a node is placed by an anchor in its parent (0..1 on each axis), which
// is also its pivot, and an offset from there.

#include <string>
#include <vector>

#include "foundation/kit/KitArt.h"
#include "foundation/kit/KitStyle.h"
#include "platform/scene/Node.h"

namespace pk {

class Button;
class Image;
class Label;
class Toggle;
class ToggleGroup;
class KitBar;

struct KitButton {
    Node& node;
    Button& button;
    Label& label;
};

struct KitBadge {
    Node& node;
    Label& label;
};

enum class BarTone { Gold, Green };
enum class PanelKind { Raised, Inset };

namespace anchor {
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace anchor

class Kit {
  public:
    // A bare node at an anchor of its parent.
    static Node& Box(Node& parent, std::string name, Vec2 size, Vec2 at = anchor::Center,
                     Vec2 offset = {0, 0});
    // A bare node filling its parent, inset by `inset` on every side.
    static Node& Fill(Node& parent, std::string name, float inset = 0);
    static void Place(Node& node, Vec2 at, Vec2 offset, Vec2 size);

    static Image& Panel(Node& parent, std::string name, Vec2 size, PanelKind kind = PanelKind::Raised);
    // The frame of a dialog: a midnight panel with a thin gold edge.
    static Image& DialogFrame(Node& parent, std::string name, Vec2 size);
    // The screen-wide dim beneath dialogs.
    static Image& Dim(Node& parent, std::string name);

    static Label& Text(Node& parent, std::string name, TextRole role, std::string text, Vec2 size,
                       TextAlign align = TextAlign::Center);
    // Makes a label show a player's name: as typed, never read as tags, on one line, shrinking
    // down to kMinNameText and then ending in an ellipsis.
    static Label& AsName(Label& label);
    // Whether the texts' language reads right to left (Arabic, Urdu).
    static bool ReadsRightToLeft();
    // +1, or -1 in a right-to-left language: multiplies an x that is measured from the reading
    // start's side.
    static float Mirror();
    // The alignment seen in a mirror: left and right swap, the rest stay.
    static TextAlign Mirrored(TextAlign align);
    // `align` as written for a left-to-right language, mirrored in a right-to-left one, so that
    // a text set at the start (left) sits on the side where reading starts.
    static TextAlign Reading(TextAlign align);
    static KitButton MakeButton(Node& parent, std::string name, ButtonTone tone, std::string caption,
                                Vec2 size = {kit::kButtonWidth, kit::kButtonHeight});
    // A square button that carries a line icon (close, settings); 88 units or more.
    static Button& IconButton(Node& parent, std::string name, const std::string& icon,
                              ButtonTone tone = ButtonTone::Blue, float size = kit::kMinTouch);

    static Toggle& Switch(Node& parent, std::string name, bool on);
    static Toggle& Checkbox(Node& parent, std::string name, bool on);
    // A row of tabs, one on at a time; the tabs are named `name`.tab<i>, the first one on and at the
    // start of the row in reading order.
    static ToggleGroup& Tabs(Node& parent, std::string name, const std::vector<std::string>& captions,
                             Vec2 tabSize = {240, 88});
    static KitBar& Bar(Node& parent, std::string name, Vec2 size, float value, BarTone tone = BarTone::Gold);
    // A pill with a short text (a count, "New"); gold for rewards.
    static KitBadge Badge(Node& parent, std::string name, std::string text, bool gold = false);
    // The small red dot of "something waits here".
    static Image& Dot(Node& parent, std::string name);
    static Image& Icon(Node& parent, std::string name, const std::string& icon, float size = kit::kIconSize,
                       Color tint = Color::White());
    // A kit picture of art/ui/ at its own proportions, `height` tall: coin, crown, ribbon, star, lock,
    // dealer_token, pointing_hand, coin_bag_small, ...
    static Image& Picture(Node& parent, std::string name, const std::string& file, float height);
    // A pile of coins, 1 (a few) to 4 (a heap).
    static Image& CoinPile(Node& parent, std::string name, int level, float height = 128);
};

}  // namespace pk
