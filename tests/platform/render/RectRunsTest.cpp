/*
 * Draws five meshes into one batch and checks how SplitIntoRects cuts it into runs. Upright quads
 * of one colour come out as rectangles with pixel edges, uv and byte colours. Neighbouring quads
 * that don't qualify share one triangle run, and draw order is kept.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/DrawListBuilder.h"
#include "platform/render/RectRuns.h"

namespace pk {
namespace {

TEST(RectRuns, BlitsRectanglesAndKeepsTheRestAsTrianglesInOrder) {
    DrawList list;
    DrawListBuilder builder;
    builder.Begin(list, 200, 100);
    const Projection overlay = Projection::Overlay({200, 100});
    MeshBuilder quad;
    quad.AddGridQuad({0, 0, 20, 10}, {0.25f, 0, 0.5f, 1}, {1, 0, 0, 0.5f}, 1, 1);
    MeshBuilder grid;
    // Two columns in one row: cells 10 wide, each with half the u range.
    grid.AddGridQuad({0, 0, 20, 20}, {0, 0, 1, 1}, Color::White(), 2, 1);
    MeshBuilder shaded = quad;
    shaded.vertices[2].color = Color::Black();

    builder.Add({&quad, glm::translate(Mat4(1), Vec3(10, 10, 0))}, overlay);   // rect
    builder.Add({&quad, glm::rotate(Mat4(1), 0.3f, Vec3(0, 0, 1))}, overlay);  // turned
    // Maps x to 100 - x: still axis-aligned over 80..100, but u falls as x grows.
    builder.Add({&quad, glm::scale(glm::translate(Mat4(1), Vec3(100, 0, 0)), Vec3(-1, 1, 1))},
                overlay);                                                      // mirrored uv
    builder.Add({&shaded}, overlay);                                           // two colours
    builder.Add({&grid, glm::translate(Mat4(1), Vec3(150, 50, 0))}, overlay);  // two rects
    // Only the first batch is split below, so it must hold all five draws.
    ASSERT_EQ(list.Batches().size(), 1u);

    std::vector<RectRun> runs;
    SplitIntoRects(list, list.Batches()[0], runs);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_TRUE(runs[0].isRect);
    EXPECT_FLOAT_EQ(runs[0].x0, 10);
    EXPECT_FLOAT_EQ(runs[0].x1, 30);
    // Scene y 10..20 in a height of 100 becomes 80..90.
    EXPECT_FLOAT_EQ(runs[0].y0, 80);  // y down
    EXPECT_FLOAT_EQ(runs[0].y1, 90);
    EXPECT_FLOAT_EQ(runs[0].u0, 0.25f);
    EXPECT_FLOAT_EQ(runs[0].u1, 0.75f);
    EXPECT_FLOAT_EQ(runs[0].v0, 0);
    EXPECT_FLOAT_EQ(runs[0].v1, 1);
    EXPECT_EQ(runs[0].r, 255);
    EXPECT_EQ(runs[0].a, 128);
    EXPECT_FALSE(runs[1].isRect);
    // Six indices per quad: the first rectangle takes 0..5, the next three quads 6..23.
    EXPECT_EQ(runs[1].firstIndex, 6u);
    EXPECT_EQ(runs[1].indexCount, 18u);  // turned, mirrored and shaded quads in one run
    EXPECT_TRUE(runs[2].isRect);
    EXPECT_FLOAT_EQ(runs[2].x0, 150);
    EXPECT_FLOAT_EQ(runs[2].x1, 160);
    EXPECT_FLOAT_EQ(runs[2].u1, 0.5f);
    EXPECT_TRUE(runs[3].isRect);
    EXPECT_FLOAT_EQ(runs[3].u0, 0.5f);
}

}  // namespace
}  // namespace pk
