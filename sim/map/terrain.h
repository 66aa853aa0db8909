#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "sim/vec.h"

namespace brisvane {

inline f32 smoothstep(f32 x) {
    const f32 t = clamp(x, 0.f, 1.f);
    return (3 - 2 * t) * (t * t);
}

/// Authored relief: `peak` metres added at the centre (negative digs), fading out at `radius`.
struct Bump {
    Vec2 pos;
    f32 radius = 0;
    f32 peak = 0;
};

/// A place flattened to `level`, fully within `r_in` and fading out at `r_out`.
struct Site {
    /// As a level: the height that the centre has before any site is applied.
    static constexpr f32 UNSET = std::numeric_limits<f32>::quiet_NaN();

    Vec2 pos;
    f32 level = UNSET;
    f32 r_in = 0;
    f32 r_out = 0;
};

/// The ground: a regular grid of height samples with bilinear interpolation between them.
struct Terrain {
    /// Row by row; the sample of column i and row j lies at (i * spacing, j * spacing).
    std::vector<f32> heights;
    size_t cols = 0;
    size_t rows = 0;
    f32 spacing = 0;

    /// Rolling hills from a seed. Both builders end in a fatal error for a size that cannot carry a map.
    static Terrain generate(f32 w, f32 h, u64 seed, std::span<const Site> sites);

    /// A gentle wave around `base`, with bumps. Overlapping hills do not stack; overlapping digs do.
    static Terrain authored(f32 w, f32 h, f32 base, std::span<const Bump> bumps, std::span<const Site> sites);

    f32 sample(size_t col, size_t row) const { return heights[row * cols + col]; }

    /// Outside the grid the nearest edge continues.
    f32 height(f32 x, f32 y) const {
        const auto [col, tx] = locate(x, cols);
        const auto [row, ty] = locate(y, rows);
        const f32 south = (sample(col + 1, row) - sample(col, row)) * tx + sample(col, row);
        const f32 north = (sample(col + 1, row + 1) - sample(col, row + 1)) * tx + sample(col, row + 1);
        return (north - south) * ty + south;
    }

    f32 height(Vec2 p) const { return height(p.x, p.y); }

    /// Where in 0..1 the segment from `a` to `b` first goes below the ground. A hit beyond `until` may be missed.
    std::optional<f32> hit_t(Vec3 a, Vec3 b, f32 until = 1) const;

private:
    struct Cell {
        size_t index;
        f32 fraction;
    };

    Cell locate(f32 metres, size_t sample_count) const {
        const i32 last = static_cast<i32>(sample_count) - 1;
        const f32 position = clamp(metres / spacing, 0.f, static_cast<f32>(last));
        const i32 index = std::min(last - 1, saturate<i32>(position));
        return {static_cast<size_t>(index), position - static_cast<f32>(index)};
    }
};

}  // namespace brisvane
