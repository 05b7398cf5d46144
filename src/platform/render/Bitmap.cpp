#include "platform/render/Bitmap.h"

#include <cairo.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"

namespace pk {
namespace {

std::atomic<std::uint64_t> lastBitmapId{0};
std::atomic<std::uint64_t> lifeChanges{0};
// Pictures are the process's large blocks, made and freed by the screenful, many on worker
// threads. By default glibc raises the size from which it maps a block of its own to that of the
// largest block freed so far; past the first screen, freed rasters and drawing surfaces then stay
// in the heaps of the threads that made them and are never given back (at the table, most of the
// process's memory). A fixed threshold maps each large block alone and unmaps it when freed.
const bool largeBlocksMapped = [] { return mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1; }();

std::uint8_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
}

std::uint32_t Premultiply(std::uint32_t channel, std::uint32_t alpha) {
    return (channel * alpha + 127) / 255;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), id_(++lastBitmapId) {
    Allocate();
}

Bitmap::~Bitmap() {
    Free();
    ++lifeChanges;
}

std::uint64_t Bitmap::LifeChanges() {
    return lifeChanges.load();
}

void Bitmap::Allocate() const {
    if (const std::size_t bytes = ByteCount(); bytes > 0) pixels_ = new std::uint8_t[bytes]();
}

void Bitmap::Free() const {
    delete[] pixels_;
    pixels_ = nullptr;
}

std::uint8_t* Bitmap::EnsurePixels() const {
    std::lock_guard lock(mutex_);
    if (letGo_) {
        Allocate();
        letGo_ = false;
        redraw_(const_cast<Bitmap&>(*this));
        ++lifeChanges;
    }
    return pixels_;
}

std::uint8_t* Bitmap::Pixels() {
    return EnsurePixels();
}

const std::uint8_t* Bitmap::Pixels() const {
    return EnsurePixels();
}

bool Bitmap::LetPixelsGo() const {
    std::lock_guard lock(mutex_);
    if (!redraw_ || ByteCount() == 0) return false;
    if (!letGo_) Free();
    letGo_ = true;
    return true;
}

bool Bitmap::HoldsPixels() const {
    std::lock_guard lock(mutex_);
    return !letGo_;
}

void Bitmap::CopyPixelsFrom(const Bitmap& other) {
    if (other.Width() != width_ || other.Height() != height_) return;
    std::memcpy(pixels_, other.Pixels(), ByteCount());
}

void Bitmap::LoadPremultipliedArgb(const std::uint8_t* data, int stride) {
    for (int y = 0; y < height_; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint8_t* out = pixels_ + static_cast<std::size_t>(y) * Pitch();
        for (int x = 0; x < width_; ++x, out += 4) {
            const std::uint32_t argb = row[x];
            const std::uint32_t a = argb >> 24;
            if (a == 0) {
                std::memset(out, 0, 4);
                continue;
            }
            out[0] = Unpremultiply((argb >> 16) & 0xff, a);
            out[1] = Unpremultiply((argb >> 8) & 0xff, a);
            out[2] = Unpremultiply(argb & 0xff, a);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    BleedIntoTransparent();
}

// Gives each fully transparent pixel next to a visible one that neighbour's colour. Bilinear
// sampling reaches one pixel, so one pass is enough.
void Bitmap::BleedIntoTransparent() {
    const std::vector<std::uint8_t> source(pixels_, pixels_ + ByteCount());
    auto at = [&](int x, int y) { return source.data() + (static_cast<std::size_t>(y) * width_ + x) * 4; };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y)[3] != 0) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_ || at(nx, ny)[3] == 0) continue;
                    std::memcpy(pixels_ + (static_cast<std::size_t>(y) * width_ + x) * 4, at(nx, ny), 3);
                    dy = dx = 2;
                }
            }
        }
    }
}

void Bitmap::StorePremultipliedArgb(std::uint8_t* data, int stride) const {
    const std::uint8_t* pixels = Pixels();
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const std::uint8_t* in = pixels + static_cast<std::size_t>(y) * Pitch();
        for (int x = 0; x < width_; ++x, in += 4) {
            const std::uint32_t a = in[3];
            row[x] =
                a << 24 | Premultiply(in[0], a) << 16 | Premultiply(in[1], a) << 8 | Premultiply(in[2], a);
        }
    }
}

bool Bitmap::SavePng(const std::string& path) const {
    if (width_ == 0 || height_ == 0) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_surface_flush(surface);
    StorePremultipliedArgb(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface));
    cairo_surface_mark_dirty(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        log::Warn("[Bitmap] cannot write {}: {}", path, cairo_status_to_string(status));
    return status == CAIRO_STATUS_SUCCESS;
}

std::shared_ptr<Bitmap> Bitmap::LoadPng(const std::string& path) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    const cairo_status_t status = cairo_surface_status(png);
    if (status != CAIRO_STATUS_SUCCESS) {
        log::Warn("[Bitmap] cannot read {}: {}", path, cairo_status_to_string(status));
        cairo_surface_destroy(png);
        return nullptr;
    }
    // Painting into ARGB32 gives one layout whatever the file held (grey, palette, no alpha).
    const int width = cairo_image_surface_get_width(png), height = cairo_image_surface_get_height(png);
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(argb);
    auto bitmap = std::make_shared<Bitmap>(width, height);
    bitmap->LoadPremultipliedArgb(cairo_image_surface_get_data(argb), cairo_image_surface_get_stride(argb));
    cairo_surface_destroy(argb);
    cairo_surface_destroy(png);
    return bitmap;
}

}  // namespace pk
