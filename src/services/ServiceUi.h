#pragma once
// Small building blocks of the house cards: a plain text (never read as
// tags) that shrinks to fit, and a text's "{0}" filled with a number.

#include <string>

#include "platform/core/Math.h"
#include "platform/text/TextStyle.h"

namespace pk {

class Label;
class Node;

struct PlainText {
    float size = 34;
    Color color = Color::White();
    bool bold = false;
    TextAlign align = TextAlign::Center;
};

Label& AddPlainLabel(Node& parent, const std::string& name, Vec2 at, Vec2 box, const PlainText& look,
                     const std::string& text = "");
std::string FormatWithNumber(std::string text, int value);

}  // namespace pk
