/*
 * Builds the cell grid over the obstacles' footprints and works out which cells a segment passes.
 * walk_segment takes the rows in travel order, asks columns_in for the cells of each, and stops
 * once starts_beyond finds the best hit to lie before the row. The margins err toward visiting too
 * many cells, since a missed cell could hide a hit.
 */
#include "sim/map/obstacle_grid.h"

namespace brisvane {
namespace {

constexpr f32 WALK_MARGIN_M = 0.25f;
constexpr f32 EARLY_STOP_SLACK_M = 0.5f;

size_t count_between(size_t first, size_t last) { return last >= first ? last - first + 1 : 0; }

}  // namespace

ObstacleGrid ObstacleGrid::build(std::span<const Obstacle> obstacles, f32 w, f32 h) {
    // Copies only the Rect part, in the same order, so a grid index is also an obstacle index.
    const std::vector<Rect> footprints(obstacles.begin(), obstacles.end());
    Rect bounds{{0, 0}, {w, h}};
    for (const Rect& box : footprints) {
        bounds.min = {min(bounds.min.x, box.min.x), min(bounds.min.y, box.min.y)};
        bounds.max = {max(bounds.max.x, box.max.x), max(bounds.max.y, box.max.y)};
    }
    return {CellGrid::build(footprints, bounds)};
}

ObstacleGrid::SegmentWalk::SegmentWalk(const CellGrid& walked, Vec2 a, Vec2 b)
    : grid(walked),
      start(a),
      extent(Rect::spanning(a, b)),
      dy(b.y - a.y),
      horizontal(std::abs(dy) < 0.001f),
      slope(horizontal ? 0 : (b.x - a.x) / dy),
      column_margin((std::abs(b.y) + std::abs(a.y) + CELL_M) * std::abs(slope) * 1e-6f + WALK_MARGIN_M),
      first_row(grid.cy(extent.min.y - WALK_MARGIN_M)) {
    // Set in the body because row_count is declared before first_row, so an initialiser would read
    // first_row too early.
    row_count = count_between(first_row, grid.cy(extent.max.y + WALK_MARGIN_M));
}

f32 ObstacleGrid::SegmentWalk::row_bottom(size_t row) const {
    // The outer rows stretch without end, so parts of a segment outside the grid still fall in a
    // row.
    return row == 0 ? -F32_INFINITY : grid.origin.y + CELL_M * static_cast<f32>(row);
}

f32 ObstacleGrid::SegmentWalk::row_top(size_t row) const {
    return row + 1 == grid.rows ? F32_INFINITY : row_bottom(row + 1);
}

bool ObstacleGrid::SegmentWalk::starts_beyond(size_t row, f32 t) const {
    if (horizontal) return false;
    // From y = 0 with dy = 100, a row that starts at 40 has its near edge at 39.5, so a hit at t
    // below 0.395 ends the walk.
    const f32 near_edge = dy > 0 ? row_bottom(row) - EARLY_STOP_SLACK_M : row_top(row) + EARLY_STOP_SLACK_M;
    return t < (near_edge - start.y) / dy;
}

ObstacleGrid::SegmentWalk::Columns ObstacleGrid::SegmentWalk::columns_in(size_t row) const {
    f32 west = extent.min.x;
    f32 east = extent.max.x;
    if (!horizontal) {
        const f32 south = max(extent.min.y, row_bottom(row) - WALK_MARGIN_M);
        const f32 north = min(extent.max.y, row_top(row) + WALK_MARGIN_M);
        // The segment does not reach this row even with the margin, so there are no columns to
        // visit.
        if (south > north) return {0, 0};
        const f32 x_south = (south - start.y) * slope + start.x;
        const f32 x_north = (north - start.y) * slope + start.x;
        west = max(west, min(x_south, x_north));
        east = min(east, max(x_south, x_north));
    }
    const size_t first = grid.cx(west - column_margin);
    return {first, count_between(first, grid.cx(east + column_margin))};
}

}  // namespace brisvane
