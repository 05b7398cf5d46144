#pragma once
// Text in the node's rectangle, shaped for its language (right to left where due), wrapped,
// optionally shrunk to fit. Rich text reads <color=#RRGGBB> (quoted or bare), <size=N>, <b>, <i>;
// plain mode shows every character as written. A typewriter reveal shows whole clusters only.

#include <string>

#include "platform/scene/Graphic.h"

namespace pk {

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
    float lineSpacing = 1;
    float outlineWidth = 0;  // design units; 0 for none
    Color outlineColor = Color::Black();
    Color shadowColor = Color::Clear();  // a soft drop shadow when its alpha is above 0
    Vec2 shadowOffset{0, -3};
};

class Label : public Cloneable<Label, Graphic> {
  public:
    Label() { raycastTarget = false; }

    const std::string& Text() const { return text_; }
    void SetText(std::string utf8);
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    bool RichText() const { return rich_; }
    void SetRichText(bool rich);

    // Size the text would take unwrapped, and its height wrapped to the current width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // True when the text, after shrinking, still does not fit the rectangle.
    bool Clipped() const;
    // The size actually used after shrinking.
    float UsedSize() const;

    // Typewriter: the number of grapheme clusters shown; -1 shows all.
    int ClusterCount() const;
    void SetVisibleClusters(int count);
    int VisibleClusters() const { return visibleClusters_; }

    // The language whose fonts and direction the text uses; empty: the process's language.
    void SetLanguage(std::string code);

  protected:
    void BuildMesh(MeshBuilder& mesh, const MeshContext& context) override;

  private:
    std::string text_;
    TextStyle style_;
    bool rich_ = true;
    int visibleClusters_ = -1;
    std::string language_;
};

}  // namespace pk
