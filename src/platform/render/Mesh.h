#pragma once
// Geometry that a graphic hands to the draw list: triangles in the node's local space, one bitmap.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace pk {

struct Vertex {
    Vec3 position;  // local space of the graphic's node
    Color color;
    Vec2 uv;
};

class MeshBuilder {
  public:
    void Clear();
    // Adds a quad from lower-left, upper-left, upper-right, lower-right (clockwise on screen).
    void AddQuad(const Vertex& ll, const Vertex& ul, const Vertex& ur, const Vertex& lr);
    // Adds a quad split into cols x rows cells, so that a tilted one maps its texture closely.
    void AddGridQuad(Rect rect, Rect uv, Color color, int cols, int rows);
    std::uint32_t AddVertex(const Vertex& v);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    BitmapPtr bitmap;  // nullptr: untextured (a white pixel)
};

}  // namespace pk
