/*
 * Checks how meshes become a flat list of vertices, indices and batches in target pixels. A draw
 * passes its mesh, matrix, colour, clip and culling choice to the builder, which projects the
 * vertices, drops triangles that cannot show and joins neighbouring draws that share a bitmap and
 * a clip. The fixture begins the list once per test, so what each Add leaves piles up and the
 * counts are running totals.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/DrawListBuilder.h"

namespace pk {
namespace {

constexpr int kWidth = 200, kHeight = 100;

// A single grid cell: 4 vertices and 2 triangles, which the counts in the tests below build on.
MeshBuilder Square(Rect rect, Color color = Color::White(), BitmapPtr bitmap = nullptr) {
    MeshBuilder mesh;
    mesh.AddGridQuad(rect, {0, 0, 1, 1}, color, 1, 1);
    mesh.bitmap = std::move(bitmap);
    return mesh;
}

class DrawListBuilderTest : public testing::Test {
  protected:
    void SetUp() override { builder.Begin(list, kWidth, kHeight); }
    void Add(const MeshBuilder& mesh, MeshDraw draw = {}) {
        draw.mesh = &mesh;
        builder.Add(draw, Projection::Overlay({kWidth, kHeight}));
    }

    DrawList list;
    DrawListBuilder builder;
};

TEST_F(DrawListBuilderTest, OverlayMapsWorldPixelsToTargetPixelsYDown) {
    const MeshBuilder mesh = Square({10, 20, 30, 40}, {1, 0.5f, 0, 0.5f});
    Add(mesh, {.color = {1, 1, 0.5f, 0.5f}});
    ASSERT_EQ(list.Vertices().size(), 4u);
    const DrawVertex& ll = list.Vertices()[0];
    EXPECT_FLOAT_EQ(ll.x, 10);
    // World y grows upwards and target y downwards, so the lower edge at 20 lands at 100 - 20 =
    // 80.
    EXPECT_FLOAT_EQ(ll.y, kHeight - 20);
    EXPECT_FLOAT_EQ(ll.v, 1);  // the bitmap's bottom row
    // Mesh and draw colours are multiplied, then scaled to bytes: green is 0.5 * 1, or 127.5,
    // rounded to 128, and alpha is 0.5 * 0.5, or 63.75, rounded to 64.
    EXPECT_EQ(ll.r, 255);
    EXPECT_EQ(ll.g, 128);
    EXPECT_EQ(ll.a, 64);                        // vertex alpha times the group's
    const DrawVertex& ur = list.Vertices()[2];  // kept in the order the triangles first use them
    EXPECT_FLOAT_EQ(ur.x, 40);
    EXPECT_FLOAT_EQ(ur.y, kHeight - 60);
    EXPECT_FLOAT_EQ(ur.v, 0);
}

TEST_F(DrawListBuilderTest, MovesMeshesByTheirNodeMatrix) {
    const MeshBuilder mesh = Square({-5, -5, 10, 10});
    // The scale applies first and the move second: the corner (-5, -5) becomes (-10, -10), then
    // (90, 40) in the world, which is y 60 on the target.
    const Mat4 world = glm::scale(glm::translate(Mat4(1), Vec3(100, 50, 0)), Vec3(2, 2, 1));
    Add(mesh, {.localToWorld = world});
    EXPECT_NEAR(list.Vertices()[0].x, 90, 1e-4);
    EXPECT_NEAR(list.Vertices()[0].y, 60, 1e-4);
    EXPECT_NEAR(list.Vertices()[2].x, 110, 1e-4);
    EXPECT_NEAR(list.Vertices()[2].y, 40, 1e-4);
}

TEST_F(DrawListBuilderTest, CullsBackFacesOnlyWhenAsked) {
    const MeshBuilder mesh = Square({0, 0, 10, 10});
    const Mat4 turned = glm::rotate(Mat4(1), kPi, Vec3(0, 1, 0));  // face away
    Add(mesh, {.localToWorld = turned, .cullBackFace = true});
    EXPECT_EQ(list.TriangleCount(), 0u);
    EXPECT_TRUE(list.Batches().empty());
    // The same turned quad without culling is kept, so it was its facing that dropped it above and
    // not its place.
    Add(mesh, {.localToWorld = turned});
    EXPECT_EQ(list.TriangleCount(), 2u);
    Add(mesh, {.cullBackFace = true});
    EXPECT_EQ(list.TriangleCount(), 4u);
}

TEST_F(DrawListBuilderTest, MirroredScaleShowsTheBack) {
    const MeshBuilder mesh = Square({0, 0, 10, 10});
    // A negative scale on one axis reverses the winding of the triangles, so the quad counts as
    // facing away although nothing was rotated.
    Add(mesh, {.localToWorld = glm::scale(Mat4(1), Vec3(-1, 1, 1)), .cullBackFace = true});
    EXPECT_EQ(list.TriangleCount(), 0u);
}

TEST_F(DrawListBuilderTest, DropsTrianglesOutsideTheClip) {
    MeshBuilder mesh;
    mesh.AddGridQuad({0, 0, 100, 10}, {0, 0, 1, 1}, Color::White(), 10, 1);  // cells 10 wide
    Add(mesh, {.clip = Rect{25, 0, 30, 100}});
    EXPECT_EQ(list.TriangleCount(), 8u);  // cells 20..60 touch x 25..55
    ASSERT_EQ(list.Batches().size(), 1u);
    ASSERT_TRUE(list.Batches()[0].clip);
    EXPECT_EQ(*list.Batches()[0].clip, (PixelRect{25, 0, 30, 100}));
    // The four cells kept have five columns of two corners, so 10 vertices are enough when
    // neighbours share them.
    EXPECT_LE(list.Vertices().size(), 10u);  // only the vertices that kept triangles use
}

TEST_F(DrawListBuilderTest, EmptyClipOrZeroAlphaDrawsNothing) {
    const MeshBuilder mesh = Square({0, 0, 10, 10});
    // A clip without width and a draw colour without alpha each have to stop the draw on their
    // own.
    Add(mesh, {.clip = Rect{50, 50, 0, 10}});
    Add(mesh, {.color = Color::Clear()});
    EXPECT_EQ(list.TriangleCount(), 0u);
}

TEST_F(DrawListBuilderTest, BatchesRunsOfOneBitmapAndClip) {
    auto a = std::make_shared<Bitmap>(4, 4), b = std::make_shared<Bitmap>(4, 4);
    const MeshBuilder onA = Square({0, 0, 10, 10}, Color::White(), a);
    const MeshBuilder onB = Square({20, 0, 10, 10}, Color::White(), b);
    Add(onA);
    Add(onA);
    Add(onB);
    Add(onA);
    Add(onA, {.clip = Rect{0, 0, 100, 100}});
    // The first two draws join; the bitmap b, the return to a and the new clip each start a batch.
    // The later draws with a do not join the first batch, as that would move them beneath b. The
    // clip splits even though it holds the whole quad.
    ASSERT_EQ(list.Batches().size(), 4u);
    EXPECT_EQ(list.Batches()[0].indexCount, 12u);
    EXPECT_EQ(list.Batches()[0].vertexCount, 8u);
    EXPECT_EQ(list.Batches()[1].bitmap, b);
    // Indices count from their batch's first vertex.
    const DrawBatch& second = list.Batches()[1];
    // The second batch's vertices begin after the 8 of the first, yet its indices stay within 0 to
    // 3.
    for (std::uint32_t i = 0; i < second.indexCount; ++i) EXPECT_LT(list.Indices()[second.firstIndex + i], 4);
}

TEST_F(DrawListBuilderTest, PerspectiveProjectsAndDropsWhatIsBehindTheCamera) {
    // A camera at the origin looking down -z (the GL convention of the matrices).
    const Mat4 projection = glm::perspective(glm::radians(60.f), 2.f, 0.3f, 1000.f);
    // The aspect of 2 matches the target of 200 by 100, and the 60 degrees are the vertical field
    // of view.
    const Projection perspective = Projection::Perspective(projection, Mat4(1), {kWidth, kHeight});
    MeshBuilder mesh = Square({-1, -1, 2, 2});
    MeshDraw draw{.mesh = &mesh, .localToWorld = glm::translate(Mat4(1), Vec3(0, 0, -10))};
    builder.Add(draw, perspective);
    ASSERT_EQ(list.Vertices().size(), 4u);
    const float halfHeight = 10 * std::tan(glm::radians(30.f));  // world units from centre to top
    const float halfWidth = 2 * halfHeight;
    // At distance 10 half the view is about 5.77 high and 11.55 wide, so the corner (1, 1) lands
    // near (108.7, 41.3).
    EXPECT_NEAR(list.Vertices()[2].x, kWidth / 2.f * (1 + 1 / halfWidth), 1e-3);  // upper-right corner
    EXPECT_NEAR(list.Vertices()[2].y, kHeight / 2.f * (1 - 1 / halfHeight), 1e-3);
    // Farther away is smaller.
    draw.localToWorld = glm::translate(Mat4(1), Vec3(0, 0, -20));
    builder.Add(draw, perspective);
    // Vertex 6 is the upper-right corner of the second square, 4 vertices after that of the first.
    // At twice the distance it moves in to about x 104.3.
    EXPECT_LT(list.Vertices()[6].x, list.Vertices()[2].x);
    // Behind the camera: dropped.
    draw.localToWorld = glm::translate(Mat4(1), Vec3(0, 0, 10));
    builder.Add(draw, perspective);
    // Two triangles from each of the two squares in front; the third square adds none.
    EXPECT_EQ(list.TriangleCount(), 4u);
}

TEST_F(DrawListBuilderTest, IgnoresTrianglesWithIndicesOutOfRange) {
    MeshBuilder mesh = Square({0, 0, 10, 10});
    // The square has vertices 0 to 3, so 99 names none. Only this triangle is left out and the two
    // valid ones stay.
    mesh.AddTriangle(0, 1, 99);
    Add(mesh);
    EXPECT_EQ(list.TriangleCount(), 2u);
}

}  // namespace
}  // namespace pk
