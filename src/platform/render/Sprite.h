#pragma once
// A picture to draw: a vector picture (SVG), rasterised for the pixel size it is shown at, or a
// bitmap. Sprites are cheap values; the rasters behind them are cached by size and shared.

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace pk {

class SpriteSource;

class Sprite {
  public:
    Sprite() = default;
    // An SVG document from the assets (path relative to assets/), or its text.
    static Sprite FromSvgFile(const std::string& assetPath);
    static Sprite FromSvgText(std::string svg, std::string cacheKey);
    static Sprite FromBitmap(BitmapPtr bitmap);

    bool Valid() const { return source_ != nullptr; }
    explicit operator bool() const { return Valid(); }
    const std::string& Name() const;
    // Natural size in design units (an SVG's width and height).
    Vec2 Size() const;
    // Nine-slice insets in design units: left, bottom, right, top; zero for none.
    Vec4 Border() const { return border_; }
    Sprite WithBorder(Vec4 border) const;
    // The raster for a pixel size; sizes are rounded up to steps so that small changes reuse it.
    BitmapPtr RasterFor(int pixelWidth, int pixelHeight) const;
    bool operator==(const Sprite& o) const { return source_ == o.source_ && border_ == o.border_; }

  private:
    std::shared_ptr<SpriteSource> source_;
    Vec4 border_{0};
};

}  // namespace pk
