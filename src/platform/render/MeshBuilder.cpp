/*
 * Appends vertices and triangle indices to the builder's public vectors, which grow until Clear()
 * empties them. Indices count from the start of `vertices`, so many quads can share one builder.
 * Quads and grid cells are both split along the diagonal from lower left to upper right, with the
 * same winding.
 */
#include <algorithm>

#include "platform/render/Mesh.h"

namespace pk {

void MeshBuilder::Clear() {
    vertices.clear();
    indices.clear();
    bitmap = nullptr;
}

std::uint32_t MeshBuilder::AddVertex(const Vertex& v) {
    vertices.push_back(v);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(const Vertex& ll, const Vertex& ul, const Vertex& ur, const Vertex& lr) {
    const std::uint32_t first = AddVertex(ll);
    AddVertex(ul);
    AddVertex(ur);
    AddVertex(lr);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void MeshBuilder::AddGridQuad(Rect rect, Rect uv, Color color, int cols, int rows) {
    // At least one cell each way, as the counts are divisors below.
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (int row = 0; row <= rows; ++row) {
        const float fy = static_cast<float>(row) / static_cast<float>(rows);
        for (int col = 0; col <= cols; ++col) {
            const float fx = static_cast<float>(col) / static_cast<float>(cols);
            vertices.push_back({{rect.x + rect.width * fx, rect.y + rect.height * fy, 0},
                                color,
                                {uv.x + uv.width * fx, uv.y + uv.height * fy}});
        }
    }
    // Each row holds cols + 1 vertices, neighbouring cells sharing theirs. With cols 2, rows 1 and
    // first 0, the cell at col 1 has ll 1 and ul 4, giving triangles 1 4 5 and 1 5 2.
    const auto stride = static_cast<std::uint32_t>(cols + 1);
    for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(rows); ++row) {
        for (std::uint32_t col = 0; col < static_cast<std::uint32_t>(cols); ++col) {
            const std::uint32_t ll = first + row * stride + col;
            const std::uint32_t ul = ll + stride;
            AddTriangle(ll, ul, ul + 1);
            AddTriangle(ll, ul + 1, ll + 1);
        }
    }
}

}  // namespace pk
