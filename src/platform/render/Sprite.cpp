#include "platform/render/Sprite.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/core/Log.h"

namespace pk {

class SpriteSource {
  public:
    explicit SpriteSource(std::string name) : name_(std::move(name)) {}
    virtual ~SpriteSource() = default;
    const std::string& Name() const { return name_; }
    virtual Vec2 Size() const = 0;
    virtual BitmapPtr RasterFor(int width, int height) = 0;
    virtual int Margin() const = 0;
    virtual void ReleaseUnused() {}

  private:
    std::string name_;
};

namespace {

constexpr int kVectorMargin = 1;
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

class SvgSource final : public SpriteSource {
  public:
    SvgSource(std::string name, RsvgHandle* handle) : SpriteSource(std::move(name)), handle_(handle) {
        size_ = IntrinsicSize(handle);
    }
    ~SvgSource() override { g_object_unref(handle_); }
    Vec2 Size() const override { return size_; }
    int Margin() const override { return kVectorMargin; }

    BitmapPtr RasterFor(int width, int height) override {
        const std::pair key{Sprite::SizeStep(width), Sprite::SizeStep(height)};
        std::lock_guard lock(mutex_);
        BitmapPtr& cached = rasters_[key];
        if (!cached) cached = Rasterise(key.first, key.second);
        return cached;
    }

    void ReleaseUnused() override {
        std::lock_guard lock(mutex_);
        std::erase_if(rasters_, [](const auto& entry) { return entry.second.use_count() <= 1; });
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
        const int fullWidth = width + 2 * kVectorMargin, fullHeight = height + 2 * kVectorMargin;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, fullWidth, fullHeight);
        cairo_t* cr = cairo_create(surface);
        cairo_translate(cr, kVectorMargin, kVectorMargin);
        // Scaled explicitly so that the picture fills the raster even where the stepped size has
        // another aspect than the document.
        cairo_scale(cr, width / static_cast<double>(size_.x), height / static_cast<double>(size_.y));
        const RsvgRectangle viewport{0, 0, size_.x, size_.y};
        GError* error = nullptr;
        if (!rsvg_handle_render_document(handle_, cr, &viewport, &error)) {
            log::Error("[Sprite] cannot draw {}: {}", Name(), error ? error->message : "unknown error");
            g_clear_error(&error);
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        auto bitmap = std::make_shared<Bitmap>(fullWidth, fullHeight);
        bitmap->LoadPremultipliedArgb(cairo_image_surface_get_data(surface),
                                      cairo_image_surface_get_stride(surface));
        cairo_surface_destroy(surface);
        ++rasterCount;
        return bitmap;
    }

    RsvgHandle* handle_;
    Vec2 size_;
    std::mutex mutex_;
    std::map<std::pair<int, int>, BitmapPtr> rasters_;
};

// Sources are shared by path or cache key for as long as any sprite holds them.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::weak_ptr<SpriteSource>> sources;
    std::string assetRoot;

    Registry() {
        const char* env = std::getenv("PIKORA_ASSETS");
        assetRoot = env && *env ? env : "assets";
    }
    static Registry& Instance() {
        static Registry registry;
        return registry;
    }

    template <class Make>
    std::shared_ptr<SpriteSource> Find(const std::string& key, Make make) {
        std::lock_guard lock(mutex);
        if (auto found = sources[key].lock()) return found;
        std::shared_ptr<SpriteSource> made = make();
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

std::shared_ptr<SpriteSource> LoadSvg(const std::string& name, RsvgHandle* handle, GError* error) {
    if (!handle) {
        log::Error("[Sprite] cannot read {}: {}", name, error ? error->message : "unknown error");
        g_clear_error(&error);
        return nullptr;
    }
    return std::make_shared<SvgSource>(name, handle);
}

const std::string kNoName;

}  // namespace

Sprite Sprite::FromSvgFile(const std::string& assetPath) {
    Registry& registry = Registry::Instance();
    const std::string path =
        !assetPath.empty() && assetPath.front() == '/' ? assetPath : registry.assetRoot + "/" + assetPath;
    Sprite sprite;
    sprite.source_ = registry.Find("file:" + path, [&] {
        GError* error = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
        return LoadSvg(assetPath, handle, error);
    });
    return sprite;
}

Sprite Sprite::FromSvgText(std::string svg, std::string cacheKey) {
    Sprite sprite;
    sprite.source_ = Registry::Instance().Find("text:" + cacheKey, [&] {
        GError* error = nullptr;
        RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
        return LoadSvg(cacheKey, handle, error);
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

void Sprite::SetAssetRoot(std::string directory) {
    Registry& registry = Registry::Instance();
    std::lock_guard lock(registry.mutex);
    registry.assetRoot = std::move(directory);
}

std::uint64_t Sprite::RasterCount() {
    return rasterCount.load();
}

void Sprite::ReleaseUnusedRasters() {
    for (auto& source : Registry::Instance().Live()) source->ReleaseUnused();
}

}  // namespace pk
