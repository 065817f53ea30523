/*
 * Sizes and places children in a grid of equal cells in two stages. The Calculate methods report
 * the width and then the height the grid asks for, from the child count and the constraint; the
 * Set methods then write to the children. Widths come before heights in both stages, because a
 * flexible grid learns its number of columns from the width its rect was given. All the positions
 * are therefore written in the vertical pass, where both dimensions of the rect count.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Groups needed to hold all items, the last one possibly part full: 7 cells at 3 per row give (7 +
// 2) / 3 = 3 rows.
int CeilDiv(int count, int per) {
    return per <= 0 ? 0 : (count + per - 1) / per;
}

int CellsThatFit(float size, int paddingSize, float cell, float gap) {
    if (cell + gap <= 0.0f) {
        return INT_MAX;
    }
    // n cells have only n - 1 gaps, so one gap is added to the space before dividing: 320 wide,
    // cells of 100 and gaps of 10 give 330 / 110 = 3. The small extra keeps an exact fit from
    // rounding down to one cell fewer. At least one cell is reported even when none fits.
    return std::max(1, static_cast<int>(std::floor((size - static_cast<float>(paddingSize) + gap + 0.001f) /
                                                   (cell + gap))));
}

}  // namespace

// Lists every public setting of the grid behind the base class's values, enums by their number.
void GridLayoutGroup::AppendLayoutInputs(std::vector<double>& inputs) const {
    LayoutGroup::AppendLayoutInputs(inputs);
    inputs.insert(inputs.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y,
                                 static_cast<double>(startCorner), static_cast<double>(startAxis),
                                 static_cast<double>(constraint), static_cast<double>(constraintCount)});
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // Runs before RectChildren is read here; the vertical pass makes no such call and reads the
    // same list.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, fixed);
    } else {
        // A flexible grid asks for a roughly square shape: 10 children prefer ceil(3.16) = 4
        // columns, while the minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding.Horizontal());
    // Every column is counted with a gap and the surplus one is taken off: 4 columns of 100 with
    // gaps of 10 make 440 - 10 = 430, plus the padding.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = fixed;
    } else {
        // Needs the final width, so the horizontal layout must have been applied before this runs.
        // At width 300 with cells of 100 and no gaps or padding, 7 children take 3 columns and so
        // 3 rows.
        const float width = GetRectTransform().GetRect().width;
        const int columns = CellsThatFit(width, padding.Horizontal(), cellSize.x, spacing.x);
        minRows = CeilDiv(count, columns);
    }
    const float space = static_cast<float>(padding.Vertical()) +
                        (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Widths first: sizes only; the positions follow with the heights.
        for (RectTransform* child : children) {
            // Both anchors sit on the parent's top left corner, so nothing stretches and the size
            // delta is the cell size itself.
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // The clamps below use the count as upper bound with 1 as the lower, which needs at least one
    // child.
    if (count == 0) {
        return;
    }
    const Rect rect = GetRectTransform().GetRect();
    const int fixed = std::max(1, constraintCount);
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = fixed;
        if (count > cellCountX) {
            cellCountY = CeilDiv(count, cellCountX);
        }
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = fixed;
        if (count > cellCountY) {
            cellCountX = CeilDiv(count, cellCountY);
        }
    } else {
        cellCountX = CellsThatFit(rect.width, padding.Horizontal(), cellSize.x, spacing.x);
        cellCountY = CellsThatFit(rect.height, padding.Vertical(), cellSize.y, spacing.y);
    }

    // Relies on the order of the Corner values: odd ones are on the right, the last two at the
    // bottom. Reordering the enum would mirror the wrong axis.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    // Cuts the grid down to the cells really used, so alignment works on the visible block: 2
    // children in a grid 5 columns wide count as 2 columns and 1 row.
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
    }
    const glm::vec2 required(
        static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
        static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    // Shifts the block as a whole by the group's alignment; an incomplete last row is not aligned
    // on its own.
    const glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    // With 3 columns filled by rows, child 3 gets column 3 % 3 = 0 and row 3 / 3 = 1. Starting
    // from the upper right mirrors the column to 3 - 1 - 0 = 2.
    for (int i = 0; i < count; ++i) {
        int x = startAxis == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int y = startAxis == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        if (cornerX == 1) {
            x = actualX - 1 - x;
        }
        if (cornerY == 1) {
            y = actualY - 1 - y;
        }
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0,
                          start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1,
                          start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace Engine
