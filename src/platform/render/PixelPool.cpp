/*
 * Keeps returned pixel buffers for reuse, oldest first, with `bytes_` as their total size.
 * Trimming drops the oldest, and a long enough spell of frames without a Take() empties the pool.
 */
#include "platform/render/PixelPool.h"

#include <algorithm>

namespace pk {

PixelPool::Buffer PixelPool::Take(std::size_t count, std::uint64_t frame) {
    lastTake_ = frame;
    auto best = kept_.end();
    for (auto entry = kept_.begin(); entry != kept_.end(); ++entry) {
        // At most a quarter goes to waste: a count of 1000 accepts capacities 1000 to 1250.
        if (entry->capacity < count || entry->capacity > count + count / 4) continue;
        if (best == kept_.end() || entry->capacity < best->capacity) best = entry;
    }
    // New pixels are uninitialised and reused ones keep old contents.
    if (best == kept_.end()) return {std::make_unique_for_overwrite<std::uint32_t[]>(count), count};
    Buffer buffer = std::move(*best);
    bytes_ -= buffer.Bytes();
    kept_.erase(best);
    return buffer;
}

void PixelPool::Give(Buffer buffer, std::size_t maxBytes) {
    if (!buffer.pixels || buffer.Bytes() > maxBytes) return;
    // Makes room first; the check above keeps this subtraction from wrapping.
    Trim(maxBytes - buffer.Bytes());
    bytes_ += buffer.Bytes();
    kept_.push_back(std::move(buffer));
}

void PixelPool::Trim(std::size_t maxBytes) {
    std::size_t dropped = 0;
    while (dropped < kept_.size() && bytes_ > maxBytes) bytes_ -= kept_[dropped++].Bytes();
    kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(dropped));
}

void PixelPool::Evict(std::uint64_t frame, std::uint64_t idleFrames) {
    if (!kept_.empty() && frame - lastTake_ > idleFrames) Drop();
}

void PixelPool::Drop() {
    kept_.clear();
    bytes_ = 0;
}

}  // namespace pk
