/*
 * Builds the triangles and uvs that draw a picture into a rectangle. AddSliced and SlicedUvAt take
 * their lines from SliceLines, one call per axis, so a point looked up gets the uv it is drawn
 * with. AddFilled crops rectangle and uv together for the straight fills and hands a partial sweep
 * to AddRadial, which fans triangles around the centre. No state is kept between calls; the Add
 * functions append to the mesh they are given.
 */
#include "platform/ui/ImageMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pk::image_mesh {
namespace {

// Slice lines along one axis: positions and their uv.
struct Lines {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

// Borders that together exceed the length shrink by one factor while their uv keeps its full
// extent, so corners are squeezed, not cropped: 30 and 10 in a length of 20 give shrink 0.5 and
// lines at 0, 15, 15, 20.
Lines SliceLines(float start, float length, float uvStart, float uvLength, float spriteLength, float before,
                 float after) {
    const float total = before + after;
    const float shrink = total > length && total > 0 ? length / total : 1;
    const float uvBefore = spriteLength > 0 ? before / spriteLength * uvLength : 0;
    const float uvAfter = spriteLength > 0 ? after / spriteLength * uvLength : 0;
    return {{start, start + before * shrink, start + length - after * shrink, start + length},
            {uvStart, uvStart + uvBefore, uvStart + uvLength - uvAfter, uvStart + uvLength}};
}

float Along(float value, const Lines& lines) {
    for (int i = 0; i < 3; ++i) {
        // Takes the first slice whose far line is not below the value; the last also takes what
        // lies beyond, held at its edge by Clamp01. With lines at 0, 10, 90, 100, the value 50
        // falls in the middle slice at t 0.5.
        if (value > lines.at[i + 1] && i < 2) continue;
        const float span = lines.at[i + 1] - lines.at[i];
        const float t = span > 0 ? (value - lines.at[i]) / span : 0;
        return Lerp(lines.uv[i], lines.uv[i + 1], Clamp01(t));
    }
    return lines.uv[3];
}

Vec2 UvAt(Vec2 point, Rect rect, Rect uv) {
    const float tx = rect.width != 0 ? (point.x - rect.x) / rect.width : 0;
    const float ty = rect.height != 0 ? (point.y - rect.y) / rect.height : 0;
    return {uv.x + uv.width * tx, uv.y + uv.height * ty};
}

// The point where a ray from the centre at `degrees` clockwise from straight up leaves the rectangle.
Vec2 EdgePoint(Rect rect, float degrees, bool clockwise) {
    const float radians = degrees * kPi / 180;
    const Vec2 direction{(clockwise ? 1.f : -1.f) * std::sin(radians), std::cos(radians)};
    const Vec2 half = rect.Size() * 0.5f;
    // Distances along the ray to the side and to the top or bottom edge; the nearer is the exit. A
    // ray almost parallel to an edge gets a huge distance instead of a division by nearly zero.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return rect.Center() + direction * std::min(tx, ty);
}

void AddRadial(MeshBuilder& mesh, float amount, bool clockwise, Rect rect, Rect uv, Color color) {
    const float sweep = 360 * amount;
    // The corners' angles, clockwise from the top: upper-right, lower-right, lower-left, upper-left.
    const float corner = std::atan2(rect.width, rect.height) * 180 / kPi;
    const std::array<float, 4> corners{corner, 180 - corner, 180 + corner, 360 - corner};
    const std::uint32_t centre =
        mesh.AddVertex({Vec3(rect.Center(), 0), color, UvAt(rect.Center(), rect, uv)});
    auto add = [&](float degrees) {
        const Vec2 p = EdgePoint(rect, degrees, clockwise);
        return mesh.AddVertex({Vec3(p, 0), color, UvAt(p, rect, uv)});
    };
    std::uint32_t previous = add(0);
    for (float angle : corners) {
        // The angles ascend, so the fan stops at the first corner not passed; one exactly at the
        // sweep is left to the closing vertex, avoiding an empty triangle. A square at amount 0.5
        // adds 45 and 135, then closes at 180: three triangles.
        if (angle >= sweep) break;
        const std::uint32_t next = add(angle);
        // Counter-clockwise mirrors the points, so two indices swap to keep the same winding.
        clockwise ? mesh.AddTriangle(centre, previous, next) : mesh.AddTriangle(centre, next, previous);
        previous = next;
    }
    const std::uint32_t last = add(sweep);
    clockwise ? mesh.AddTriangle(centre, previous, last) : mesh.AddTriangle(centre, last, previous);
}

}  // namespace

Rect FitAspect(Rect rect, Vec2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    // The smaller ratio keeps both sides inside: a 50 x 50 sprite in 200 x 100 gets scale 2 and
    // becomes 100 x 100.
    const float scale = std::min(rect.width / spriteSize.x, rect.height / spriteSize.y);
    const Vec2 size = spriteSize * scale;
    const Vec2 min = rect.Center() - size * 0.5f;
    return {min.x, min.y, size.x, size.y};
}

void AddSliced(MeshBuilder& mesh, Rect rect, Rect uv, Vec2 spriteSize, Vec4 border, Color color) {
    const Lines xs = SliceLines(rect.x, rect.width, uv.x, uv.width, spriteSize.x, border.x, border.z);
    const Lines ys = SliceLines(rect.y, rect.height, uv.y, uv.height, spriteSize.y, border.y, border.w);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            mesh.AddVertex({{xs.at[col], ys.at[row], 0}, color, {xs.uv[col], ys.uv[row]}});
    for (std::uint32_t row = 0; row < 3; ++row) {
        for (std::uint32_t col = 0; col < 3; ++col) {
            // A zero border or a squeezed-out middle has no area. Only its triangles are skipped;
            // all 16 vertices stay, so the index arithmetic below holds.
            if (xs.at[col + 1] <= xs.at[col] || ys.at[row + 1] <= ys.at[row]) continue;
            const std::uint32_t ll = first + row * 4 + col, ul = ll + 4;
            mesh.AddTriangle(ll, ul, ul + 1);
            mesh.AddTriangle(ll, ul + 1, ll + 1);
        }
    }
}

Vec2 SlicedUvAt(Vec2 point, Rect rect, Rect uv, Vec2 spriteSize, Vec4 border) {
    const Lines xs = SliceLines(rect.x, rect.width, uv.x, uv.width, spriteSize.x, border.x, border.z);
    const Lines ys = SliceLines(rect.y, rect.height, uv.y, uv.height, spriteSize.y, border.y, border.w);
    return {Along(point.x, xs), Along(point.y, ys)};
}

void AddFilled(MeshBuilder& mesh, Fill fill, float amount, bool clockwise, Rect rect, Rect uv, Color color,
               int cols, int rows) {
    amount = Clamp01(amount);
    if (amount <= 0) return;
    switch (fill) {
        case Fill::Horizontal:
            // The left edge stays and the uv shrinks alike, so the picture is cut off, not
            // squeezed. The cell count follows, rounded up: 10 columns at 0.25 make 3.
            rect.width *= amount;
            uv.width *= amount;
            mesh.AddGridQuad(rect, uv, color, std::max(1, static_cast<int>(std::ceil(cols * amount))), rows);
            break;
        case Fill::Vertical:
            rect.height *= amount;
            uv.height *= amount;
            mesh.AddGridQuad(rect, uv, color, cols, std::max(1, static_cast<int>(std::ceil(rows * amount))));
            break;
        case Fill::Radial360:
            if (amount >= 1)
                mesh.AddGridQuad(rect, uv, color, cols, rows);
            else
                AddRadial(mesh, amount, clockwise, rect, uv, color);
            break;
    }
}

}  // namespace pk::image_mesh
