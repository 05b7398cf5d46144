#include "platform/render/DrawList.h"

namespace pk {

void DrawList::Clear(int width, int height) {
    width_ = width;
    height_ = height;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

int DrawList::Open(const BitmapPtr& bitmap, const std::optional<PixelRect>& clip) {
    if (batches_.empty() || batches_.back().bitmap != bitmap || batches_.back().clip != clip) {
        DrawBatch batch;
        batch.bitmap = bitmap;
        batch.clip = clip;
        batch.firstVertex = static_cast<std::uint32_t>(vertices_.size());
        batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
        batches_.push_back(std::move(batch));
    }
    return static_cast<int>(batches_.back().vertexCount);
}

}  // namespace pk
