#pragma once
// Pixels in memory, RGBA8 with straight (not premultiplied) alpha, rows from the top. Pictures and
// texts are rasterised into bitmaps once for a size; the renderer uploads each bitmap once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pk {

class Bitmap {
  public:
    Bitmap(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint8_t* Pixels() { return pixels_.data(); }
    const std::uint8_t* Pixels() const { return pixels_.data(); }
    int Pitch() const { return width_ * 4; }
    // Unique for the life of the process; the renderer keys its textures by it.
    std::uint64_t Id() const { return id_; }
    // Converts from Cairo's premultiplied ARGB32 (native endian) into straight RGBA.
    void LoadPremultipliedArgb(const std::uint8_t* data, int stride);
    bool SavePng(const std::string& path) const;

  private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace pk
