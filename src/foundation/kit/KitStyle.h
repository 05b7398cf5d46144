#pragma once
// The interface kit's one source of colours, type and spacing. Colours and text styles come from
// the art's palette (art/palette.json), read once; the measures below are the kit's own rules.
// Everything is in design units of a 1920 x 1080 screen.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/text/TextStyle.h"

namespace pk {

enum class TextRole { Display, Title, Heading, Body, Caption, Button, ButtonDark, Number };
// Gold is the main action, green confirms, coral warns, blue is neutral.
enum class ButtonTone { Gold, Green, Coral, Blue };

namespace kit {
inline constexpr float kGrid = 8;
inline constexpr Vec2 kDesignSize{1920, 1080};
inline constexpr float kMinTouch = 88;
inline constexpr float kMinText = 28;
// A player's name shrinks this far to stay on one line before it is cut short.
inline constexpr float kMinNameText = 18;
inline constexpr float kButtonHeight = 104;
inline constexpr float kButtonWidth = 320;
inline constexpr float kIconSize = 64;
// Rounds up to the grid.
constexpr float OnGrid(float units) {
    const float cells = units / kGrid;
    const float whole = static_cast<float>(static_cast<int>(cells));
    return (cells > whole ? whole + 1 : whole) * kGrid;
}
}  // namespace kit

class KitStyle {
  public:
    static const KitStyle& Main();

    // A named colour of the palette ("gold", "panelDark"); magenta, with an error, for an unknown one.
    Color Named(std::string_view name) const;
    TextStyle Text(TextRole role) const;
    // The style of a caption on a button of that tone, with the contrast the palette checked.
    TextStyle ButtonLabel(ButtonTone tone) const;
    float CornerRadius() const { return cornerRadius_; }
    // The accent of a page of tables, cycling.
    Color PageAccent(int page) const;

    static std::string_view ToneName(ButtonTone tone);

    // Reads a palette document; the game's own is read by Main().
    static KitStyle Parse(const std::string& json);

  private:
    struct Impl;
    KitStyle();
    std::shared_ptr<const Impl> impl_;
    float cornerRadius_ = 16;
};

}  // namespace pk
