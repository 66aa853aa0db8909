/*
 * Answers questions about places on a finished map. The obstacle and ladder lookups go through
 * grids that hold indices into the map's vectors, so build_grids must run first, and again if
 * those vectors change. The standing queries build on each other: nearest_standing tries points
 * with standing_at, which finds a floor with ground_under and checks the room above it with
 * is_free. Sector, tier and spawn lookups scan their lists instead.
 */
#include "sim/map/map_def.h"

namespace brisvane {
namespace {

// This is 0.6 m squared, to compare with dist_sq. The square below must reach at least that far,
// or ladder_at would miss ladders near a cell's edge.
constexpr f32 LADDER_REACH_SQ = 0.36f;
/// The reach, with room for rounding.
constexpr f32 LADDER_SQUARE_HALF_M = 0.75f;

}  // namespace

void MapDef::build_grids() {
    grid = ObstacleGrid::build(obstacles, size.x, size.y);

    std::vector<Rect> reaches;
    // Item i of the grid must be ladder i, so no ladder may be left out here.
    for (const Ladder& ladder : ladders) reaches.push_back(Rect::around(ladder.pos, LADDER_SQUARE_HALF_M));
    ladder_grid = CellGrid::build(reaches, {{0, 0}, size});
}

std::pair<std::string_view, u16> MapDef::size_tier() const {
    const auto named = std::ranges::find(SIZE_TIERS, tier.value_or(""), &SizeTier::name);
    const SizeTier& row = named != SIZE_TIERS.end() ? *named : tier_for_sectors(sectors.size());
    return {row.name, player_cap != 0 ? player_cap : row.player_cap};
}

bool MapDef::is_free(f32 x, f32 y, f32 half, f32 z0, f32 z1) const {
    bool free = true;
    boxes_in_body(x, y, half, z0, z1, [&](const Obstacle&) { free = false; });
    return free;
}

f32 MapDef::ground_under(f32 x, f32 y, f32 half, f32 z) const {
    const f32 ground = terrain_height(x, y);
    // With feet at z = 2 the limit is 2.5: a box top at 2.4 counts, one at 2.6 does not. The
    // terrain counts whatever z is.
    const std::optional<f32> top = top_under(x, y, half, z + STEP_HEIGHT_M);
    return top && *top > ground ? *top : ground;
}

std::optional<f32> MapDef::top_under(f32 x, f32 y, f32 half, f32 limit) const {
    std::optional<f32> highest;
    boxes_over(Rect::around({x, y}, half), [&](const Obstacle& box) {
        if (box.top <= limit) highest = max(highest.value_or(box.top), box.top);
    });
    return highest;
}

std::optional<f32> MapDef::standing_at(f32 x, f32 y) const {
    constexpr f32 EDGE_MARGIN_M = 1;
    constexpr f32 HALF_WIDTH_M = 0.45f;
    constexpr f32 FLOOR_CLEARANCE_M = 0.01f;
    constexpr f32 HEIGHT_M = 1.8f;
    constexpr f32 HEAD_ROOM_M = 0.1f;

    const auto inside = [](f32 v, f32 side) { return v >= EDGE_MARGIN_M && v <= side - EDGE_MARGIN_M; };
    if (!inside(x, size.x) || !inside(y, size.y)) return std::nullopt;
    // Starting from the terrain at 0, a box from 0 to 0.4 gives ground 0.4; one from 0 to 0.8 is
    // too high a step, so the ground stays 0 and the box fails the check below.
    const f32 ground = ground_under(x, y, HALF_WIDTH_M, terrain_height(x, y));
    if (!is_free(x, y, HALF_WIDTH_M, ground + FLOOR_CLEARANCE_M, ground + HEIGHT_M + HEAD_ROOM_M)) return std::nullopt;
    return ground;
}

Vec3 MapDef::nearest_standing(f32 x, f32 y) const {
    constexpr int RINGS = 80;
    constexpr f32 RING_SPACING_M = 0.5f;

    if (const auto ground = standing_at(x, y)) return {x, y, *ground};
    for (int ring = 1; ring <= RINGS; ++ring) {
        const f32 radius = RING_SPACING_M * static_cast<f32>(ring);
        // About two points per metre of circumference: radius 1 gives 13, while radius 0.5 gives
        // 7, raised to 8.
        const u32 points = std::max(8u, saturate<u32>(std::ceil(radius * TAU * 2)));
        for (u32 k = 0; k < points; ++k) {
            const f32 angle = static_cast<f32>(k) / static_cast<f32>(points) * TAU;
            const Vec2 p{std::cos(angle) * radius + x, std::sin(angle) * radius + y};
            if (const auto ground = standing_at(p.x, p.y)) return p.at_z(*ground);
        }
    }
    return {x, y, terrain_height(x, y)};
}

const Ladder* MapDef::ladder_at(f32 x, f32 y) const {
    for (const u32 index : ladder_grid.cell(ladder_grid.cx(x), ladder_grid.cy(y))) {
        // The first match in the cell's list wins, even if another ladder is nearer.
        if (ladders[index].pos.dist_sq({x, y}) < LADDER_REACH_SQ) return &ladders[index];
    }
    return nullptr;
}

u8 MapDef::sector_at(Vec2 p) const { return sector_of(sectors, p); }

std::optional<Vec2> MapDef::mode_spawn(MatchMode mode, u8 side, u8 squad) const {
    for (const u8 wanted : {squad, ANY_SQUAD}) {
        for (const ModeSpawn& spawn : mode_spawns) {
            if (spawn.mode == mode && spawn.side == side && spawn.squad == wanted) return spawn.pos;
        }
    }
    return std::nullopt;
}

std::optional<ObstacleHit> MapDef::first_obstacle_hit(Vec3 a, Vec3 b) const {
    std::optional<ObstacleHit> best;
    grid.walk_segment(a.xy(), b.xy(), best, [&](size_t index) {
        const std::optional<f32> t = obstacles[index].hit_t(a, b);
        // Updating best also lets the walk stop early. The tie rule makes the result independent
        // of the order of visits, and a repeated visit changes nothing.
        if (t && (!best || *t < best->t || (*t == best->t && index < best->index))) best = ObstacleHit{*t, index};
    });
    return best;
}

u8 sector_of(std::span<const Sector> sectors, Vec2 p) {
    if (sectors.empty()) return 0;
    // Two quarter turns cannot cover a map, so a pair of lanes splits it by distance.
    if (sectors.size() == 2 && !sectors[0].dir.is_zero()) {
        const auto to_lane = [p](const Sector& sector) { return seg_dist(p, sector.lane_b, sector.lane_a); };
        // The answer is the position in the span, and a tie goes to the first lane.
        return to_lane(sectors[1]) < to_lane(sectors[0]) ? 1 : 0;
    }
    for (const Sector& sector : sectors) {
        if (sector.holds(p)) return sector.index;
    }
    // Bounds are half-open, so a point on the far edge of the outermost sector can get here.
    const auto to_centre = [p](const Sector& s) { return Rect{s.bounds_min, s.bounds_max}.center().dist_sq(p); };
    return std::ranges::min_element(sectors, {}, to_centre)->index;
}

}  // namespace brisvane
