/*
 * Derives the grid's shape from the child count, the needed size from the shape, and each cell's
 * position from both. LayOut takes the shape before fitSize may resize the node, so one pass
 * places all its cells by one shape. It runs in every late frame, so it calls a setter only where
 * the value differs.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/Node.h"

namespace pk {

namespace {

// Rounds up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

}  // namespace

glm::ivec2 GridLayout::GridShape(int childCount) const {
    if (childCount <= 0) return {0, 0};
    // A count of 0 or less is taken as 1, which keeps the divisions below valid.
    const int fixed = std::max(1, constraintCount);
    int columns;
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::min(fixed, childCount);
        rows = CeilDiv(childCount, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::min(fixed, childCount);
        columns = CeilDiv(childCount, fixed);
    } else {
        // The last cell has no gap after it, so one spacing is added to the room: width 320, cells
        // of 100 and gaps of 10 give 330 / 110 = 3 columns.
        const float room = GetNode().Size().x - padding.left - padding.right + spacing.x;
        const float step = cellSize.x + spacing.x;
        // The small addend keeps an exact fit from rounding down a column, as when fitSize has
        // just set the width. A step of 0 or less puts all children in one row.
        const int fit = step > 0 ? static_cast<int>(std::floor(room / step + 0.001f)) : childCount;
        if (startAxis == Axis::Horizontal) {
            columns = std::clamp(fit, 1, childCount);
            rows = CeilDiv(childCount, columns);
        } else {
            // Filling columns first: as many rows as the height holds, then as many columns as needed.
            const float roomY = GetNode().Size().y - padding.top - padding.bottom + spacing.y;
            const float stepY = cellSize.y + spacing.y;
            const int fitY = stepY > 0 ? static_cast<int>(std::floor(roomY / stepY + 0.001f)) : childCount;
            rows = std::clamp(fitY, 1, childCount);
            columns = CeilDiv(childCount, rows);
        }
    }
    return {columns, rows};
}

Vec2 GridLayout::PreferredSize(int childCount) const {
    const glm::ivec2 shape = GridShape(childCount);
    const auto extent = [](int cells, float cell, float gap) {
        return cells <= 0 ? 0 : cells * cell + (cells - 1) * gap;
    };
    return {padding.left + padding.right + extent(shape.x, cellSize.x, spacing.x),
            padding.top + padding.bottom + extent(shape.y, cellSize.y, spacing.y)};
}

void GridLayout::LayOut() {
    Node& node = GetNode();
    std::vector<Node*> cells;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (Node& child = node.Child(i); child.ActiveSelf() && !child.IsDestroying()) cells.push_back(&child);
    const int count = static_cast<int>(cells.size());
    // With no children the shape is {0, 0}, but the loop below does not run; otherwise both counts
    // are at least 1, so its divisions are valid.
    const glm::ivec2 shape = GridShape(count);
    if (fitSize && count > 0 && node.Size() != PreferredSize(count)) node.SetSize(PreferredSize(count));

    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // Whether rows or columns fill first, with a fixed row count the columns are counted first.
        const bool rowsFirst = startAxis == Axis::Horizontal;
        int column = rowsFirst ? i % shape.x : i / shape.y;
        int row = rowsFirst ? i / shape.x : i % shape.y;
        // Mirrors the index: of 3 columns, column 0 becomes 2.
        if (fromRight) column = shape.x - 1 - column;
        if (fromBottom) row = shape.y - 1 - row;
        Node& cell = *cells[i];
        // Cells hang from the upper-left corner of the grid, y down from the top.
        const Vec2 pivot = cell.Pivot();
        const float left = padding.left + column * (cellSize.x + spacing.x);
        const float top = padding.top + row * (cellSize.y + spacing.y);
        // The position is that of the cell's pivot: column 1 of 100-unit cells with gaps of 10, no
        // padding and a centred pivot gives x = 110 + 50 = 160, and row 0 gives y = -50.
        const Vec2 anchored{left + pivot.x * cellSize.x, -(top + (1 - pivot.y) * cellSize.y)};
        if (cell.AnchorMin() != Vec2(0, 1) || cell.AnchorMax() != Vec2(0, 1)) cell.SetAnchor({0, 1});
        if (cell.SizeDelta() != cellSize) cell.SetSizeDelta(cellSize);
        if (cell.AnchoredPosition() != anchored) cell.SetAnchoredPosition(anchored);
    }
}

}  // namespace pk
