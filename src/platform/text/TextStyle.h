#pragma once
// How a text looks: size in design units, weight, colour, alignment, wrapping and effects.

#include "platform/core/Math.h"

namespace pk {

// Alignment in the rectangle. Left and right are physical: they do not swap for right-to-left text.
enum class TextAlign { UpperLeft, Upper, UpperRight, Left, Center, Right, LowerLeft, Lower, LowerRight };

struct TextStyle {
    float size = 36;  // design units
    bool bold = false;
    bool italic = false;
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    // Shrinks down to minSize when the text does not fit the rectangle.
    bool shrinkToFit = false;
    float minSize = 20;
    // On one line (no wrap), a text that does not fit even at minSize ends in an ellipsis.
    bool ellipsize = false;
    float lineSpacing = 1;
    float outlineWidth = 0;  // design units; 0 for none
    Color outlineColor = Color::Black();
    Color shadowColor = Color::Clear();  // a soft drop shadow when its alpha is above 0
    Vec2 shadowOffset{0, -3};            // design units, y up
    float shadowBlur = 4;                // design units: the shadow's soft edge

    bool operator==(const TextStyle&) const = default;
};

}  // namespace pk
