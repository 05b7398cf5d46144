#pragma once
// Pixel buffers for the stretched copies that our own blits read. A buffer is handed out as it
// lies, neither cleared nor new memory when one given back fits, so that a copy made at a new size
// costs only its stretch, which writes every pixel. Buffers given back stay, within a bound in
// bytes, while copies are being made: a breathing picture gives back the sizes it left as it
// reaches new ones.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace pk {

class PixelPool {
  public:
    struct Buffer {
        std::unique_ptr<std::uint32_t[]> pixels;
        std::size_t capacity = 0;  // in pixels
        std::size_t Bytes() const { return capacity * sizeof(std::uint32_t); }
    };

    // A buffer of at least `count` pixels: the smallest kept one that fits, within a quarter
    // more, or a new one. Its pixels are whatever it last held.
    Buffer Take(std::size_t count, std::uint64_t frame);
    // Keeps `buffer` while the kept ones stay within `maxBytes`, the oldest going first; frees it
    // when it alone is larger.
    void Give(Buffer buffer, std::size_t maxBytes);
    // Frees every buffer once `idleFrames` frames passed since the last Take.
    void Evict(std::uint64_t frame, std::uint64_t idleFrames);
    void Drop();
    std::size_t KeptBytes() const { return bytes_; }
    std::size_t KeptCount() const { return kept_.size(); }

  private:
    void Trim(std::size_t maxBytes);
    std::vector<Buffer> kept_;  // oldest first
    std::size_t bytes_ = 0;
    std::uint64_t lastTake_ = 0;
};

}  // namespace pk
