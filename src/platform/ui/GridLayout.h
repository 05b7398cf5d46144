#pragma once
// Places the active children of its node in a grid of equal cells, filling rows (or columns) from
// a start corner. The block of cells hangs from the upper-left corner inside the padding. The
// number of columns follows from the width unless a column or row count is fixed. With fitSize the
// node takes the size that the grid needs. A cell's scale does not change where it is placed.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace pk {

class GridLayout : public Cloneable<GridLayout> {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };  // fill rows first, or columns first
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
        bool operator==(const Padding&) const = default;
    };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Padding padding;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // columns or rows, for the fixed constraints
    bool fitSize = false;

    // Columns and rows for this many children.
    glm::ivec2 GridShape(int childCount) const;
    // The size the grid needs for this many children, padding included.
    Vec2 PreferredSize(int childCount) const;
    // Places the children now; the frame does it after everything else has run.
    void LayOut();

  protected:
    void OnLateFrame() override { LayOut(); }
};

}  // namespace pk
