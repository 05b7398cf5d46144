#include "platform/render/PixelPool.h"

#include <algorithm>

namespace pk {

PixelPool::Buffer PixelPool::Take(std::size_t count) {
    auto best = kept_.end();
    for (auto entry = kept_.begin(); entry != kept_.end(); ++entry) {
        const std::size_t capacity = entry->buffer.capacity;
        if (capacity < count || capacity > count + count / 4) continue;
        if (best == kept_.end() || capacity < best->buffer.capacity) best = entry;
    }
    if (best == kept_.end()) return {std::make_unique_for_overwrite<std::uint32_t[]>(count), count};
    Buffer buffer = std::move(best->buffer);
    bytes_ -= buffer.Bytes();
    kept_.erase(best);
    return buffer;
}

void PixelPool::Give(Buffer buffer, std::uint64_t frame, std::size_t maxBytes) {
    if (!buffer.pixels || buffer.Bytes() > maxBytes) return;
    Trim(maxBytes - buffer.Bytes());
    bytes_ += buffer.Bytes();
    kept_.push_back({std::move(buffer), frame});
}

void PixelPool::Trim(std::size_t maxBytes) {
    std::size_t dropped = 0;
    while (dropped < kept_.size() && bytes_ > maxBytes) bytes_ -= kept_[dropped++].buffer.Bytes();
    kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(dropped));
}

void PixelPool::Evict(std::uint64_t frame, std::uint64_t idleFrames) {
    std::erase_if(kept_, [&](const Kept& kept) {
        if (frame - kept.frame <= idleFrames) return false;
        bytes_ -= kept.buffer.Bytes();
        return true;
    });
}

void PixelPool::Drop() {
    kept_.clear();
    bytes_ = 0;
}

}  // namespace pk
