#pragma once
// A picture to draw: a vector picture (SVG), rasterised for the pixel size it is shown at, or a
// bitmap. Sprites are cheap values; the rasters behind them are cached by size and shared.

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // A vector raster carries a transparent margin of RasterMargin() pixels on every side, so that
    // the edges of a rotated picture blend under linear filtering; the picture fills the rest.
    BitmapPtr RasterFor(int pixelWidth, int pixelHeight) const;
    int RasterMargin() const;
    // The part of a raster that the picture covers, in uv (v up).
    Rect ContentUv(const Bitmap& raster) const;

    // Pixel sizes that share a raster: rounded up to a step of about a tenth of the size.
    static int SizeStep(int pixels);
    // Rasters drawn since start, for checks that a frame rasterised nothing.
    static std::uint64_t RasterCount();
    // Frees cached rasters that no one holds any more.
    static void ReleaseUnusedRasters();
    // A raster that RasterFor will soon be asked for.
    struct RasterWish {
        const Sprite* sprite;
        int pixelWidth, pixelHeight;
    };
    // Makes the wished rasters that are not cached yet, several at a time on worker threads, so
    // that a frame showing many new pictures (a screen's first frame, a dialog's first opening)
    // waits for about the slowest of them rather than for their sum. The pictures are the same.
    // With rasters made in the background, it waits only a few milliseconds for them.
    static void RasteriseAhead(const std::vector<RasterWish>& wishes);
    // Whether the rasters that a frame asks for are drawn on worker threads while frames go on
    // without them (a window), or in the frame that asks (the default: a run that must give the
    // same pictures at the same frame, as the driver's).
    static void SetRasteriseInBackground(bool background);
    static bool RasterisesInBackground();
    // The raster when it is drawn; in the background, nullptr until then (it is being drawn).
    BitmapPtr RasterWhenReady(int pixelWidth, int pixelHeight) const;
    bool RasterReady(int pixelWidth, int pixelHeight) const;
    // Runs other drawing on the same worker threads (a text's pixels), which the wait below
    // waits for too. Each worker thread is the only one to use what it makes for itself.
    static void DrawInBackground(std::function<void()> draw);
    // Waits until the worker threads have drawn every raster asked of them.
    static void FinishBackgroundRasters();
    bool operator==(const Sprite& o) const { return source_ == o.source_ && border_ == o.border_; }

  private:
    std::shared_ptr<SpriteSource> source_;
    Vec4 border_{0};
};

}  // namespace pk
