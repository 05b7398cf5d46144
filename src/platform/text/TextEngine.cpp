#include "platform/text/TextEngine.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "platform/render/Sprite.h"
#include "platform/text/TextLanguage.h"

namespace pk {

namespace {

constexpr int kShrinkSteps = 7;
constexpr float kFitTolerance = 0.5f;  // pixels
// A face whose line is this many times its size or more is fitted by its ink.
constexpr float kTallLine = 1.5f;
// Fits and measures are small; past this many each table starts afresh.
constexpr std::size_t kMaxRemembered = 4096;

std::string StyleKey(const TextStyle& s) {
    const auto color = [](Color c) { return fmt::format("{},{},{},{}", c.r, c.g, c.b, c.a); };
    return fmt::format("{}|{}{}|{}|{}|{}{}{}|{}|{}|{}|{}|{}|{},{}|{}", s.size, s.bold, s.italic,
                       color(s.color), static_cast<int>(s.align), s.wrap, s.shrinkToFit, s.ellipsize,
                       s.minSize, s.lineSpacing, s.outlineWidth, color(s.outlineColor), color(s.shadowColor),
                       s.shadowOffset.x, s.shadowOffset.y, s.shadowBlur);
}

std::string RequestKey(const TextRequest& r) {
    return fmt::format("{}\x1f{}\x1f{}\x1f{:.4f}\x1f{:.2f}x{:.2f}\x1f{}", r.rich, StyleKey(r.style),
                       TextLanguage::Resolve(r.language), r.pixelsPerUnit, r.box.x, r.box.y, r.text);
}

class Fitter {
  public:
    explicit Fitter(const TextRequest& request)
        : request_(request),
          runs_(RichText::Parse(request.text, request.rich)),
          ppu_(std::max(request.pixelsPerUnit, 1e-3f)),
          tallLine_(TextLayout::LineShare(request.language) > kTallLine) {}

    std::unique_ptr<TextLayout> LayoutAt(float size, bool breakWords) const {
        const TextStyle& style = request_.style;
        TextLayout::Options options;
        options.fontPixels = size * ppu_;
        options.pixelsPerUnit = style.size > 0 ? ppu_ * size / style.size : ppu_;
        options.wrapWidth = style.wrap && request_.box.x > 0 ? request_.box.x * ppu_ : 0;
        options.breakWords = breakWords;
        // The layout of last resort (breakWords) of a one-line text cuts it short with an ellipsis.
        if (!style.wrap && style.ellipsize && breakWords && request_.box.x > 0)
            options.ellipsizeWidth = request_.box.x * ppu_;
        return std::make_unique<TextLayout>(runs_, style, request_.language, options);
    }

    bool Fits(const TextLayout& layout) const {
        const PixelBox box = layout.Logical();
        const Vec2 limit = request_.box * ppu_;
        const bool fitsWidth = limit.x <= 0 || box.width <= limit.x + kFitTolerance;
        return fitsWidth && FitsHeight(layout, limit.y);
    }

    // The logical block fits, or else, in a face with a tall line, the ink does once the block is
    // moved to set it in the box: Nastaliq and Naskh keep much of their line empty, and only what
    // is drawn must stay inside.
    bool FitsHeight(const TextLayout& layout, float limit) const {
        if (limit <= 0 || layout.Logical().height <= limit + kFitTolerance) return true;
        return tallLine_ && layout.Ink().height <= limit + kFitTolerance;
    }

    // How far (pixels, down) the logical block moves from its aligned place so that the ink
    // stands where the alignment puts it; 0 while the block fits.
    float InkShift(const TextLayout& layout) const {
        const float limit = request_.box.y * ppu_;
        const PixelBox block = layout.Logical(), ink = layout.Ink();
        if (!tallLine_ || limit <= 0 || block.height <= limit + kFitTolerance) return 0;
        const float row = 0.5f * static_cast<float>(static_cast<int>(request_.style.align) / 3);
        const float inkTop = (limit - block.height) * row + ink.y - block.y;
        return (limit - ink.height) * row - inkTop;
    }

    // Finds the size and builds its layout.
    std::unique_ptr<TextLayout> Run(TextFit& fit) const {
        const TextStyle& style = request_.style;
        fit.usedSize = style.size;
        if (!style.shrinkToFit) return Finish(LayoutAt(style.size, true), true, fit);
        auto layout = LayoutAt(style.size, false);
        if (Fits(*layout)) return Finish(std::move(layout), false, fit);

        float low = std::min(style.minSize, style.size), high = style.size;
        auto best = LayoutAt(low, false);
        fit.usedSize = low;
        if (!Fits(*best)) return Finish(LayoutAt(low, true), true, fit);
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (low + high) / 2;
            auto candidate = LayoutAt(middle, false);
            if (Fits(*candidate)) {
                low = middle;
                best = std::move(candidate);
            } else {
                high = middle;
            }
        }
        fit.usedSize = low;
        return Finish(std::move(best), false, fit);
    }

  private:
    std::unique_ptr<TextLayout> Finish(std::unique_ptr<TextLayout> layout, bool breakWords,
                                       TextFit& fit) const {
        const PixelBox box = layout->Logical();
        fit.clipped = !Fits(*layout);
        fit.clusterCount = static_cast<int>(layout->ClusterEnds().size());
        fit.size = Vec2(box.width, box.height) / ppu_;
        fit.rightToLeft = layout->RightToLeft();
        fit.breaksWords = breakWords;
        fit.inkShift = InkShift(*layout) / ppu_;
        return layout;
    }

    const TextRequest& request_;
    std::vector<TextRun> runs_;
    float ppu_;
    bool tallLine_;
};

// Draws a text's raster again from a request of its own, in the language it was drawn in.
Bitmap::Redraw RedrawOf(const TextRequest& request, const TextFit& fit, int visibleClusters) {
    TextRequest again = request;
    again.language = std::string(TextLanguage::Resolve(request.language));
    return [again = std::move(again), size = fit.usedSize, breaks = fit.breaksWords,
            visibleClusters](Bitmap& bitmap) {
        const TextRaster raster = Fitter(again).LayoutAt(size, breaks)->Rasterise(visibleClusters);
        if (raster.bitmap) bitmap.CopyPixelsFrom(*raster.bitmap);
    };
}

}  // namespace

TextEngine& TextEngine::Instance() {
    static TextEngine engine;
    return engine;
}

TextFit TextEngine::Fit(const TextRequest& request) {
    return FitByKey(RequestKey(request), request);
}

TextFit TextEngine::FitByKey(const std::string& key, const TextRequest& request) {
    if (auto it = index_.find(key); it != index_.end()) return it->second->value->fit;
    if (auto it = fits_.find(key); it != fits_.end()) return it->second;
    TextFit fit;
    Fitter(request).Run(fit);
    RememberFit(key, fit);
    return fit;
}

std::shared_ptr<const RenderedText> TextEngine::RenderWhenReady(const TextRequest& request) {
    if (request.visibleClusters >= 0 || !Sprite::RasterisesInBackground()) return Render(request);
    std::string key = RequestKey(request);
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->value;
    }
    if (drawing_.contains(key)) return TakeDrawn(key);
    // Texts finished for labels that no longer ask for them still go to the cache.
    std::erase_if(drawing_, [&](const auto& entry) {
        std::lock_guard lock(entry.second->mutex);
        if (entry.second->done) Store(entry.first, entry.second->done);
        return entry.second->done != nullptr;
    });

    // The worker fits the text too, unless this thread knows the fit already:
    // a screen's first frame then lays out none of its texts here. Whoever asks for a fit
    // meanwhile (Fit) has it laid out on this thread, with the same result.
    std::optional<TextFit> known;
    if (auto it = fits_.find(key); it != fits_.end()) known = it->second;
    TextRequest again = request;
    again.language = std::string(TextLanguage::Resolve(request.language));
    auto drawing = std::make_shared<Drawing>();
    drawing_.emplace(std::move(key), drawing);
    ++rasterCount_;
    Sprite::DrawInBackground([drawing, again = std::move(again), known] {
        auto rendered = std::make_shared<RenderedText>();
        const Fitter fitter(again);
        std::unique_ptr<TextLayout> layout;
        if (known) {
            rendered->fit = *known;
            layout = fitter.LayoutAt(known->usedSize, known->breaksWords);
        } else {
            layout = fitter.Run(rendered->fit);
        }
        rendered->raster = layout->Rasterise(-1, RedrawOf(again, rendered->fit, -1));
        std::lock_guard lock(drawing->mutex);
        drawing->done = std::move(rendered);
    });
    return nullptr;
}

void TextEngine::PrepareFonts(std::string sample, std::string language) {
    Sprite::DrawInBackground([sample = std::move(sample), language = std::move(language)] {
        for (const bool bold : {false, true}) {
            TextStyle style;
            style.bold = bold;
            const TextLayout layout({TextRun{sample}}, style, language, {});
        }
    });
}

bool TextEngine::Ready(const TextRequest& request) {
    const std::string key = RequestKey(request);
    return index_.contains(key) || TakeDrawn(key) != nullptr;
}

std::shared_ptr<const RenderedText> TextEngine::TakeDrawn(const std::string& key) {
    const auto it = drawing_.find(key);
    if (it == drawing_.end()) return nullptr;
    std::shared_ptr<const RenderedText> done;
    {
        std::lock_guard lock(it->second->mutex);
        done = it->second->done;
    }
    if (!done) return nullptr;
    drawing_.erase(it);
    Store(key, done);
    return done;
}

std::shared_ptr<const RenderedText> TextEngine::Render(const TextRequest& request) {
    const int visible = request.visibleClusters;
    if (visible < 0) return RenderWhole(request);
    const TextFit fit = Fit(request);
    if (visible >= fit.clusterCount) return RenderWhole(request);
    auto partial = std::make_shared<RenderedText>();
    partial->fit = fit;
    if (visible > 0) {
        partial->raster = Fitter(request)
                              .LayoutAt(fit.usedSize, fit.breaksWords)
                              ->Rasterise(visible, RedrawOf(request, fit, visible));
        ++rasterCount_;
    }
    return partial;
}

std::shared_ptr<const RenderedText> TextEngine::RenderWhole(const TextRequest& request) {
    std::string key = RequestKey(request);
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->value;
    }
    auto rendered = std::make_shared<RenderedText>();
    const Fitter fitter(request);
    std::unique_ptr<TextLayout> layout;
    if (auto it = fits_.find(key); it != fits_.end()) {
        rendered->fit = it->second;
        layout = fitter.LayoutAt(rendered->fit.usedSize, rendered->fit.breaksWords);
    } else {
        layout = fitter.Run(rendered->fit);
        RememberFit(key, rendered->fit);
    }
    rendered->raster = layout->Rasterise(-1, RedrawOf(request, rendered->fit, -1));
    ++rasterCount_;
    Store(std::move(key), rendered);
    return rendered;
}

void TextEngine::RememberFit(std::string key, const TextFit& fit) {
    if (fits_.size() >= kMaxRemembered) fits_.clear();
    fits_[std::move(key)] = fit;
}

Vec2 TextEngine::Measure(const std::string& text, bool rich, const TextStyle& style,
                         const std::string& language, float wrapWidth) {
    TextRequest request{text, rich, style, language, 1, {style.wrap ? std::max(wrapWidth, 0.0f) : 0, 0}};
    request.style.shrinkToFit = false;
    std::string key = RequestKey(request);
    if (auto it = measures_.find(key); it != measures_.end()) return it->second;
    const PixelBox box = Fitter(request).LayoutAt(style.size, true)->Logical();
    if (measures_.size() >= kMaxRemembered) measures_.clear();
    return measures_[std::move(key)] = Vec2(box.width, box.height);
}

float TextEngine::CaretOffset(const TextRequest& request, int byteIndex) {
    const TextFit fit = Fit(request);
    const Fitter fitter(request);
    return fitter.LayoutAt(fit.usedSize, fit.breaksWords)->CaretX(byteIndex) /
           std::max(request.pixelsPerUnit, 1e-3f);
}

void TextEngine::Store(std::string key, std::shared_ptr<const RenderedText> value) {
    const Bitmap* bitmap = value->raster.bitmap.get();
    const std::size_t bytes = key.size() + (bitmap ? std::size_t(bitmap->Pitch()) * bitmap->Height() : 0);
    entries_.push_front({key, std::move(value), bytes});
    index_[std::move(key)] = entries_.begin();
    bytes_ += bytes;
    Evict();
}

void TextEngine::Evict() {
    // The newest entry stays even when it alone is over the limit: it is about to be drawn.
    while (bytes_ > limit_ && entries_.size() > 1) {
        bytes_ -= entries_.back().bytes;
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
}

void TextEngine::SetCacheLimit(std::size_t bytes) {
    limit_ = bytes;
    Evict();
}

void TextEngine::ClearCache() {
    entries_.clear();
    index_.clear();
    measures_.clear();
    fits_.clear();
    drawing_.clear();  // what the workers still draw is let go when they finish
    bytes_ = 0;
}

}  // namespace pk
