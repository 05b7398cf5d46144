/*
 * Builds a flat mesh that leaves the holes open. BuildMesh cuts the node's rectangle along the
 * line midway between two centres, and each part becomes a ring of spokes around its hole: clear
 * at the hole's edge, dim from the rim out to the border. built_ holds the rectangle last drawn,
 * which OnLateFrame compares to ask for a new mesh.
 */
#include "platform/ui/SpotlightMask.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/scene/Node.h"

namespace pk {

namespace {

constexpr int kRimSegments = 72;
constexpr float kTau = 6.28318530718f;

Vec2 Direction(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

// Clips a convex polygon to the half-plane of points nearer `keep` than `other`.
std::vector<Vec2> ClipNearer(const std::vector<Vec2>& polygon, Vec2 keep, Vec2 other) {
    const Vec2 normal = other - keep;
    // Points on the midway line project to this limit, nearer ones fall below it. With keep (0, 0)
    // and other (10, 0) it is 50: x = 3 gives 30 - 50 = -20 and stays, x = 8 gives 30 and goes.
    const float limit = glm::dot(normal, (keep + other) * 0.5f);
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float da = glm::dot(normal, a) - limit, db = glm::dot(normal, b) - limit;
        if (da <= 0) out.push_back(a);
        // The edge meets the line where the signed value reaches 0: from -20 to 30 that is -20 /
        // -50 = 0.4 of the way, x = 5 in the case above.
        if ((da < 0) != (db < 0) && da != db) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

// Where the ray from `origin` along `dir` leaves the convex polygon around it.
float RayExit(const std::vector<Vec2>& polygon, Vec2 origin, Vec2 dir) {
    float best = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], e = polygon[(i + 1) % polygon.size()] - a;
        const float denom = dir.x * e.y - dir.y * e.x;
        if (std::abs(denom) < 1e-6f) continue;
        const Vec2 d = a - origin;
        const float t = (d.x * e.y - d.y * e.x) / denom;
        const float s = (d.x * dir.y - d.y * dir.x) / denom;
        // With a unit dir, t is the distance from the origin; s is the place on the edge. The
        // slack on s keeps a ray aimed at a corner from slipping between its two edges.
        if (t > 0 && s >= -1e-4f && s <= 1 + 1e-4f) best = std::max(best, t);
    }
    return best;
}

bool Inside(const std::vector<Vec2>& polygon, Vec2 p) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], e = polygon[(i + 1) % polygon.size()] - a, d = p - a;
        // Needs the corners in the order BuildMesh lists them, counter-clockwise with y up; a
        // negative cross product then puts p outside this edge. A point on the edge counts as
        // inside.
        if (e.x * d.y - e.y * d.x < 0) return false;
    }
    return polygon.size() >= 3;
}

void AddPolygon(MeshBuilder& mesh, const std::vector<Vec2>& polygon, Color dim) {
    if (polygon.size() < 3) return;
    const auto first = mesh.AddVertex({Vec3(polygon[0], 0), dim, {}});
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
        mesh.AddTriangle(first, mesh.AddVertex({Vec3(polygon[i], 0), dim, {}}),
                         mesh.AddVertex({Vec3(polygon[i + 1], 0), dim, {}}));
}

// The region around one hole, dimmed up to its edge, with a soft rim inside. Polygon corners are
// rays of their own, so that each outer step runs along one edge and no corner is left bare.
void AddHoleRegion(MeshBuilder& mesh, const std::vector<Vec2>& region, Vec2 c, float r, float feather) {
    const Color dim = Color::White(), clear = Color::White().WithAlpha(0);
    if (!Inside(region, c) || r <= 0) {
        AddPolygon(mesh, region, dim);
        return;
    }
    std::vector<float> angles;
    for (int i = 0; i < kRimSegments; ++i) angles.push_back(kTau * i / kRimSegments);
    // atan2 gives -pi to pi; the shift brings it into 0..kTau so that corners sort among the even
    // steps.
    for (Vec2 corner : region)
        angles.push_back(std::fmod(std::atan2(corner.y - c.y, corner.x - c.x) + kTau, kTau));
    std::sort(angles.begin(), angles.end());
    struct Spoke {
        std::uint32_t inner, rim, outer;
    };
    std::vector<Spoke> spokes;
    for (float angle : angles) {
        const Vec2 u = Direction(angle);
        const float exit = RayExit(region, c, u);
        // Both radii stop at the border: r 40, feather 16 and an exit at 50 give 40 and 50, so the
        // outer ring has no width there.
        const float inner = std::min(r, exit), rim = std::min(r + feather, exit);
        spokes.push_back({mesh.AddVertex({Vec3(c + u * inner, 0), clear, {}}),
                          mesh.AddVertex({Vec3(c + u * rim, 0), dim, {}}),
                          mesh.AddVertex({Vec3(c + u * exit, 0), dim, {}})});
    }
    for (std::size_t i = 0; i < spokes.size(); ++i) {
        const Spoke& a = spokes[i];
        const Spoke& b = spokes[(i + 1) % spokes.size()];
        mesh.AddTriangle(a.inner, a.rim, b.rim);
        mesh.AddTriangle(a.inner, b.rim, b.inner);
        mesh.AddTriangle(a.rim, a.outer, b.outer);
        mesh.AddTriangle(a.rim, b.outer, b.rim);
    }
}

}  // namespace

void SpotlightMask::SetCenters(Vec2 first, Vec2 second, float radius) {
    center = first;
    center2 = second;
    slider = radius;
    SetMeshDirty();
}

void SpotlightMask::OnLateFrame() {
    if (GetNode().LocalRect() != built_) SetMeshDirty();
}

void SpotlightMask::BuildMesh(MeshBuilder& mesh, const MeshContext&) {
    const Rect rect = GetNode().LocalRect();
    built_ = rect;
    const std::vector<Vec2> whole{
        rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}};
    // Equal centres count as one hole: there is no midway line to cut along.
    const bool two = center2 != Vec2(0, 0) && center2 != center;
    if (!two) {
        AddHoleRegion(mesh, whole, center, slider, feather);
        return;
    }
    AddHoleRegion(mesh, ClipNearer(whole, center, center2), center, slider, feather);
    AddHoleRegion(mesh, ClipNearer(whole, center2, center), center2, slider, feather);
}

}  // namespace pk
