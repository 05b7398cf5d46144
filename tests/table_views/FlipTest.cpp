// The bending flip: its bend over the flip, the mesh it bends, and how it ends.
#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/MeshImage.h"
#include "table_views/FlipMesh.h"
#include "table_views/TableFixture.h"

namespace pk::test {
namespace {

TEST(FlipBendTest, BendsOneWayThenTheOtherAndLandsFlat) {
    // The bend runs in straight pieces: down to -1 at half the flip, through 0 at 0.7, up to 1 at
    // 0.8 and back to 0 at the end. The table holds each corner and the middle of each piece;
    // 0.75, for example, lies halfway between 0 and 1 and gives 0.5.
    const std::pair<float, float> table[] = {{0, 0},        {0.25f, -0.5f}, {0.5f, -1},
                                             {0.6f, -0.5f}, {0.7f, 0},      {0.75f, 0.5f},
                                             {0.8f, 1},     {0.9f, 0.5f},   {1, 0}};
    for (const auto& [f, bend] : table) EXPECT_NEAR(GameCard::FlipBend(f), bend, 1e-5f) << "f = " << f;
}

// Five columns by three rows, stored row by row, so indices 0, 2 and 4 are the left edge, centre
// and right edge of the first row. The z of 7 gives the flat bend something to remove.
std::vector<Vec3> Grid() {
    std::vector<Vec3> rest;
    for (int row = 0; row <= 2; ++row)
        for (int col = 0; col <= 4; ++col) rest.push_back({-100.0f + 50.0f * col, -140.0f + 140.0f * row, 7});
    return rest;
}

TEST(FlipMeshTest, AFlatBendFlattensAndAFullOneArchesAcrossTheCard) {
    const auto rest = Grid();
    const float fre = FlipMesh::Fre(rest);
    // The card is 200 wide, so x / fre runs from -pi/2 at the left edge to pi/2 at the right.
    EXPECT_NEAR(fre, 200 / kPi, 1e-4f);
    std::vector<Vec3> flat, up, down;
    FlipMesh::Bend(rest, fre, 0, flat);
    FlipMesh::Bend(rest, fre, 1, up);
    FlipMesh::Bend(rest, fre, -1, down);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        EXPECT_EQ(flat[i], Vec3(rest[i].x, rest[i].y, 0)) << "flat even when the rest grid was not";
        EXPECT_NEAR(up[i].x, rest[i].x * 0.8f, 1e-3f) << "a fifth narrower";
        EXPECT_FLOAT_EQ(up[i].y, rest[i].y);
        EXPECT_FLOAT_EQ(up[i].z, -down[i].z) << "the same arch the other way";
    }
    EXPECT_NEAR(up[2].z, -10 * kPi, 1e-3f) << "deepest at the centre";
    EXPECT_NEAR(up[0].z, 0, 1e-3f) << "flat at the edges";
    EXPECT_NEAR(up[4].z, 0, 1e-3f);
}

class FlipAdvTest : public TableTest {};

TEST_F(FlipAdvTest, TwoCardsBendApartAndEachEndsTurnedFlatAndAsItWas) {
    GameCard& a = View("sA");
    GameCard& b = View("hA");
    a.card->faceUp = false;
    b.card->faceUp = false;
    // The tilt lets the last check tell a restored rotation from one reset to zero.
    a.SetRotation(0, 0, 10);
    a.FlipAdv();
    // The head start puts the two flips at different bends; if the cards shared one mesh, the
    // comparisons below would find them equal.
    RunSeconds(0.125f);
    b.FlipAdv();
    Frames(1);
    EXPECT_NE(a.flipMesh->Degree(), b.flipMesh->Degree());
    EXPECT_NE(a.flipMesh->face->Positions(), b.flipMesh->face->Positions());
    EXPECT_TRUE(a.flipMesh->GetNode().ActiveSelf());
    EXPECT_FALSE(a.cardImg->GetNode().ActiveSelf());
    RunSeconds(0.5f);
    for (GameCard* view : {&a, &b}) {
        EXPECT_TRUE(view->card->faceUp);
        EXPECT_FALSE(view->flipMesh->GetNode().ActiveSelf());
        EXPECT_TRUE(view->cardImg->GetNode().ActiveSelf());
        EXPECT_FLOAT_EQ(view->flipMesh->Degree(), 0);
    }
    EXPECT_TRUE(NearlyEqual(a.GetNode().LocalEulerAngles(), Vec3(0, 0, 10)));
}

}  // namespace
}  // namespace pk::test
