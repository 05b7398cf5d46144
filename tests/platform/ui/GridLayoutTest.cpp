/*
 * Checks where a GridLayout puts its children and how it sizes its own node. The fixture builds
 * one node with six children and gives the layout fixed cell size, spacing and padding, so that
 * expected positions reduce to the arithmetic in CellCentre. The tests change the layout's fields
 * or the node's size, call LayOut themselves instead of running a frame, and read the results back
 * from the nodes.
 */
#include "platform/ui/GridLayout.h"

#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk {
namespace {

using Corner = GridLayout::Corner;
using Constraint = GridLayout::Constraint;

class GridLayoutTest : public testing::Test {
  protected:
    GridLayoutTest() : grid(World::Instance().CreateScene("grid").AddRoot("grid")) {
        grid.SetSizeDelta({340, 200});
        for (int i = 0; i < 6; ++i) cells.push_back(&grid.AddChild("cell" + std::to_string(i)));
        layout = &grid.AddComponent<GridLayout>();
        layout->cellSize = {100, 50};
        layout->spacing = {10, 5};
        layout->padding = {.left = 5, .right = 0, .top = 7, .bottom = 0};
    }
    // World is one instance shared by all tests, so the scene made in the constructor would still
    // be there for the next test.
    ~GridLayoutTest() override { World::Instance().Clear(); }

    // The centre a cell in column c and row r (counted from the top-left) must have.
    Vec2 CellCentre(int column, int row) const { return {5 + column * 110 + 50, -(7 + row * 55 + 25)}; }

    Node& grid;
    std::vector<Node*> cells;
    GridLayout* layout;
};

TEST_F(GridLayoutTest, EachCornerFillsFromItsSide) {
    struct Case {
        Corner corner;
        GridLayout::Axis axis;
        Constraint constraint;
        // Column and row of each of the five active cells.
        std::vector<glm::ivec2> places;
    };
    using A = GridLayout::Axis;
    // Places count from the top-left of the finished grid, not from the start corner. For
    // LowerRight the first cell has place {2, 1}, so its centre is (5 + 220 + 50, -(7 + 55 + 25))
    // = (275, -87).
    const Case cases[] = {
        {Corner::UpperLeft,
         A::Horizontal,
         Constraint::FixedColumnCount,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {Corner::UpperRight,
         A::Horizontal,
         Constraint::FixedColumnCount,
         {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}},
        {Corner::LowerLeft,
         A::Horizontal,
         Constraint::FixedColumnCount,
         {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}}},
        {Corner::LowerRight,
         A::Horizontal,
         Constraint::FixedColumnCount,
         {{2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}}},
        // Two rows fixed: three columns, filled down each column first.
        {Corner::UpperLeft, A::Vertical, Constraint::FixedRowCount, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
        {Corner::LowerRight,
         A::Vertical,
         Constraint::FixedRowCount,
         {{2, 1}, {2, 0}, {1, 1}, {1, 0}, {0, 1}}},
    };
    cells[2]->SetActive(false);  // skipped: the five active cells fill the places
    const Vec2 untouched = cells[2]->AnchoredPosition();
    for (const Case& c : cases) {
        layout->startCorner = c.corner;
        layout->startAxis = c.axis;
        layout->constraint = c.constraint;
        // Five cells in three columns or in two rows both make a 3 x 2 grid.
        layout->constraintCount = c.constraint == Constraint::FixedColumnCount ? 3 : 2;
        layout->LayOut();
        std::vector<Node*> active = {cells[0], cells[1], cells[3], cells[4], cells[5]};
        for (std::size_t i = 0; i < active.size(); ++i) {
            EXPECT_EQ(active[i]->AnchoredPosition(), CellCentre(c.places[i].x, c.places[i].y))
                << "corner " << static_cast<int>(c.corner) << " cell " << i;
            EXPECT_EQ(active[i]->Size(), Vec2(100, 50));
        }
        EXPECT_EQ(cells[2]->AnchoredPosition(), untouched);
    }
}

TEST_F(GridLayoutTest, FlexibleColumnsFollowTheWidth) {
    struct Case {
        float width;
        int columns;
    };
    // Room for n cells: 5 + n * 100 + (n - 1) * 10.
    for (const Case c : {Case{340, 3}, Case{324, 2}, Case{50, 1}, Case{2000, 6}}) {
        grid.SetSizeDelta({c.width, 200});
        EXPECT_EQ(layout->GridShape(6).x, c.columns) << c.width;
        layout->LayOut();
        // The index of the first cell in the second row equals the column count: with three
        // columns it is cells[3]. Six columns leave no second row, so the index wraps to cell 0,
        // expected in row 0.
        EXPECT_EQ(cells[c.columns % 6]->AnchoredPosition(), CellCentre(0, c.columns < 6 ? 1 : 0));
    }
}

TEST_F(GridLayoutTest, CellPivotsAndFittedSize) {
    cells[1]->SetPivot({0, 1});  // placed by its top-left corner
    layout->constraint = Constraint::FixedColumnCount;
    layout->constraintCount = 4;
    layout->padding.bottom = 3;
    layout->padding.right = 2;
    layout->fitSize = true;
    layout->LayOut();
    EXPECT_EQ(cells[1]->AnchoredPosition(), Vec2(5 + 110, -7));
    // Four columns, two rows.
    EXPECT_EQ(grid.Size(), Vec2(5 + 2 + 4 * 100 + 3 * 10, 7 + 3 + 2 * 50 + 5));
    // With no cells only the padding remains, 5 + 2 by 7 + 3; counting n - 1 gaps would wrongly
    // take one spacing off.
    EXPECT_EQ(layout->PreferredSize(0), Vec2(7, 10));
}

}  // namespace
}  // namespace pk
