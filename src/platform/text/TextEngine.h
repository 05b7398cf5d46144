#pragma once
// Lays out, fits and rasterises texts, and keeps what it drew. A text is rasterised once for
// each (text, style, language, pixel size, box); the cache holds at most a bounded number of
// bytes and drops the least recently used first. Main thread only; the
// pixels of a text may be drawn on the picture workers (RenderWhenReady).

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/core/Math.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextStyle.h"

namespace pk {

struct TextRequest {
    std::string text;
    bool rich = true;
    TextStyle style;
    std::string language;  // empty: the current language
    float pixelsPerUnit = 1;
    // The rectangle in design units; a width of 0 or less does not wrap, a height of 0 or less
    // does not limit.
    Vec2 box{0, 0};
    int visibleClusters = -1;  // -1: all
};

// How a text sits in its box, in design units.
struct TextFit {
    float usedSize = 0;  // the base size after shrinking
    bool clipped = false;
    int clusterCount = 0;
    Vec2 size{0, 0};  // the logical block
    bool rightToLeft = false;
    bool breaksWords = false;  // laid out so that a word wider than the box breaks
    // Taller than the box, the block is moved down by this much so that its ink sits in the box.
    float inkShift = 0;
};

struct RenderedText {
    TextFit fit;
    TextRaster raster;  // pixels
};

class TextEngine {
  public:
    static TextEngine& Instance();
    // Reads the font configuration and loads the faces that `sample` is drawn with in
    // `language`, on a picture thread, so that the first frame's texts find them loaded.
    static void PrepareFonts(std::string sample, std::string language);

    // The fit of the whole text; it lays the text out but does not draw it.
    TextFit Fit(const TextRequest& request);
    // The drawn text. A partial reveal is drawn afresh and not kept: it changes every few frames.
    std::shared_ptr<const RenderedText> Render(const TextRequest& request);
    // The same, except that while pictures are drawn in the background
    // (Sprite::RasterisesInBackground) a whole text not drawn yet is fitted and drawn on a worker
    // thread, and answered with nullptr until Ready(request). Fit answers for it at once.
    std::shared_ptr<const RenderedText> RenderWhenReady(const TextRequest& request);
    bool Ready(const TextRequest& request);
    // Texts being drawn on worker threads.
    std::size_t DrawingCount() const { return drawing_.size(); }
    // The logical size in design units at the style's size, wrapped at `wrapWidth` units when
    // positive and the style wraps.
    Vec2 Measure(const std::string& text, bool rich, const TextStyle& style, const std::string& language,
                 float wrapWidth);

    // The caret before byte `byteIndex` of the drawn text (tags removed): design units from the
    // left edge of the text's block, as it is fitted in the request's box.
    float CaretOffset(const TextRequest& request, int byteIndex);

    std::size_t CacheLimit() const { return limit_; }
    void SetCacheLimit(std::size_t bytes);
    std::size_t CachedBytes() const { return bytes_; }
    std::size_t CachedCount() const { return entries_.size(); }
    // Rasterisations done since start (cache misses that drew).
    std::size_t RasterCount() const { return rasterCount_; }
    void ClearCache();

  private:
    TextEngine() = default;
    struct Entry {
        std::string key;
        std::shared_ptr<const RenderedText> value;
        std::size_t bytes;
    };

    // A text drawn on a worker thread: the worker fills `done`, the main thread takes it.
    struct Drawing {
        std::mutex mutex;
        std::shared_ptr<const RenderedText> done;
    };

    std::shared_ptr<const RenderedText> RenderWhole(const TextRequest& request);
    TextFit FitByKey(const std::string& key, const TextRequest& request);
    // Moves a text that a worker finished into the cache; its entry or nullptr.
    std::shared_ptr<const RenderedText> TakeDrawn(const std::string& key);
    void Store(std::string key, std::shared_ptr<const RenderedText> value);
    void RememberFit(std::string key, const TextFit& fit);
    void Evict();

    std::list<Entry> entries_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::unordered_map<std::string, Vec2> measures_;
    std::unordered_map<std::string, TextFit> fits_;
    std::unordered_map<std::string, std::shared_ptr<Drawing>> drawing_;
    std::size_t limit_ = 64u << 20;
    std::size_t bytes_ = 0;
    std::size_t rasterCount_ = 0;
};

}  // namespace pk
