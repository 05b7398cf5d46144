#pragma once
// The software renderer draws triangles through a slow general path but blits rectangles fast.
// This splits a batch into runs: axis-aligned rectangles (two triangles of one colour whose
// texture runs the same way as the screen) and the triangles between them, in order.

#include <vector>

#include "platform/render/DrawList.h"

namespace pk {

struct RectRun {
    bool isRect = false;
    // isRect: target pixels and the uv (v down) at its corners, one colour.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    // Otherwise: a range of the batch's indices.
    std::uint32_t firstIndex = 0, indexCount = 0;
};

void SplitIntoRects(const DrawList& list, const DrawBatch& batch, std::vector<RectRun>& runs);

// Where a rectangle run lands and what of a width x height picture it shows, in whole pixels, as
// the software renderer blits it. Edges on whole pixels, so that rectangles sharing an edge (the
// cells of a nine-slice) leave no gap between them.
struct RectBlit {
    PixelRect target, source;
};
RectBlit BlitFor(const RectRun& run, float width, float height);

}  // namespace pk
