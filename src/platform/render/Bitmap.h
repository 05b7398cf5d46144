#pragma once
// Pixels in memory, RGBA8 with straight (not premultiplied) alpha, rows from the top. Pictures and
// texts are rasterised into bitmaps once for a size; the renderer uploads each bitmap once, and a
// window's renderer then lets the pixels of a picture that can be drawn again go, so that they are
// not held twice.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pk {

class Bitmap {
  public:
    // Draws the pixels of a bitmap again, exactly as first drawn.
    using Redraw = std::function<void(Bitmap&)>;

    Bitmap(int width, int height);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Drawn again first when they were let go.
    std::uint8_t* Pixels();
    const std::uint8_t* Pixels() const;
    int Pitch() const { return width_ * 4; }
    // Unique for the life of the process; the renderer keys its textures by it.
    std::uint64_t Id() const { return id_; }
    // Counts the bitmaps freed and the pixels drawn again after being let go, in the process.
    static std::uint64_t LifeChanges();

    // How to draw the pixels again, which lets them go when the renderer holds a copy of its own.
    void SetRedraw(Redraw redraw) { redraw_ = std::move(redraw); }
    bool CanRedraw() const { return static_cast<bool>(redraw_); }
    // Frees the pixels of a bitmap that can be drawn again (the next Pixels() draws them); false,
    // and nothing freed, for one that cannot. Not while another thread reads the pixels.
    bool LetPixelsGo() const;
    bool HoldsPixels() const;
    // For a redraw: takes the pixels of a bitmap of the same size.
    void CopyPixelsFrom(const Bitmap& other);

    // Converts from Cairo's premultiplied ARGB32 (native endian) into straight RGBA. Fully transparent
    // pixels take the colour of an opaque neighbour, so that linear filtering at an edge does not
    // darken it.
    void LoadPremultipliedArgb(const std::uint8_t* data, int stride);
    // The reverse, into a buffer of Height() rows of `stride` bytes.
    void StorePremultipliedArgb(std::uint8_t* data, int stride) const;
    bool SavePng(const std::string& path) const;
    // nullptr (and a warning) when the file is missing or not a PNG.
    static std::shared_ptr<Bitmap> LoadPng(const std::string& path);

  private:
    void BleedIntoTransparent();
    std::size_t ByteCount() const { return static_cast<std::size_t>(width_) * height_ * 4; }
    void Allocate() const;
    void Free() const;
    std::uint8_t* EnsurePixels() const;

    int width_, height_;
    mutable std::uint8_t* pixels_ = nullptr;
    mutable bool letGo_ = false;
    mutable std::mutex mutex_;
    Redraw redraw_;
    std::uint64_t id_;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace pk
