#include "platform/render/Sprite.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "platform/assets/AssetFolder.h"
#include "platform/core/FontLock.h"
#include "platform/core/Log.h"

namespace pk {

class SpriteSource {
  public:
    explicit SpriteSource(std::string name) : name_(std::move(name)) {}
    virtual ~SpriteSource() = default;
    const std::string& Name() const { return name_; }
    virtual Vec2 Size() const = 0;
    virtual BitmapPtr RasterFor(int width, int height) = 0;
    // True when RasterFor(width, height) would draw a new raster (or wait for one being drawn).
    virtual bool Uncached(int, int) { return false; }
    // The raster when it is drawn already; never draws or waits.
    virtual BitmapPtr Cached(int width, int height) { return RasterFor(width, height); }
    virtual int Margin() const = 0;
    virtual void ReleaseUnused() {}

  private:
    std::string name_;
};

namespace {

constexpr int kVectorMargin = 1;
// A raster of more pixels than this is drawn in horizontal bands side by side; the screen-sized
// backgrounds otherwise hold up their first frame for a third of a second.
constexpr int kBandPixels = 256 * 1024;
constexpr int kMaxBands = 8;
std::atomic<std::uint64_t> rasterCount{0};

class BitmapSource final : public SpriteSource {
  public:
    explicit BitmapSource(BitmapPtr bitmap) : SpriteSource("bitmap"), bitmap_(std::move(bitmap)) {}
    Vec2 Size() const override { return {bitmap_->Width(), bitmap_->Height()}; }
    BitmapPtr RasterFor(int, int) override { return bitmap_; }
    int Margin() const override { return 0; }

  private:
    BitmapPtr bitmap_;
};

// Reads the document once more, for a band drawn on another thread (a handle is drawn by one
// thread at a time) or for a raster drawn again after its pixels were let go.
using SvgOpener = std::function<RsvgHandle*()>;

// How a document is drawn into a raster of a size.
class SvgDrawing {
  public:
    SvgDrawing(std::string name, Vec2 size, std::shared_ptr<const SvgOpener> reopen, bool holdsTexts)
        : name_(std::move(name)), size_(size), reopen_(std::move(reopen)), holdsTexts_(holdsTexts) {}

    // Draws with `handle` into `bitmap` (width and height plus the margins), the larger rasters
    // in bands side by side. A document with texts is drawn in one piece, under LockFonts: on a
    // band's short-lived thread the renderer would load its fonts anew, and let them go at that
    // thread's end, outside the lock.
    void Draw(RsvgHandle* handle, Bitmap& bitmap, int width, int height) const {
        const int fullWidth = bitmap.Width(), fullHeight = bitmap.Height();
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, fullWidth, fullHeight);
        cairo_surface_flush(surface);
        const int bands =
            reopen_ && !holdsTexts_ ? std::clamp(fullWidth * fullHeight / kBandPixels, 1, kMaxBands) : 1;
        const int rows = (fullHeight + bands - 1) / bands;
        std::vector<std::jthread> helpers;
        for (int band = 1; band < bands; ++band)
            helpers.emplace_back([this, surface, width, height, band, rows, fullHeight] {
                if (RsvgHandle* own = (*reopen_)()) {
                    DrawBand(own, surface, width, height, band * rows,
                             std::min(rows, fullHeight - band * rows));
                    g_object_unref(own);
                }
            });
        DrawBand(handle, surface, width, height, 0, std::min(rows, fullHeight));
        helpers.clear();
        cairo_surface_mark_dirty(surface);
        bitmap.LoadPremultipliedArgb(cairo_image_surface_get_data(surface),
                                     cairo_image_surface_get_stride(surface));
        cairo_surface_destroy(surface);
        ++rasterCount;
    }

    // Draws again into a raster whose pixels were let go, from a handle of its own.
    void Redraw(Bitmap& bitmap, int width, int height) const {
        RsvgHandle* handle = reopen_ ? (*reopen_)() : nullptr;
        if (!handle) {
            log::Error("[Sprite] cannot read {} again", name_);
            return;
        }
        Draw(handle, bitmap, width, height);
        g_object_unref(handle);
    }

  private:
    // Draws the document's rows [top, top + count) of the raster into `surface`. Bands are whole
    // rows, so the pixels are those of a raster drawn in one piece.
    void DrawBand(RsvgHandle* handle, cairo_surface_t* surface, int width, int height, int top,
                  int count) const {
        if (count <= 0) return;
        std::optional<FontsLock> fontsLock;
        if (holdsTexts_) fontsLock.emplace();
        const int stride = cairo_image_surface_get_stride(surface);
        cairo_surface_t* band = cairo_image_surface_create_for_data(
            cairo_image_surface_get_data(surface) + static_cast<std::ptrdiff_t>(top) * stride,
            CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface), count, stride);
        cairo_t* cr = cairo_create(band);
        cairo_translate(cr, kVectorMargin, kVectorMargin - top);
        // Scaled explicitly so that the picture fills the raster even where the stepped size has
        // another aspect than the document.
        cairo_scale(cr, width / static_cast<double>(size_.x), height / static_cast<double>(size_.y));
        const RsvgRectangle viewport{0, 0, size_.x, size_.y};
        GError* error = nullptr;
        if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
            log::Error("[Sprite] cannot draw {}: {}", name_, error ? error->message : "unknown error");
            g_clear_error(&error);
        }
        cairo_destroy(cr);
        cairo_surface_flush(band);
        cairo_surface_destroy(band);
    }

    std::string name_;
    Vec2 size_;
    std::shared_ptr<const SvgOpener> reopen_;
    bool holdsTexts_;
};

class SvgSource final : public SpriteSource {
  public:
    SvgSource(std::string name, RsvgHandle* handle, SvgOpener reopen, bool holdsTexts)
        : SpriteSource(std::move(name)),
          handle_(handle),
          drawing_(std::make_shared<SvgDrawing>(
              Name(), IntrinsicSize(handle),
              reopen ? std::make_shared<const SvgOpener>(std::move(reopen)) : nullptr, holdsTexts)) {
        size_ = IntrinsicSize(handle);
    }
    ~SvgSource() override { g_object_unref(handle_); }
    Vec2 Size() const override { return size_; }
    int Margin() const override { return kVectorMargin; }

    // Draws outside the lock, so that asking whether a raster is ready never waits for a drawing;
    // a second thread asking for a raster being drawn waits for that one.
    BitmapPtr RasterFor(int width, int height) override {
        const Key key{Sprite::SizeStep(width), Sprite::SizeStep(height)};
        std::unique_lock lock(mutex_);
        drawn_.wait(lock, [&] { return !rasters_[key].drawing; });
        if (const BitmapPtr& cached = rasters_[key].bitmap) return cached;
        rasters_[key].drawing = true;
        lock.unlock();
        BitmapPtr bitmap = Rasterise(key.first, key.second);
        lock.lock();
        rasters_[key] = {bitmap, false};
        drawn_.notify_all();
        return bitmap;
    }

    bool Uncached(int width, int height) override { return Cached(width, height) == nullptr; }

    BitmapPtr Cached(int width, int height) override {
        std::lock_guard lock(mutex_);
        const auto found = rasters_.find({Sprite::SizeStep(width), Sprite::SizeStep(height)});
        return found == rasters_.end() ? nullptr : found->second.bitmap;
    }

    void ReleaseUnused() override {
        std::lock_guard lock(mutex_);
        std::erase_if(rasters_, [](const auto& entry) {
            return !entry.second.drawing && entry.second.bitmap.use_count() <= 1;
        });
    }

  private:
    static Vec2 IntrinsicSize(RsvgHandle* handle) {
        double width = 0, height = 0;
        if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0)
            return {static_cast<float>(width), static_cast<float>(height)};
        gboolean hasWidth, hasHeight, hasViewBox;
        RsvgLength w, h;
        RsvgRectangle viewBox;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
        if (hasViewBox) return {static_cast<float>(viewBox.width), static_cast<float>(viewBox.height)};
        return {100, 100};
    }

    BitmapPtr Rasterise(int width, int height) {
        auto bitmap = std::make_shared<Bitmap>(width + 2 * kVectorMargin, height + 2 * kVectorMargin);
        // The source's own handle while no other thread draws with it; else one read anew.
        if (std::unique_lock handleLock(handleMutex_, std::try_to_lock); handleLock.owns_lock())
            drawing_->Draw(handle_, *bitmap, width, height);
        else
            drawing_->Redraw(*bitmap, width, height);
        bitmap->SetRedraw(
            [drawing = drawing_, width, height](Bitmap& again) { drawing->Redraw(again, width, height); });
        return bitmap;
    }

    using Key = std::pair<int, int>;
    struct Raster {
        BitmapPtr bitmap;
        bool drawing = false;
    };

    RsvgHandle* handle_;
    std::mutex handleMutex_;
    std::shared_ptr<const SvgDrawing> drawing_;
    Vec2 size_;
    std::mutex mutex_;
    std::condition_variable drawn_;
    std::map<Key, Raster> rasters_;
};

// Worker threads that draw the rasters a frame wished for, so that the frame need not wait for
// them. A raster already queued is not queued twice.
class RasterPool {
  public:
    static RasterPool& Instance() {
        static RasterPool pool;
        return pool;
    }

    void Add(std::shared_ptr<SpriteSource> source, int width, int height) {
        std::lock_guard lock(mutex_);
        Job job{std::move(source), Sprite::SizeStep(width), Sprite::SizeStep(height), {}};
        const auto same = [&](const Job& other) {
            return other.source == job.source && other.width == job.width && other.height == job.height;
        };
        if (std::any_of(queue_.begin(), queue_.end(), same) || std::any_of(busy_.begin(), busy_.end(), same))
            return;
        Queue(std::move(job));
    }

    // Other drawing for the same threads (a text's pixels); the caller keeps it from being
    // queued twice.
    void Add(std::function<void()> draw) {
        std::lock_guard lock(mutex_);
        Queue({nullptr, 0, 0, std::move(draw)});
    }

    // Waits until every queued raster is drawn, or until `timeout` passed; true when all are.
    bool WaitIdle(std::chrono::steady_clock::duration timeout) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, timeout, [&] { return queue_.empty() && busy_.empty(); });
    }

    ~RasterPool() {
        {
            std::lock_guard lock(mutex_);
            queue_.clear();
            for (auto& worker : workers_) worker.request_stop();
        }
        wake_.notify_all();
        workers_.clear();
    }

  private:
    struct Job {
        std::shared_ptr<SpriteSource> source;
        int width, height;
        std::function<void()> draw;  // instead of a source's raster
        std::uint64_t id = 0;
    };

    // With the lock held.
    void Queue(Job job) {
        job.id = ++lastId_;
        queue_.push_back(std::move(job));
        if (workers_.size() < MaxWorkers() && workers_.size() < queue_.size() + busy_.size())
            workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
        wake_.notify_one();
    }

    static std::size_t MaxWorkers() { return std::clamp(std::thread::hardware_concurrency(), 2u, 8u) - 1; }

    void Work(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            if (queue_.empty()) {
                wake_.wait(lock);
                continue;
            }
            busy_.push_back(std::move(queue_.front()));
            queue_.pop_front();
            Job job = busy_.back();
            lock.unlock();
            if (job.draw)
                job.draw();
            else
                job.source->RasterFor(job.width, job.height);
            const std::uint64_t id = job.id;
            job = {};  // what the drawing held is let go outside the lock
            lock.lock();
            std::erase_if(busy_, [&](const Job& other) { return other.id == id; });
            if (queue_.empty() && busy_.empty()) idle_.notify_all();
        }
        lock.unlock();
        // The fonts that the document renderer loaded on this thread are let go here, under the
        // font lock, rather than at the thread's end while other threads still lay out texts.
        const auto fontsLock = LockFonts();
        pango_cairo_font_map_set_default(nullptr);
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<Job> busy_;
    std::uint64_t lastId_ = 0;
    std::vector<std::jthread> workers_;
};

std::atomic<bool> rasteriseInBackground{false};
// How long a frame waits for the rasters it wished for before it goes on without the ones not
// yet drawn; the small ones are done within it.
constexpr auto kFrameWait = std::chrono::milliseconds(4);

// Sources are shared by path or cache key for as long as any sprite holds them.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::weak_ptr<SpriteSource>> sources;

    // Never destroyed: the asset loader's thread may still be loading pictures while the
    // program's statics are torn down.
    static Registry& Instance() {
        static Registry& registry = *new Registry;
        return registry;
    }

    // The document is read outside the lock, so that threads reading pictures ahead and the
    // main thread do not wait for each other's; of two reading the same one at once, the first
    // one kept is the one shared.
    template <class Make>
    std::shared_ptr<SpriteSource> Find(const std::string& key, Make make) {
        {
            std::lock_guard lock(mutex);
            if (auto found = sources[key].lock()) return found;
        }
        std::shared_ptr<SpriteSource> made = make();
        std::lock_guard lock(mutex);
        if (auto found = sources[key].lock()) return found;
        if (made) sources[key] = made;
        return made;
    }
    std::vector<std::shared_ptr<SpriteSource>> Live() {
        std::lock_guard lock(mutex);
        std::vector<std::shared_ptr<SpriteSource>> live;
        std::erase_if(sources, [](const auto& entry) { return entry.second.expired(); });
        for (auto& [key, weak] : sources)
            if (auto source = weak.lock()) live.push_back(std::move(source));
        return live;
    }
};

std::shared_ptr<SpriteSource> LoadSvg(const std::string& name, RsvgHandle* handle, GError* error,
                                      SvgOpener reopen, bool holdsTexts) {
    if (!handle) {
        log::Error("[Sprite] cannot read {}: {}", name, error ? error->message : "unknown error");
        g_clear_error(&error);
        return nullptr;
    }
    return std::make_shared<SvgSource>(name, handle, std::move(reopen), holdsTexts);
}

// Whether a document draws texts, and so reaches fonts when drawn.
bool HoldsTexts(std::string_view svg) {
    return svg.find("<text") != std::string_view::npos;
}

const std::string kNoName;

}  // namespace

Sprite Sprite::FromSvgFile(const std::string& assetPath) {
    Registry& registry = Registry::Instance();
    const std::string path = AssetFolder::Path(assetPath).string();
    Sprite sprite;
    sprite.source_ = registry.Find("file:" + path, [&] {
        GError* error = nullptr;
        gchar* contents = nullptr;
        gsize length = 0;
        // Read from its file, so that what it points to is found beside it.
        RsvgHandle* handle = nullptr;
        if (g_file_get_contents(path.c_str(), &contents, &length, &error))
            handle = rsvg_handle_new_from_file(path.c_str(), &error);
        const bool holdsTexts = contents && HoldsTexts({contents, length});
        g_free(contents);
        return LoadSvg(
            assetPath, handle, error, [path] { return rsvg_handle_new_from_file(path.c_str(), nullptr); },
            holdsTexts);
    });
    return sprite;
}

Sprite Sprite::FromSvgText(std::string svg, std::string cacheKey) {
    Sprite sprite;
    sprite.source_ = Registry::Instance().Find("text:" + cacheKey, [&] {
        GError* error = nullptr;
        RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
        SvgOpener reopen = [svg] {
            return rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(),
                                             nullptr);
        };
        return LoadSvg(cacheKey, handle, error, std::move(reopen), HoldsTexts(svg));
    });
    return sprite;
}

Sprite Sprite::FromBitmap(BitmapPtr bitmap) {
    Sprite sprite;
    if (bitmap) sprite.source_ = std::make_shared<BitmapSource>(std::move(bitmap));
    return sprite;
}

const std::string& Sprite::Name() const {
    return source_ ? source_->Name() : kNoName;
}
Vec2 Sprite::Size() const {
    return source_ ? source_->Size() : Vec2{0, 0};
}

Sprite Sprite::WithBorder(Vec4 border) const {
    Sprite copy = *this;
    copy.border_ = border;
    return copy;
}

BitmapPtr Sprite::RasterFor(int pixelWidth, int pixelHeight) const {
    if (!source_) return nullptr;
    return source_->RasterFor(std::max(pixelWidth, 1), std::max(pixelHeight, 1));
}

int Sprite::RasterMargin() const {
    return source_ ? source_->Margin() : 0;
}

Rect Sprite::ContentUv(const Bitmap& raster) const {
    const int margin = RasterMargin();
    const float du = static_cast<float>(margin) / static_cast<float>(raster.Width());
    const float dv = static_cast<float>(margin) / static_cast<float>(raster.Height());
    return {du, dv, 1 - 2 * du, 1 - 2 * dv};
}

int Sprite::SizeStep(int pixels) {
    if (pixels <= 4) return std::max(pixels, 1);
    const int step = std::max(4, static_cast<int>(std::bit_floor(static_cast<unsigned>(pixels))) / 8);
    return (pixels + step - 1) / step * step;
}

std::uint64_t Sprite::RasterCount() {
    return rasterCount.load();
}

void Sprite::ReleaseUnusedRasters() {
    for (auto& source : Registry::Instance().Live()) source->ReleaseUnused();
}

void Sprite::RasteriseAhead(const std::vector<RasterWish>& wishes) {
    RasterPool& pool = RasterPool::Instance();
    bool added = false;
    for (const RasterWish& wish : wishes) {
        const std::shared_ptr<SpriteSource>& source = wish.sprite->source_;
        const int width = std::max(wish.pixelWidth, 1), height = std::max(wish.pixelHeight, 1);
        if (!source || !source->Uncached(width, height)) continue;
        pool.Add(source, width, height);
        added = true;
    }
    if (!added) return;
    if (rasteriseInBackground)
        pool.WaitIdle(kFrameWait);
    else
        FinishBackgroundRasters();
}

void Sprite::DrawInBackground(std::function<void()> draw) {
    RasterPool::Instance().Add(std::move(draw));
}

void Sprite::FinishBackgroundRasters() {
    RasterPool::Instance().WaitIdle(std::chrono::hours(1));
}

void Sprite::SetRasteriseInBackground(bool background) {
    rasteriseInBackground = background;
}

bool Sprite::RasterisesInBackground() {
    return rasteriseInBackground;
}

BitmapPtr Sprite::RasterWhenReady(int pixelWidth, int pixelHeight) const {
    if (!rasteriseInBackground) return RasterFor(pixelWidth, pixelHeight);
    if (!source_) return nullptr;
    const int width = std::max(pixelWidth, 1), height = std::max(pixelHeight, 1);
    if (BitmapPtr cached = source_->Cached(width, height)) return cached;
    RasterPool::Instance().Add(source_, width, height);
    return nullptr;
}

bool Sprite::RasterReady(int pixelWidth, int pixelHeight) const {
    return source_ && source_->Cached(std::max(pixelWidth, 1), std::max(pixelHeight, 1)) != nullptr;
}

}  // namespace pk
