/*
 * Places children in a grid of equal cells. The constraint, or else the space along the start
 * axis, fixes one of the two counts, and the number of children gives the other. The block of
 * cells in use is then aligned within the inner area, and each child's index becomes a column and
 * row.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int ceilDiv(int a, int b) {
    // Rounds up for positive `b`: 7 children in 3 columns give 9 / 3 = 3 rows.
    return (a + b - 1) / b;
}

// Cells of `cell` with `gap` between them that fit in `length`; at least one.
int fitting(float length, float cell, float gap) {
    // The last cell needs no gap after it, hence the added `gap`: length 320, cell 100 and gap 10
    // give 330 / 110 = 3. The small extra stops rounding from losing a cell that just fits.
    return std::max(1, static_cast<int>(std::floor((length + gap + 1e-3f) / (cell + gap))));
}

} // namespace

void GridLayoutGroup::layoutChildren(const std::vector<std::shared_ptr<RectTransform>>& children) {
    const int n = static_cast<int>(children.size());
    const Vector2 area = innerSize();
    int columns = 1;
    int rows = 1;
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        rows = ceilDiv(n, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = ceilDiv(n, rows);
    } else if (startAxis == Axis::Horizontal) {
        columns = fitting(area.x, cellSize.x, spacing.x);
        rows = ceilDiv(n, columns);
    } else {
        rows = fitting(area.y, cellSize.y, spacing.y);
        columns = ceilDiv(n, rows);
    }
    // With 2 children and 5 columns only 2 columns count, so alignment centres the cells in use.
    const int usedColumns = std::min(columns, n);
    const int usedRows = std::min(rows, n);
    const Vector2 block(static_cast<float>(usedColumns) * (cellSize.x + spacing.x) - spacing.x,
                        static_cast<float>(usedRows) * (cellSize.y + spacing.y) - spacing.y);
    const Vector2 start = alignmentOffset(block, area);
    for (int i = 0; i < n; ++i) {
        const int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
        const int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        const Vector2 topLeft = start + Vector2(static_cast<float>(column) * (cellSize.x + spacing.x),
                                                static_cast<float>(row) * (cellSize.y + spacing.y));
        place(*children[static_cast<std::size_t>(i)], topLeft, cellSize);
    }
}

} // namespace engine
