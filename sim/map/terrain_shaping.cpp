// The two terrain builders. Scripts rebuild maps within a frame, so waves are tabled per row and column, and a bump
// or site only visits the samples of its own square. Each sample still sees the same operations in the same order.
#include "base/errors.h"
#include "sim/map/cell_grid.h"
#include "sim/map/terrain.h"
#include "sim/rng.h"

namespace brisvane {
namespace {

constexpr f32 LOWEST_GROUND_M = 0.3f;

/// Movement keeps a body this far inside the map, so a smaller one has no room at all.
constexpr f32 SMALLEST_SIDE_M = 0.01f;
constexpr f32 LARGEST_SIDE_M = 16384;
constexpr size_t MAX_SAMPLES = 4097 * 4097;
/// Of all bumps, or of all sites. Far above any real map, and still done within a second.
constexpr size_t MAX_SAMPLE_VISITS = 1 << 27;

/// A terrain with its dimensions, and room for the heights that are then appended row by row.
Terrain empty_terrain(f32 w, f32 h, f32 spacing) {
    if (!(w > SMALLEST_SIDE_M && h > SMALLEST_SIDE_M)) throw FatalError("the map size must be a number above 0.01 m");
    const auto samples_along = [spacing](f32 side) { return size_t{saturate<u32>(std::ceil(side / spacing))} + 1; };
    Terrain terrain{{}, samples_along(w), samples_along(h), spacing};
    if (max(w, h) > LARGEST_SIDE_M || terrain.cols * terrain.rows > MAX_SAMPLES) {
        throw FatalError("the map size is too large");
    }
    terrain.heights.reserve(terrain.cols * terrain.rows);
    return terrain;
}

std::span<f32> append_row(Terrain& terrain) {
    terrain.heights.resize(terrain.heights.size() + terrain.cols);
    return std::span(terrain.heights).last(terrain.cols);
}

f32 coordinate(const Terrain& terrain, i32 index) { return static_cast<f32>(index) * terrain.spacing; }

template <class Wave>
std::vector<f32> per_column(const Terrain& terrain, Wave wave) {
    std::vector<f32> values(terrain.cols);
    for (i32 col = 0; col < std::ssize(values); ++col) values[col] = wave(coordinate(terrain, col));
    return values;
}

/// Sample indices first..end along one axis.
struct Stretch {
    i32 first, end;

    bool contains(i32 index) const { return index >= first && index < end; }
    size_t size() const { return static_cast<size_t>(std::max(end - first, 0)); }
};

/// The samples that a round shape can change.
struct Patch {
    Stretch cols, rows;
};

template <class Shape>
std::vector<Patch> patches_of(const Terrain& terrain, std::span<const Shape> shapes, f32 Shape::*radius) {
    const auto stretch = [&terrain](f32 centre, f32 reach, size_t count) {
        const auto index = [&](f32 v) { return std::clamp(saturate<i32>(v), 0, static_cast<i32>(count)); };
        return Stretch{index((centre - reach) / terrain.spacing), index((centre + reach) / terrain.spacing + 2)};
    };
    std::vector<Patch> patches;
    patches.reserve(shapes.size());
    size_t visits = 0;
    for (const Shape& shape : shapes) {
        patches.push_back(
            {stretch(shape.pos.x, shape.*radius, terrain.cols), stretch(shape.pos.y, shape.*radius, terrain.rows)});
        visits += patches.back().cols.size() * patches.back().rows.size();
    }
    if (visits > MAX_SAMPLE_VISITS) throw FatalError("the map has too many large shapes");
    return patches;
}

f32 blend_towards(const Site& site, Vec2 p, f32 z) {
    const f32 d = p.dist(site.pos);
    const f32 fading = smoothstep(1 - (d - site.r_in) / (site.r_out - site.r_in));
    const f32 blended = z + (site.level - z) * (d <= site.r_in ? 1 : fading);
    return d >= site.r_out ? z : blended;
}

/// Applies the sites in list order, then keeps the ground above its floor.
void flatten(Terrain& terrain, std::span<const Site> sites) {
    const std::vector<Patch> patches = patches_of(terrain, sites, &Site::r_out);
    const f32 spacing = terrain.spacing;
    for (size_t i = 0; i < sites.size(); ++i) {
        // Copies, which the compiler knows that the writes below cannot change.
        const Site site = sites[i];
        const auto [cols, rows] = patches[i];
        for (i32 row = rows.first; row < rows.end; ++row) {
            f32* heights = &terrain.heights[static_cast<size_t>(row) * terrain.cols];
            for (i32 col = cols.first; col < cols.end; ++col) {
                const Vec2 p = Vec2{static_cast<f32>(col), static_cast<f32>(row)} * spacing;
                heights[col] = blend_towards(site, p, heights[col]);
            }
        }
    }
    for (f32& z : terrain.heights) z = z > LOWEST_GROUND_M ? z : LOWEST_GROUND_M;
}

/// What the bumps do to one point.
struct Relief {
    f32 highest_hill = 0;
    f32 all_digs = 0;

    void add(const Bump& bump, Vec2 p) {
        const f32 d = p.dist(bump.pos);
        const f32 share = d / bump.radius;
        const f32 weight = bump.peak * smoothstep(1 - share * share);
        const f32 height = d < bump.radius ? weight : 0;
        highest_hill = height > highest_hill ? height : highest_hill;
        all_digs += height > 0 ? 0 : height;
    }

    f32 on_top_of(f32 wave, f32 base) const { return wave + base + highest_hill + all_digs; }
};

f32 wave_along_x(f32 x) { return std::sin(x / 37) * 0.6f; }
f32 wave_along_y(f32 y) { return std::cos(y / 43); }

void append_relief_rows(Terrain& terrain, f32 base, std::span<const Bump> bumps) {
    const std::vector<Patch> patches = patches_of(terrain, bumps, &Bump::radius);
    const std::vector<f32> wave_x = per_column(terrain, wave_along_x);
    const f32 spacing = terrain.spacing;
    std::vector<Relief> relief(terrain.cols);
    for (i32 row = 0; row < static_cast<i32>(terrain.rows); ++row) {
        const f32 y = coordinate(terrain, row);
        std::ranges::fill(relief, Relief{});
        for (size_t i = 0; i < bumps.size(); ++i) {
            if (!patches[i].rows.contains(row)) continue;
            const Bump bump = bumps[i];
            const Stretch cols = patches[i].cols;
            for (i32 col = cols.first; col < cols.end; ++col) {
                relief[col].add(bump, {static_cast<f32>(col) * spacing, y});
            }
        }
        const f32 wave_y = wave_along_y(y);
        const std::span<f32> heights = append_row(terrain);
        for (size_t col = 0; col < heights.size(); ++col) {
            heights[col] = relief[col].on_top_of(wave_x[col] * wave_y, base);
        }
    }
}

/// The sites, with the relief at its centre as the level of each one that has none.
std::vector<Site> with_levels(std::span<const Site> sites, Vec2 size, f32 base, std::span<const Bump> bumps) {
    std::vector<Rect> squares;
    for (const Bump& bump : bumps) squares.push_back(Rect::around(bump.pos, bump.radius + 1));
    const CellGrid near = CellGrid::build(squares, {{0, 0}, size});

    std::vector<Site> resolved(sites.begin(), sites.end());
    for (Site& site : resolved) {
        if (!std::isnan(site.level)) continue;
        Relief relief;
        for (const u32 i : near.cell(near.cx(site.pos.x), near.cy(site.pos.y))) relief.add(bumps[i], site.pos);
        site.level = relief.on_top_of(wave_along_x(site.pos.x) * wave_along_y(site.pos.y), base);
    }
    return resolved;
}

}  // namespace

Terrain Terrain::generate(f32 w, f32 h, u64 seed, std::span<const Site> sites) {
    Rng rng(seed ^ 0x7E44A1);
    std::array<f32, 5> phase;
    for (f32& p : phase) p = rng.f32() * TAU;

    Terrain terrain = empty_terrain(w, h, 4);
    const std::vector<f32> hills_x = per_column(terrain, [&](f32 x) { return 4 * std::sin(x / 210 + phase[0]); });
    const std::vector<f32> ripples_x = per_column(terrain, [&](f32 x) { return std::sin(phase[3] + x / 47); });
    for (i32 row = 0; row < static_cast<i32>(terrain.rows); ++row) {
        const f32 y = coordinate(terrain, row);
        const f32 hills_y = std::cos(phase[1] + y / 260);
        const f32 ripples_y = std::sin(phase[4] + y / 59);
        const std::span<f32> heights = append_row(terrain);
        for (i32 col = 0; col < std::ssize(heights); ++col) {
            const f32 swell = 2 * std::sin(phase[2] + (0.7f * coordinate(terrain, col) + 0.8f * y) / 120);
            heights[col] = hills_x[col] * hills_y + swell + ripples_x[col] * ripples_y + 8;
        }
    }
    flatten(terrain, sites);
    return terrain;
}

Terrain Terrain::authored(f32 w, f32 h, f32 base, std::span<const Bump> bumps, std::span<const Site> sites) {
    Terrain terrain = empty_terrain(w, h, 2);
    append_relief_rows(terrain, base, bumps);
    flatten(terrain, with_levels(sites, {w, h}, base, bumps));
    return terrain;
}

}  // namespace brisvane
