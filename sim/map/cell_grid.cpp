/*
 * Builds the grid in two passes over the rectangles. The first counts the items of each cell, and
 * a running sum turns the counts into start positions. The second writes each rectangle's index
 * into the slots of its cells, so that all lists share one array.
 */
#include "sim/map/cell_grid.h"

#include <numeric>

#include "base/errors.h"

namespace brisvane {
namespace {

constexpr size_t MAX_CELLS = 1 << 21;
constexpr size_t MAX_ITEMS = 1 << 23;

template <class Visitor>
void for_cells_under(const CellGrid& grid, const Rect& rect, Visitor visit) {
    const CellGrid::Cells cells = grid.footprint_cells(rect);
    for (size_t row = cells.first_row; row < cells.end_row; ++row) {
        for (size_t col = cells.first_col; col < cells.end_col; ++col) visit(row * grid.cols + col);
    }
}

}  // namespace

CellGrid CellGrid::build(std::span<const Rect> rects, const Rect& bounds) {
    CellGrid grid;
    grid.origin = bounds.min;
    // One more than the whole cells, so that the far edge has a cell too: 100 m gives 6 + 1 = 7
    // columns.
    grid.cols = whole_cells(bounds.size().x) + 1;
    grid.rows = whole_cells(bounds.size().y) + 1;
    // Dividing instead of multiplying keeps the test itself from overflowing.
    if (grid.cols > MAX_CELLS / grid.rows) throw FatalError("a box lies too far from the map");

    grid.starts.assign(grid.cols * grid.rows + 1, 0);
    size_t item_count = 0;
    for (const Rect& rect : rects) {
        for_cells_under(grid, rect, [&](size_t cell) {
            // Counted one place ahead, so that the sum yields starts: cells with 2, 0 and 1 items
            // give 0, 2, 2, 3.
            ++grid.starts[cell + 1];
            ++item_count;
        });
        if (item_count > MAX_ITEMS) throw FatalError("the map has too many large shapes");
    }
    std::partial_sum(grid.starts.begin(), grid.starts.end(), grid.starts.begin());

    grid.items.resize(item_count);
    // A copy moves forward as slots fill, and starts stays intact. Going through the rectangles in
    // order keeps each cell's list ascending.
    std::vector<u32> cursors = grid.starts;
    for (u32 index = 0; index < rects.size(); ++index) {
        for_cells_under(grid, rects[index], [&](size_t cell) { grid.items[cursors[cell]++] = index; });
    }
    return grid;
}

}  // namespace brisvane
