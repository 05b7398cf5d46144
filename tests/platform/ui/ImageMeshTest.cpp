/*
 * Checks the image_mesh functions and MeshBuilder's grid quad as bare geometry, with no scene or
 * bitmap. A mesh test starts from an empty MeshBuilder, lets one function append to it and looks
 * at the result through the helpers: Distinct gives the column or row edges, ClockwiseArea the
 * coverage and winding, and VertexAt the UV at one point. SlicedUvAt and FitAspect return plain
 * values, which are compared directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/ui/ImageMesh.h"

namespace pk {
namespace {

using image_mesh::Fill;

// The set sorts the values and drops repeats, so rbegin() is the largest. It compares floats
// exactly: vertices meant to share an edge must have identical coordinates, or the edge appears
// twice.
std::set<float> Distinct(const MeshBuilder& mesh, float Vec3::*axis) {
    std::set<float> values;
    for (const Vertex& v : mesh.vertices) values.insert(v.position.*axis);
    return values;
}

// Signed area over all triangles, y up; clockwise triangles count positive.
float ClockwiseArea(const MeshBuilder& mesh) {
    float area = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[t]].position,
                   b = mesh.vertices[mesh.indices[t + 1]].position,
                   c = mesh.vertices[mesh.indices[t + 2]].position;
        // With y up the cross product is negative for a clockwise triangle, hence the subtraction:
        // (0,0), (0,1), (1,0) adds +0.5. A triangle wound the wrong way lowers the sum, so
        // comparing with the rectangle's area tests winding as well as coverage.
        area -= 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return area;
}

// Returns the first match, or null when no vertex lies within 1e-4 on both axes. The pointer goes
// into mesh.vertices, so it is good only until the mesh grows.
const Vertex* VertexAt(const MeshBuilder& mesh, Vec2 p) {
    for (const Vertex& v : mesh.vertices)
        if (std::abs(v.position.x - p.x) < 1e-4f && std::abs(v.position.y - p.y) < 1e-4f) return &v;
    return nullptr;
}

TEST(ImageMesh, SlicedCornersKeepTheirSizeAndUv) {
    MeshBuilder mesh;
    // A 40 x 40 sprite with borders 10 left, 5 bottom, 10 right, 15 top, stretched to 200 x 100.
    image_mesh::AddSliced(mesh, {0, 0, 200, 100}, {0, 0, 1, 1}, {40, 40}, {10, 5, 10, 15}, Color::White());
    EXPECT_EQ(Distinct(mesh, &Vec3::x), (std::set<float>{0, 10, 190, 200}));
    EXPECT_EQ(Distinct(mesh, &Vec3::y), (std::set<float>{0, 5, 85, 100}));
    EXPECT_EQ(mesh.indices.size(), 9u * 6);
    const Vertex* inner = VertexAt(mesh, {190, 85});
    ASSERT_TRUE(inner);
    // The inner corner lies 10 from the right and 15 from the top of the 40-unit sprite, at (30,
    // 25), whatever the size of the rectangle.
    EXPECT_FLOAT_EQ(inner->uv.x, 30.f / 40);
    EXPECT_FLOAT_EQ(inner->uv.y, 25.f / 40);
    EXPECT_NEAR(ClockwiseArea(mesh), 200 * 100, 1e-2);
}

TEST(ImageMesh, SlicedBordersShrinkInASmallRectangle) {
    MeshBuilder mesh;
    image_mesh::AddSliced(mesh, {10, 0, 20, 100}, {0, 0, 1, 1}, {40, 40}, {15, 0, 25, 0}, Color::White());
    // 40 units of border in 20: both halve; the centre column vanishes and is left out.
    EXPECT_EQ(Distinct(mesh, &Vec3::x), (std::set<float>{10, 17.5f, 30}));
    EXPECT_EQ(mesh.indices.size(), 2u * 6);  // left and right columns; zero-height rows dropped too
    EXPECT_NEAR(ClockwiseArea(mesh), 20 * 100, 1e-2);
}

TEST(ImageMesh, SlicedUvFollowsTheSlices) {
    const Rect rect{0, 0, 200, 100}, uv{0, 0, 1, 1};
    const Vec4 border{10, 10, 10, 10};
    // Inside a border one unit of rectangle is one unit of sprite: 5 gives 5 / 40, and 195, which
    // is 5 from the right edge, gives 35 / 40. Between them 180 units share the middle 20 of the
    // sprite, so 100 maps to 10 + 90 * 20 / 180 = 20.
    EXPECT_NEAR(image_mesh::SlicedUvAt({5, 50}, rect, uv, {40, 40}, border).x, 5.f / 40, 1e-5);
    EXPECT_NEAR(image_mesh::SlicedUvAt({100, 50}, rect, uv, {40, 40}, border).x, 0.5f, 1e-5);
    EXPECT_NEAR(image_mesh::SlicedUvAt({195, 50}, rect, uv, {40, 40}, border).x, 35.f / 40, 1e-5);
}

TEST(ImageMesh, BarFillsCoverTheirShare) {
    struct Case {
        Fill fill;
        float amount;
        Rect covered;
    };
    const Case cases[] = {
        {Fill::Horizontal, 0.25f, {0, 0, 25, 50}},
        {Fill::Horizontal, 1.5f, {0, 0, 100, 50}},  // clamped
        {Fill::Vertical, 0.6f, {0, 0, 100, 30}},
    };
    for (const Case& c : cases) {
        MeshBuilder mesh;
        image_mesh::AddFilled(mesh, c.fill, c.amount, true, {0, 0, 100, 50}, {0, 0, 1, 1}, Color::White());
        const auto xs = Distinct(mesh, &Vec3::x), ys = Distinct(mesh, &Vec3::y);
        // The rectangle starts at the origin, so the largest coordinate is also the covered
        // extent.
        EXPECT_FLOAT_EQ(*xs.rbegin(), c.covered.width) << c.amount;
        EXPECT_FLOAT_EQ(*ys.rbegin(), c.covered.height) << c.amount;
        EXPECT_NEAR(ClockwiseArea(mesh), c.covered.width * c.covered.height, 1e-2);
        const Vertex* far = VertexAt(mesh, c.covered.Max());
        ASSERT_TRUE(far);
        EXPECT_FLOAT_EQ(far->uv.x, c.covered.width / 100);  // the picture is cut, not squeezed
        EXPECT_FLOAT_EQ(far->uv.y, c.covered.height / 50);
    }
}

TEST(ImageMesh, ZeroFillDrawsNothing) {
    for (Fill fill : {Fill::Horizontal, Fill::Vertical, Fill::Radial360}) {
        MeshBuilder mesh;
        image_mesh::AddFilled(mesh, fill, 0, true, {0, 0, 100, 50}, {0, 0, 1, 1}, Color::White());
        // The index list must be empty; triangles of zero area would not do.
        EXPECT_TRUE(mesh.indices.empty());
    }
}

TEST(ImageMesh, RadialFillSweepsFromTheTop) {
    struct Case {
        float amount;
        bool clockwise;
        // The area is amount * 10000 only because the amounts are multiples of an eighth. In a
        // square the share does not follow the angle in between: 1/16 would cover 50 * 50 *
        // tan(22.5°) / 2, about 518, not 625.
        float area;
        Vec2 inside, outside;
    };
    // A 100 x 100 square centred on (50, 50).
    const Case cases[] = {
        {0.25f, true, 2500, {75, 75}, {25, 75}},   // upper-right quarter
        {0.25f, false, 2500, {25, 75}, {75, 75}},  // upper-left quarter
        {0.5f, true, 5000, {75, 25}, {25, 25}},    // the right half
        {0.125f, true, 1250, {60, 95}, {95, 60}},  // the first eighth ends at the corner
        {0.75f, true, 7500, {25, 25}, {25, 75}},
    };
    for (const Case& c : cases) {
        MeshBuilder mesh;
        image_mesh::AddFilled(mesh, Fill::Radial360, c.amount, c.clockwise, {0, 0, 100, 100}, {0, 0, 1, 1},
                              Color::White());
        EXPECT_NEAR(ClockwiseArea(mesh), c.area, 0.5f) << c.amount << " clockwise " << c.clockwise;
        // A point is covered when it lies on or to the right of all three edges of some triangle.
        // This relies on clockwise winding.
        auto covers = [&](Vec2 p) {
            for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
                const Vec3 a = mesh.vertices[mesh.indices[t]].position,
                           b = mesh.vertices[mesh.indices[t + 1]].position,
                           d = mesh.vertices[mesh.indices[t + 2]].position;
                auto side = [&](Vec3 u, Vec3 v) {
                    return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
                };
                if (side(a, b) <= 0 && side(b, d) <= 0 && side(d, a) <= 0) return true;
            }
            return false;
        };
        EXPECT_TRUE(covers(c.inside)) << c.amount;
        EXPECT_FALSE(covers(c.outside)) << c.amount;
        // Vertices where the sweep cuts the square's side must also keep UV in step with position,
        // so that the picture is uncovered without being distorted.
        for (const Vertex& v : mesh.vertices) {
            EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-5);
            EXPECT_NEAR(v.uv.y, v.position.y / 100, 1e-5);
        }
    }
}

TEST(ImageMesh, FitAspectCentresTheSprite) {
    // The smaller of the two scales wins: min(200 / 50, 100 / 50) = 2 gives 100 x 100, with 50
    // left over on each side.
    EXPECT_EQ(image_mesh::FitAspect({0, 0, 200, 100}, {50, 50}), (Rect{50, 0, 100, 100}));
    EXPECT_EQ(image_mesh::FitAspect({0, 0, 100, 300}, {100, 140}), (Rect{0, 80, 100, 140}));
}

TEST(MeshBuilder, GridQuadSpreadsTheUvAcrossItsCells) {
    MeshBuilder mesh;
    // Neighbouring cells share their vertices: 4 x 3 cells need 5 x 4 of them.
    mesh.AddGridQuad({10, 20, 100, 60}, {0.1f, 0.2f, 0.8f, 0.6f}, Color::White(), 4, 3);
    EXPECT_EQ(mesh.vertices.size(), 5u * 4);
    EXPECT_EQ(mesh.indices.size(), 4u * 3 * 6);
    EXPECT_NEAR(ClockwiseArea(mesh), 100 * 60, 1e-2);
    const Vertex* ur = VertexAt(mesh, {110, 80});
    // This is the corner after two columns and one row, (10 + 2 * 25, 20 + 20). With three rows no
    // vertex falls on the exact centre, y = 50.
    const Vertex* mid = VertexAt(mesh, {60, 40});
    ASSERT_TRUE(ur && mid);
    EXPECT_FLOAT_EQ(ur->uv.x, 0.9f);
    EXPECT_FLOAT_EQ(ur->uv.y, 0.8f);
    EXPECT_FLOAT_EQ(mid->uv.x, 0.5f);
    EXPECT_NEAR(mid->uv.y, 0.2f + 0.6f / 3, 1e-6);
}

}  // namespace
}  // namespace pk
