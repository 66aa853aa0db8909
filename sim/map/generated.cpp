// Maps generated from a seed. The server generates the same ones, so every number and the order of the draws bind.
// Several draws in one expression always stand in braces, which C++ evaluates from left to right.
#include "base/text.h"
#include "sim/map/structures.h"
#include "sim/rng.h"

namespace brisvane {
namespace {

constexpr f32 LANE_END_CLEARANCE_M = 15;
constexpr f32 COVER_HEIGHT_M = 2.6f;
constexpr f32 WALL_HEIGHT_M = 1.5f;
constexpr f32 WALL_HALF_THICKNESS_M = 0.75f;

/// The map as it grows, sector by sector.
struct Layout {
    // One stream serves all sectors in turn, so an added, dropped or reordered draw changes
    // everything that is drawn after it.
    Rng rng;
    MapDef map;
    // Half-open ranges of positions in map.obstacles, one for each hall.
    std::vector<HallRange> hall_ranges;
    std::vector<Site> sites;
};

/// A sector's own axes: forward points away from the map's core, and lateral to the left of that.
struct Lane {
    Vec2 centre;
    Vec2 forward;
    f32 side;

    Vec2 at(f32 forward_m, f32 lateral_m) const { return centre + forward * forward_m + forward.left() * lateral_m; }
    /// On the centre line, by a share of the sector's side.
    Vec2 along(f32 share) const { return at(share * side, 0); }
};

/// Ground levels of a sector's plateaus.
struct Levels {
    std::array<f32, 3> tier;
    f32 attackers;
};

// Takes four values, the three tiers first and the attackers' level last.
Levels draw_levels(Rng& rng) { return {{rng.range(6, 9), rng.range(11, 14), rng.range(2, 4)}, rng.range(14, 18)}; }

// Adds eight sites and draws nothing. The three at a third of the side lie 5 m above the
// attackers' level and form a ridge across the lane, between the attackers' end and the first
// objective.
void add_plateaus(Layout& layout, const Lane& lane, const Sector& sector, const Levels& levels) {
    layout.sites.push_back({sector.lane_a, levels.attackers, 30, 80});
    for (const f32 lateral : {-90.f, 0.f, 90.f}) {
        layout.sites.push_back({lane.at(0.33f * lane.side, lateral), levels.attackers + 5, 22, 70});
    }
    layout.sites.push_back({sector.lane_b, levels.tier[2], 30, 70});
    for (size_t tier = 0; tier < 3; ++tier) {
        layout.sites.push_back({sector.zone_points[tier], levels.tier[tier], 40, 85});
    }
}

void flatten_under(Layout& layout, Vec2 pos, f32 radius, f32 level) {
    // The inner radius leaves a margin of 4 m around the building, and the outer one lies 26 m
    // further out.
    layout.sites.push_back({pos, level, radius + 4, radius + 30});
}

void add_bunker_row(Layout& layout, const Lane& lane, Sector& sector, f32 level) {
    for (const f32 place : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        // With a side of 500 m, the row lies 55 m forward of the centre, with bunkers at -120,
        // -40, 40 and 120 m across. That is halfway between the first two objectives.
        const Vec2 pos = lane.at(0.11f * lane.side, place * (0.16f * lane.side));
        add_bunker(layout.map.obstacles, sector, pos);
        flatten_under(layout, pos, 7.1f, level);
    }
}

void add_hall(Layout& layout, Vec2 pos, Vec3 size, Vec2 facing, f32 level) {
    std::vector<Obstacle>& obstacles = layout.map.obstacles;
    // Everything that build_hall appends belongs to this hall, so nothing else may be added before
    // the range is closed.
    const size_t first = obstacles.size();
    layout.map.halls.push_back(build_hall(obstacles, pos.x, pos.y, size.x, size.y, size.z, facing));
    layout.hall_ranges.push_back({first, obstacles.size()});
    // Half the diagonal reaches the corners whichever way the hall faces: 22 by 14 m gives a
    // radius of about 13 m.
    flatten_under(layout, pos, 0.5f * size.xy().len(), level);
}

void add_cover(Layout& layout, Vec2 pos, Vec2 half) {
    layout.map.obstacles.push_back({Rect::around(pos, half), 0, COVER_HEIGHT_M, ObstacleKind::Cover});
}

void add_wall(Layout& layout, Vec2 pos, f32 length, bool runs_east) {
    // Half extents: a wall of 10 m that runs east is 5 by 0.75.
    const Vec2 half =
        runs_east ? Vec2{length * 0.5f, WALL_HALF_THICKNESS_M} : Vec2{WALL_HALF_THICKNESS_M, length * 0.5f};
    layout.map.obstacles.push_back({Rect::around(pos, half), 0, WALL_HEIGHT_M, ObstacleKind::Wall});
}

/// A hall, a cover box and a wall on either side of an outer objective.
void add_outposts(Layout& layout, const Lane& lane, Vec2 objective, f32 spacing, f32 level) {
    Rng& rng = layout.rng;
    for (const f32 flank : {-1.f, 1.f}) {
        const Vec2 post = objective + lane.forward.left() * (flank * spacing);
        // The sizes and offsets are stored in variables before use because C++ does not fix the
        // order in which function arguments are evaluated. Each flank draws floor, jitter, height,
        // offset and length, in that order.
        const Vec2 floor{rng.range(14, 26), rng.range(10, 20)};
        const Vec2 jitter{rng.range(0, 60), rng.range(18, 32)};
        const f32 height = rng.range(4, 7);
        // The hall shifts by -30 to 30 m in x and by 18 to 32 m in y. These are the map's axes,
        // not the lane's. The wall below goes to the opposite side in y, which keeps it apart from
        // the hall.
        add_hall(layout, {post.x + jitter.x - 30, post.y + flank * jitter.y}, floor.at_z(height), lane.forward, level);
        add_cover(layout, post, {2, 2});

        const Vec2 offset{rng.range(-28, 28), rng.range(14, 24)};
        add_wall(layout, {post.x + offset.x, post.y - flank * offset.y}, rng.range(8, 18), true);
    }
}

// Uses fixed sizes and places, so the draws at its end affect nothing here. They still have to be
// made, or the cover that follows and all later sectors would differ from the server's.
void add_inner_halls(Layout& layout, const Lane& lane, Vec2 objective, f32 level) {
    const Vec2 offset = lane.forward.left() * 30;
    for (const Vec2 pos : {objective - offset, objective + offset}) {
        add_hall(layout, pos, {22, 14, 5}, lane.forward, level);
    }
    // The server draws four values here that it does not use.
    for (int i = 0; i < 4; ++i) layout.rng.next_u64();
}

void scatter_cover(Layout& layout, const Lane& lane) {
    constexpr int OBJECTS = 14;
    Rng& rng = layout.rng;
    for (int i = 0; i < OBJECTS; ++i) {
        const f32 forward = rng.range(-0.4f * lane.side, 0.42f * lane.side);
        const f32 lateral = rng.range(-0.42f * lane.side, 0.42f * lane.side);
        const bool is_block = rng.f32() >= 0.5f;
        // Drawn for both kinds of object, so that each object takes the same five values whichever
        // kind it becomes.
        const Vec2 shape{rng.f32(), rng.f32()};
        if (is_block) {
            // A shape of (0.3, 0.5) makes a block of 4.2 by 5 m, halved here to 2.1 by 2.5. Blocks
            // measure from 3 to 7 m on a side.
            add_cover(layout, lane.at(forward, lateral), (shape * 4 + Vec2{3, 3}) * 0.5f);
        } else {
            // The same shape would make a wall of 14 m that runs east. Lengths go from 8 to 20 m.
            add_wall(layout, lane.at(forward, lateral), shape.y * 12 + 8, shape.x < 0.5f);
        }
    }
}

void add_sector(Layout& layout, const Rect& cell, f32 side) {
    const Vec2 outward = (cell.center() - layout.map.size * 0.5f).normalized();
    // With a single sector, the cell's centre is the map's centre and there is no outward
    // direction, so the lane points along x.
    const Lane lane{cell.center(), outward.is_zero() ? Vec2{1, 0} : outward, side};
    // Objectives run from the attackers' side inwards, at 0.22, 0 and -0.33 of the side. With 500
    // m, that is 110, 0 and -165 m from the centre, and the lane ends are at 225 and -110 m.
    Sector sector{.zone_points = {lane.along(0.22f), lane.along(0), lane.along(-0.33f)},
                  .bounds_min = cell.min,
                  .bounds_max = cell.max,
                  .lane_a = lane.along(0.45f),
                  .lane_b = lane.along(-0.22f),
                  .index = static_cast<u8>(layout.map.sectors.size())};

    // Draws come in the order of levels, first outposts, second outposts, inner halls and
    // scattered cover. Swapping any of these steps gives a different map.
    const Levels levels = draw_levels(layout.rng);
    add_plateaus(layout, lane, sector, levels);
    add_bunker_row(layout, lane, sector, levels.tier[0]);
    add_outposts(layout, lane, sector.zone_points[0], 70, levels.tier[0]);
    add_outposts(layout, lane, sector.zone_points[1], 45, levels.tier[1]);
    add_inner_halls(layout, lane, sector.zone_points[2], levels.tier[2]);
    scatter_cover(layout, lane);
    layout.map.sectors.push_back(std::move(sector));
}

}  // namespace

MapDef MapDef::domination(u64 sectors, f32 side, u64 seed) {
    if (sectors != 1 && sectors != 2 && sectors != 4 && sectors != 8) throw FatalError("sectors must be 1, 2, 4 or 8");
    // Two rows from four sectors up: 8 sectors make 4 columns by 2 rows, and 2 sectors make 2
    // columns in a single row.
    const u64 rows = sectors >= 4 ? 2 : 1;
    const u64 columns = sectors / rows;

    // The layout's stream starts from a changed seed, while the terrain below takes the seed as it
    // is.
    Layout layout{Rng(seed ^ 0xC0FFEE)};
    MapDef& map = layout.map;
    map.name = concat("domination-", sectors, "x", saturate<i64>(std::nearbyint(side)), "m");
    map.size = Vec2{static_cast<f32>(columns), static_cast<f32>(rows)} * side;
    for (u64 k = 0; k < sectors; ++k) {
        // Fills row by row: with four columns, sector 5 is in column 1 of row 1.
        const Vec2 corner = Vec2{static_cast<f32>(k % columns), static_cast<f32>(k / columns)} * side;
        add_sector(layout, {corner, corner + Vec2{side, side}}, side);
    }

    map.terrain = Terrain::generate(map.size.x, map.size.y, seed, layout.sites);
    // Needs the finished terrain, and must come before the clearing, because the hall ranges are
    // positions in the obstacle list.
    set_on_ground(map, layout.hall_ranges);
    clear_around(map, lane_ends(map.sectors), LANE_END_CLEARANCE_M);
    // Ladders and grids come last, as they depend on the boxes that remain.
    map.ladders = add_ladders(map.obstacles, map.size * 0.5f, 0);
    map.build_grids();
    // Moves the map out of the layout, which a plain return of the reference would copy.
    return std::move(map);
}

}  // namespace brisvane
