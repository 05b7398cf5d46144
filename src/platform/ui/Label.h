#pragma once
// Text in the node's rectangle, shaped for its language (right to left where due), wrapped,
// optionally shrunk to fit. Rich text reads <color=#RRGGBB> (quoted or bare), <size=N>, <b>, <i>;
// plain mode shows every character as written. A typewriter reveal shows whole clusters only.

#include <cstdint>
#include <string>

#include "platform/scene/Graphic.h"
#include "platform/text/TextStyle.h"

namespace pk {

struct TextRequest;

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
    // True when a one-line text that ellipsizes is cut short even at its smallest size.
    bool Shortened() const;
    // The size actually used after shrinking.
    float UsedSize() const;

    // Typewriter: the number of grapheme clusters shown; -1 shows all.
    int ClusterCount() const;
    void SetVisibleClusters(int count);
    int VisibleClusters() const { return visibleClusters_; }

    // The language whose fonts and direction the text uses; empty: the process's language.
    void SetLanguage(std::string code);
    const std::string& Language() const { return language_; }

    // While pictures are drawn in the background, the pixels of a label's first text come from a
    // worker thread, and until then it draws nothing, though its size and fit are known. Once it
    // has shown a text, a new one is drawn in the frame that asks for it, so that a changing text
    // (a count, a clock) never blinks out.
    bool AwaitsRaster() const override { return awaitingRaster_; }

  protected:
    void OnLateFrame() override;
    void BuildMesh(MeshBuilder& mesh, const MeshContext& context) override;

  private:
    TextRequest Request() const;

    float pixelsPerUnit_ = 1;  // of the last build: Clipped() and UsedSize() answer for it
    bool awaitingBuild_ = true;
    bool awaitingRaster_ = false;
    bool shown_ = false;  // has drawn a text
    Vec2 builtSize_{0, 0};
    std::uint64_t builtLanguage_ = 0;  // TextLanguage::Revision() of the last build
    std::string text_;
    TextStyle style_;
    bool rich_ = true;
    int visibleClusters_ = -1;
    std::string language_;
};

}  // namespace pk
