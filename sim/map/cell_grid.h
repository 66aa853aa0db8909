#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "sim/map/rect.h"

namespace brisvane {

/// Finds the rectangles near a place without a scan: 16 m cells, each listing the rectangles that touch it.
/// Whatever lies outside the grid counts to its border cells. Queries allocate nothing.
struct CellGrid {
    static constexpr f32 CELL_M = 16;

    /// The items of cell k = row * cols + col are items[starts[k] .. starts[k + 1]], in ascending order.
    std::vector<u32> starts = {0, 0};
    std::vector<u32> items;
    Vec2 origin;
    size_t cols = 1;
    size_t rows = 1;

    /// Columns and rows as half-open ranges.
    struct Cells {
        size_t first_col, end_col, first_row, end_row;
    };

    /// Indexes `rects` by position. A grid or an item list of absurd size is a fatal error.
    static CellGrid build(std::span<const Rect> rects, const Rect& bounds);

    size_t cx(f32 x) const { return std::min(cols - 1, whole_cells(x - origin.x)); }
    size_t cy(f32 y) const { return std::min(rows - 1, whole_cells(y - origin.y)); }

    std::span<const u32> cell(size_t col, size_t row) const { return row_items(row, col, col + 1); }

    /// The cells under `rect`; none for an inverted one.
    Cells footprint_cells(const Rect& rect) const {
        const size_t first_col = cx(rect.min.x);
        const size_t first_row = cy(rect.min.y);
        return {first_col, std::max(first_col, cx(rect.max.x) + 1), first_row, std::max(first_row, cy(rect.max.y) + 1)};
    }

    /// Calls `visit(index)` for the items of every cell under `rect`, so once per cell for an item in several.
    template <class Visitor>
    void for_rect(const Rect& rect, Visitor visit) const {
        const Cells cells = footprint_cells(rect);
        for (size_t row = cells.first_row; row < cells.end_row; ++row) {
            for (const u32 index : row_items(row, cells.first_col, cells.end_col)) visit(index);
        }
    }

private:
    static size_t whole_cells(f32 metres) { return saturate<u32>(metres * (1 / CELL_M)); }

    std::span<const u32> row_items(size_t row, size_t first_col, size_t end_col) const {
        return {items.data() + starts[row * cols + first_col], items.data() + starts[row * cols + end_col]};
    }
};

}  // namespace brisvane
