/*
 * Looks for a large batch that is not made of plain rectangles, and keeps a copy of the window's
 * pixels as they stand beneath it. FindTurned picks the batch; Changed replays the batches before
 * it into a list of its own and reports which pixels differ from the last such list. Keep then
 * copies those pixels out of the window, and Restore puts them back. Rectangles passed to Keep and
 * Restore count from the corner of the content, not of the window.
 */
#include "platform/render/Underlay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/Backdrop.h"
#include "platform/render/RectRuns.h"

namespace pk {
namespace {

// The pixels of the list that the batch may touch.
PixelRect BatchArea(const DrawList& list, const DrawBatch& batch) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (std::uint32_t i = 0; i < batch.vertexCount; ++i) {
        const DrawVertex& v = list.Vertices()[batch.firstVertex + i];
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    const PixelRect whole{0, 0, list.Width(), list.Height()};
    // Without vertices the bounds are still inverted at 1e30 and -1e30, so they must not be used.
    if (batch.vertexCount == 0) return {};
    // The clamp keeps the conversion to int defined for far-off vertices.
    auto pixel = [](float at) { return static_cast<int>(std::floor(std::clamp(at, -1e8f, 1e8f))); };
    // The far edge is exclusive: x from 2.5 to 10.0 gives columns 2 to 10, a width of 9.
    const int x0 = pixel(minX), y0 = pixel(minY), x1 = pixel(maxX) + 1, y1 = pixel(maxY) + 1;
    PixelRect area = Intersect({x0, y0, x1 - x0, y1 - y0}, whole);
    if (batch.clip) area = Intersect(area, *batch.clip);
    return area;
}

// The pixels that the batch's triangles take, overlaps counted twice: many small pieces spread
// over the window (confetti) take few of the pixels within their bounds.
double TriangleArea(const DrawList& list, const DrawBatch& batch) {
    const DrawVertex* v = list.Vertices().data() + batch.firstVertex;
    const int* indices = list.Indices().data() + batch.firstIndex;
    double area = 0;
    for (std::uint32_t i = 0; i + 3 <= batch.indexCount; i += 3) {
        const DrawVertex &a = v[indices[i]], &b = v[indices[i + 1]], &c = v[indices[i + 2]];
        // The cross product is twice the triangle's area, its sign depending on the winding;
        // corners (0,0), (10,0), (0,10) give 100, halved to 50 on return.
        area += std::abs(static_cast<double>(b.x - a.x) * (c.y - a.y) -
                         static_cast<double>(c.x - a.x) * (b.y - a.y));
    }
    return area / 2;
}

}  // namespace

std::optional<std::size_t> Underlay::FindTurned(const DrawList& list, double minShare) {
    std::optional<std::size_t> found;
    // Starts as the least size accepted, then rises with each find; at a minShare of 0.25, an 800
    // x 600 list asks for 120000 pixels. Equal sizes go to the later batch.
    double largest = minShare * list.Width() * list.Height();
    std::vector<RectRun> runs;
    const auto& batches = list.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawBatch& batch = batches[i];
        if (!batch.bitmap || batch.indexCount == 0) continue;
        const PixelRect area = BatchArea(list, batch);
        const double size =
            std::min(static_cast<double>(area.width) * area.height, TriangleArea(list, batch));
        if (area.Empty() || size < largest) continue;
        // Splitting comes last, so that only batches large enough pay for it.
        SplitIntoRects(list, batch, runs);
        if (std::all_of(runs.begin(), runs.end(), [](const RectRun& run) { return run.isRect; })) continue;
        found = i;
        largest = size;
    }
    return found;
}

std::optional<std::vector<PixelRect>> Underlay::Changed(const DrawList& list, std::size_t turned) {
    list_.Clear(list.Width(), list.Height());
    const auto& batches = list.Batches();
    for (std::size_t b = 0; b < turned && b < batches.size(); ++b) {
        const DrawBatch& batch = batches[b];
        // Indices count from their batch's first vertex, so each is shifted by the base that Open
        // returns.
        const int base = list_.Open(batch.bitmap, batch.clip);
        for (std::uint32_t i = 0; i < batch.vertexCount; ++i)
            list_.AddVertex(list.Vertices()[batch.firstVertex + i]);
        const int* indices = list.Indices().data() + batch.firstIndex;
        for (std::uint32_t i = 0; i + 3 <= batch.indexCount; i += 3)
            list_.AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
    }
    beneath_.SetWholePixels(true);
    std::vector<PixelRect> rects = beneath_.Changed(list_);
    const bool whole = beneath_.Whole();
    beneath_.Accept();
    // No value means that everything must be taken again, while an empty list means that nothing
    // changed.
    if (whole) return std::nullopt;
    return rects;
}

void Underlay::Keep(SDL_Surface* window, const PixelRect& content, std::uint32_t background,
                    const std::vector<PixelRect>* rects) {
    // Single rectangles can only refresh a complete copy of the same content area; otherwise all
    // of it is copied.
    if (!rects || !valid_ || !(content == content_)) {
        content_ = content;
        background_ = background;
        pixels_.resize(static_cast<std::size_t>(content.width) * static_cast<std::size_t>(content.height));
        valid_ = Copy(window, {0, 0, content.width, content.height}, false);
        return;
    }
    // After one failed copy the rest are skipped and valid_ stays false, so the next Keep starts
    // afresh.
    for (const PixelRect& rect : *rects) valid_ = valid_ && Copy(window, rect, false);
}

// Needs an earlier Keep that succeeded, with no Drop since: valid_ is not checked here.
void Underlay::Restore(SDL_Surface* window, const std::vector<PixelRect>* rects) const {
    if (!rects) {
        Copy(window, {0, 0, content_.width, content_.height}, true);
        return;
    }
    for (const PixelRect& rect : *rects) Copy(window, rect, true);
}

void Underlay::Drop() {
    valid_ = false;
    // Assigning an empty list would keep the capacity: a window's worth of pixels.
    std::vector<std::uint32_t>().swap(pixels_);
    list_ = DrawList();
    beneath_.Forget();
}

bool Underlay::Copy(SDL_Surface* window, const PixelRect& rect, bool toWindow) const {
    return CopyWindowPixels(window, content_, rect, pixels_.data(), {0, 0, content_.width, content_.height},
                            toWindow);
}

}  // namespace pk
