#pragma once
// The geometry of an image in its rectangle, in local units; uv rectangles are v up.

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace pk::image_mesh {

enum class Fill { Horizontal, Vertical, Radial360 };

// The largest rectangle of the sprite's aspect inside `rect`, centred.
Rect FitAspect(Rect rect, Vec2 spriteSize);

// Nine slices: the corners keep their size (shrunk alike when the rectangle is smaller than the
// borders), the edges stretch along, the centre both ways. Border is left, bottom, right, top.
void AddSliced(MeshBuilder& mesh, Rect rect, Rect uv, Vec2 spriteSize, Vec4 border, Color color);

// The part of the picture that `amount` (0 to 1) shows: from the left, from the bottom, or a sweep
// from the top, clockwise unless told otherwise. Bars split into cols x rows cells.
void AddFilled(MeshBuilder& mesh, Fill fill, float amount, bool clockwise, Rect rect, Rect uv, Color color,
               int cols = 1, int rows = 1);

// Maps a point of `rect` to the uv that the sliced mesh gives it.
Vec2 SlicedUvAt(Vec2 point, Rect rect, Rect uv, Vec2 spriteSize, Vec4 border);

}  // namespace pk::image_mesh
