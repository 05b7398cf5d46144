/*
 * Holds a frame as one vertex array and one index array, of which each batch owns a contiguous
 * run. Runs lie end to end in batch order, so dropping the last batches is a plain truncation, and
 * new triangles go only to the last batch; Open must therefore come before AddMesh. Indices are
 * relative to their batch's first vertex, so a batch can move without rewriting them.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace pk {

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Spans 0..10 and 20..30 give x0 = 20 and x1 = 10; the clamp makes that width 0, not -10.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// An empty rectangle still counts by its position: {0,0,0,0} with {50,50,10,10} gives {0,0,60,60}.
PixelRect Bounds(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

void DrawList::Clear(int width, int height) {
    width_ = width;
    height_ = height;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::KeepBatches(std::size_t batches) {
    if (batches >= batches_.size()) return;
    // The first dropped batch's offsets equal the totals of those kept, so they are read before it
    // goes.
    vertices_.resize(batches_[batches].firstVertex);
    indices_.resize(batches_[batches].firstIndex);
    batches_.resize(batches);
}

int DrawList::Open(const BitmapPtr& bitmap, const std::optional<PixelRect>& clip) {
    // Only the last batch is compared, since joining an earlier one would change the drawing
    // order.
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

void DrawList::AddMesh(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices) {
    DrawBatch& batch = batches_.back();
    // Taken before the count grows: with 4 vertices already there, incoming 0, 1, 2 become 4, 5,
    // 6.
    const int base = static_cast<int>(batch.vertexCount);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    const std::size_t first = indices_.size();
    indices_.resize(first + indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices_[first + i] = indices[i] + base;
    batch.vertexCount += static_cast<std::uint32_t>(vertices.size());
    batch.indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::ReplaceMesh(std::size_t batch, std::uint32_t firstVertex, std::uint32_t firstIndex,
                           const std::vector<DrawVertex>& vertices, const std::vector<int>& indices) {
    // `firstVertex` counts in the whole list: 104 in a batch starting at 100 gives base 4.
    const int base = static_cast<int>(firstVertex - batches_[batch].firstVertex);
    std::copy(vertices.begin(), vertices.end(), vertices_.begin() + firstVertex);
    for (std::size_t i = 0; i < indices.size(); ++i) indices_[firstIndex + i] = indices[i] + base;
}

void DrawList::AppendBatches(const DrawList& from, std::size_t first, std::size_t end) {
    for (std::size_t b = first; b < end && b < from.batches_.size(); ++b) {
        // A copy, because its offsets are rewritten below once the source positions have been
        // taken from them.
        DrawBatch batch = from.batches_[b];
        const auto vertices = from.vertices_.begin() + batch.firstVertex;
        const auto indices = from.indices_.begin() + batch.firstIndex;
        batch.firstVertex = static_cast<std::uint32_t>(vertices_.size());
        batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
        vertices_.insert(vertices_.end(), vertices, vertices + batch.vertexCount);
        indices_.insert(indices_.end(), indices, indices + batch.indexCount);
        batches_.push_back(std::move(batch));
    }
}

}  // namespace pk
