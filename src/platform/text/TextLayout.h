#pragma once
// One shaped and wrapped layout of a text at one pixel size, and its rasterisation. Units here
// are pixels with y down, the origin at the layout's top-left; the text engine above converts.
// The game's texts share one Pango font map, used by one thread at a time (LockFonts).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/text/RichText.h"
#include "platform/text/TextStyle.h"

namespace pk {

struct PixelBox {
    float x = 0, y = 0, width = 0, height = 0;  // y down
};

// A bitmap of a layout and where the layout's logical box lies inside it.
struct TextRaster {
    BitmapPtr bitmap;  // nullptr when nothing is drawn
    float left = 0;    // logical box origin minus bitmap origin, pixels
    float top = 0;
};

class TextLayout {
  public:
    struct Options {
        float fontPixels = 36;  // the base size; tag sizes scale with pixelsPerUnit
        float pixelsPerUnit = 1;
        float wrapWidth = 0;       // pixels; 0 or less: no wrapping
        bool breakWords = true;    // a word wider than the line is broken rather than overflowing
        float ellipsizeWidth = 0;  // pixels; above 0: one line, ended by an ellipsis where it is wider
    };

    TextLayout(const std::vector<TextRun>& runs, const TextStyle& style, std::string_view language,
               const Options& options);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // The height of a line of the language's face (ascent and descent) as a share of its size:
    // about 1.2 for Lato, over 2 for Nastaliq.
    static float LineShare(std::string_view language);
    // Layouts made on the calling thread since it started, for checks of what a thread lays out.
    static std::uint64_t MadeOnThisThread();

    PixelBox Logical() const { return logical_; }
    PixelBox Ink() const { return ink_; }
    int LineCount() const;
    bool RightToLeft() const;
    // Characters that no face has and that would show as a missing-glyph box.
    int UnknownGlyphCount() const;
    // The family of the face that draws the first character.
    std::string FirstFamily() const;
    // Byte offsets into the drawn text at which each reveal step ends, in logical order. A step
    // is a grapheme cluster, widened where shaping joined several into one glyph cluster (a
    // conjunct, a ligature), so that no step splits what the font draws as one.
    const std::vector<int>& ClusterEnds() const { return clusterEnds_; }
    // Where a caret before the character at `byteIndex` of the drawn text stands: pixels from the
    // logical box's left edge, at the line's direction (right of an Arabic word's first letter).
    float CaretX(int byteIndex) const;
    // Draws the whole layout, or its first `visibleClusters` steps (the rest keep their place,
    // and the shown glyphs keep the joining of the whole text). The style gives the colours.
    // `redraw`, when given, lets the renderer free the bitmap's pixels once it holds a copy.
    TextRaster Rasterise(int visibleClusters = -1, Bitmap::Redraw redraw = {}) const;

  private:
    void ComputeClusters();
    PixelBox RasterBounds() const;
    Vec2 ShadowOffsetPixels() const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    TextStyle style_;
    Options options_;
    PixelBox logical_;
    PixelBox ink_;
    std::vector<int> clusterEnds_;
};

}  // namespace pk
