/*
 * Finds the quads hidden in a batch's index list and rounds them to whole pixels. SplitIntoRects
 * walks the indices in order and offers each group of six to AsRect; a refusal moves on by one
 * triangle, so a rectangle starting at the next one is still found. BlitFor later turns a
 * rectangle run into a target and a source. No state outlives a call but the caller's `runs`.
 */
#include "platform/render/RectRuns.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pk {
namespace {

bool SameColour(const DrawVertex& a, const DrawVertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Two triangles that share an edge and cover an axis-aligned rectangle, with u growing with x and
// v with y.
bool AsRect(const DrawVertex* v, const int* tri, RectRun& run) {
    // Corners are told apart by index, not position: 0,1,2,0,2,3 gives four, while six separate
    // vertices are refused.
    std::array<int, 4> corners{};
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        if (std::find(corners.begin(), corners.begin() + count, tri[i]) != corners.begin() + count) continue;
        if (count == 4) return false;
        corners[static_cast<std::size_t>(count++)] = tri[i];
    }
    if (count != 4) return false;
    const DrawVertex& first = v[corners[0]];
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (int c : corners) {
        x0 = std::min(x0, v[c].x), x1 = std::max(x1, v[c].x);
        y0 = std::min(y0, v[c].y), y1 = std::max(y1, v[c].y);
    }
    if (x1 - x0 < 1e-3f || y1 - y0 < 1e-3f) return false;
    run = {};
    bool seen[2][2] = {};
    for (int c : corners) {
        const DrawVertex& p = v[c];
        const bool right = p.x == x1, bottom = p.y == y1;
        if ((!right && p.x != x0) || (!bottom && p.y != y0) || !SameColour(p, first)) return false;
        // Four corners in four different places fill every place, so all of u0, v0, u1 and v1 are
        // set.
        if (seen[right][bottom]) return false;
        seen[right][bottom] = true;
        (right ? run.u1 : run.u0) = p.u;
        (bottom ? run.v1 : run.v0) = p.v;
    }
    // Each corner's uv must agree with the one beside it.
    for (int c : corners) {
        const DrawVertex& p = v[c];
        // A picture turned by a quarter fails here, as its u changes down a side.
        if (p.u != (p.x == x1 ? run.u1 : run.u0) || p.v != (p.y == y1 ? run.v1 : run.v0)) return false;
    }
    // Mirrored uv stays triangles; equal uv passes, and BlitFor widens it to one texel.
    if (run.u1 < run.u0 || run.v1 < run.v0) return false;
    run.isRect = true;
    run.x0 = x0, run.y0 = y0, run.x1 = x1, run.y1 = y1;
    run.r = first.r, run.g = first.g, run.b = first.b, run.a = first.a;
    return true;
}

}  // namespace

void SplitIntoRects(const DrawList& list, const DrawBatch& batch, std::vector<RectRun>& runs) {
    runs.clear();
    const DrawVertex* vertices = list.Vertices().data() + batch.firstVertex;
    const int* indices = list.Indices().data() + batch.firstIndex;
    std::uint32_t at = 0;
    auto addTriangles = [&](std::uint32_t from, std::uint32_t count) {
        // Only a triangle run ending exactly at `from` grows, which keeps the drawing order.
        if (!runs.empty() && !runs.back().isRect && runs.back().firstIndex + runs.back().indexCount == from)
            runs.back().indexCount += count;
        else
            runs.push_back({.firstIndex = from, .indexCount = count});
    };
    while (at + 3 <= batch.indexCount) {
        RectRun rect;
        if (at + 6 <= batch.indexCount && AsRect(vertices, indices + at, rect)) {
            runs.push_back(rect);
            at += 6;
        } else {
            addTriangles(at, 3);
            at += 3;
        }
    }
}

RectBlit BlitFor(const RectRun& run, float width, float height) {
    // Far beyond any window, so that the edges fit in an int.
    auto pixel = [](float at) { return static_cast<int>(std::round(std::clamp(at, -1e9f, 1e9f))); };
    RectBlit blit;
    const int x0 = pixel(run.x0), y0 = pixel(run.y0);
    // The size comes from the rounded edges: 10.4 to 20.6 gives x 10, width 11, and a neighbour
    // from 20.6 starts at 21.
    blit.target = {x0, y0, pixel(run.x1) - x0, pixel(run.y1) - y0};
    const int sx = static_cast<int>(std::lround(run.u0 * width)),
              sy = static_cast<int>(std::lround(run.v0 * height));
    blit.source = {sx, sy, std::max(1, static_cast<int>(std::lround(run.u1 * width)) - sx),
                   std::max(1, static_cast<int>(std::lround(run.v1 * height)) - sy)};
    return blit;
}

}  // namespace pk
