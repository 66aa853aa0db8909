#pragma once

#include <optional>

#include "sim/map/cell_grid.h"
#include "sim/map/obstacle.h"

namespace brisvane {

struct ObstacleHit {
    f32 t = 0;
    size_t index = 0;
};

/// The cell grid over a map's obstacles, which can also be walked along a segment.
struct ObstacleGrid : CellGrid {
    /// The grid covers the map, `w` by `h`, and every obstacle.
    static ObstacleGrid build(std::span<const Obstacle> obstacles, f32 w, f32 h);

    /// Calls `visit(index)` for the items of the cells from `a` to `b`, in travel order. The visitor keeps `best` up
    /// to date, and the walk ends at the first row that lies wholly beyond that hit.
    template <class Visitor>
    void walk_segment(Vec2 a, Vec2 b, const std::optional<ObstacleHit>& best, Visitor visit) const {
        const SegmentWalk walk(*this, a, b);
        for (size_t step = 0; step < walk.row_count; ++step) {
            const size_t row = walk.row_at(step);
            if (step > 0 && best && walk.starts_beyond(row, best->t)) return;
            const auto [first, count] = walk.columns_in(row);
            for (size_t i = 0; i < count; ++i) {
                for (const u32 index : cell(a.x <= b.x ? first + i : first + count - 1 - i, row)) visit(index);
            }
        }
    }

private:
    /// Which cells a segment passes, with margins that make up for rounding.
    class SegmentWalk {
    public:
        struct Columns {
            size_t first, count;
        };

        SegmentWalk(const CellGrid& walked, Vec2 a, Vec2 b);

        size_t row_at(size_t step) const { return dy >= 0 ? first_row + step : first_row + row_count - 1 - step; }
        bool starts_beyond(size_t row, f32 t) const;
        Columns columns_in(size_t row) const;

        size_t row_count;

    private:
        f32 row_bottom(size_t row) const;
        f32 row_top(size_t row) const;

        const CellGrid& grid;
        Vec2 start;
        Rect extent;
        f32 dy;
        bool horizontal;
        f32 slope;
        f32 column_margin;
        size_t first_row;
    };
};

}  // namespace brisvane
