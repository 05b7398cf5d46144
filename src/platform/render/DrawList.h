#pragma once
// One frame's triangles, projected to pixels and grouped into batches that share a bitmap and a
// clip rectangle. Batches draw in order; a later one lies on top.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/Bitmap.h"

namespace pk {

// Laid out as the renderer's vertex, so that a batch goes to it without a copy.
struct DrawVertex {
    float x, y;               // pixels from the target's upper-left corner, y down
    std::uint8_t r, g, b, a;  // straight alpha
    float u, v;               // v down
};

// Pixels of the target, y down.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
    bool Empty() const { return width <= 0 || height <= 0; }
};
// Empty (zero-sized) when they do not overlap.
PixelRect Intersect(const PixelRect& a, const PixelRect& b);
// Whether they share a pixel: !Intersect(a, b).Empty(), asked of every batch for each region.
inline bool Overlaps(const PixelRect& a, const PixelRect& b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.x + b.width &&
           b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// The smallest rectangle holding both.
PixelRect Bounds(const PixelRect& a, const PixelRect& b);

struct DrawBatch {
    BitmapPtr bitmap;  // nullptr: untextured
    std::optional<PixelRect> clip;
    std::uint32_t firstVertex = 0, vertexCount = 0;
    // Indices count from the batch's first vertex.
    std::uint32_t firstIndex = 0, indexCount = 0;
    // Not 0: a batch of any list with the same value holds the same triangles (given by the
    // builder that kept them); 0 for a batch of unknown history.
    std::uint64_t content = 0;
};

class DrawList {
  public:
    void Clear(int width, int height);
    // Drops every batch from `batches` on, with their vertices and indices.
    void KeepBatches(std::size_t batches);
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<DrawBatch>& Batches() const { return batches_; }
    std::size_t TriangleCount() const { return indices_.size() / 3; }

    // Starts a batch unless the last one has the same bitmap and clip; returns the index that the
    // batch's next vertex gets.
    int Open(const BitmapPtr& bitmap, const std::optional<PixelRect>& clip);
    void AddVertex(const DrawVertex& vertex) {
        vertices_.push_back(vertex);
        ++batches_.back().vertexCount;
    }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
        batches_.back().indexCount += 3;
    }
    // Appends to the open batch vertices and their triangles, whose indices count from the first
    // of these vertices.
    void AddMesh(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices);
    // Writes over the vertices and indices from `firstVertex` and `firstIndex` of `batch` with as
    // many, whose indices count from the first of these vertices.
    void ReplaceMesh(std::size_t batch, std::uint32_t firstVertex, std::uint32_t firstIndex,
                     const std::vector<DrawVertex>& vertices, const std::vector<int>& indices);
    void SetContent(std::size_t batch, std::uint64_t content) { batches_[batch].content = content; }
    // Appends the batches [first, end) of `from` as they stand, content marks included.
    void AppendBatches(const DrawList& from, std::size_t first, std::size_t end);

  private:
    int width_ = 0, height_ = 0;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawBatch> batches_;
};

}  // namespace pk
