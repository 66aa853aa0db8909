/*
 * Builds halls and bunkers as boxes on flat ground, then fits a map's boxes to its terrain, clears
 * some away and places ladders. The steps depend on list positions: hall ranges, bunker indices
 * and ladders all refer to obstacles by index. So set_on_ground must run before clear_around
 * shifts the boxes, and add_ladders after both, since a ladder also copies its box's top.
 */
#include "sim/map/structures.h"

#include "sim/map/segments.h"

namespace brisvane {
namespace {

constexpr f32 WALL_THICKNESS_M = 0.4f;
constexpr f32 ROOF_THICKNESS_M = 0.3f;
constexpr f32 DOOR_HALF_WIDTH_M = 1.2f;
constexpr f32 DOORSTEP_M = 0.8f;
constexpr f32 HALL_FOUNDATION_M = 0.6f;
constexpr f32 BOX_FOUNDATION_M = 0.3f;

/// Splits `wall` around a door at its middle, and answers the point outside that door.
Vec2 add_door_wall(std::vector<Obstacle>& obstacles, const Rect& wall, f32 height, Vec2 hall_centre) {
    // The limit lies just above the wall thickness of 0.4 m, to leave room for rounding in the
    // subtraction.
    const bool runs_north = wall.size().x <= 0.41f;
    const auto along = runs_north ? &Vec2::y : &Vec2::x;
    const auto across = runs_north ? &Vec2::x : &Vec2::y;

    Vec2 door = wall.center();
    Rect before = wall;
    Rect after = wall;
    // The gap is 2.4 m wide: a wall from 0 to 20 is cut into 0 to 8.8 and 11.2 to 20.
    before.max.*along = door.*along - DOOR_HALF_WIDTH_M;
    after.min.*along = door.*along + DOOR_HALF_WIDTH_M;
    obstacles.push_back({before, 0, height, ObstacleKind::Building});
    obstacles.push_back({after, 0, height, ObstacleKind::Building});

    const bool on_low_side = wall.min.*across < hall_centre.*across;
    // Outside is the side away from the hall's centre, so the point lands 0.8 m beyond the outer
    // face.
    door.*across = on_low_side ? wall.min.*across - DOORSTEP_M : wall.max.*across + DOORSTEP_M;
    return door;
}

void add_inner_rows(std::vector<Obstacle>& obstacles, const Rect& floor, f32 depth) {
    constexpr f32 ROW_PITCH_M = 2.4f;
    // A depth of 12 gives 8 / 2.4 = 3.33, so 3 rows, which start 2.6, 5 and 7.4 m from the south
    // edge.
    const i32 rows = saturate<i32>(std::floor((depth - 4) / ROW_PITCH_M));
    for (i32 k = 0; k < rows; ++k) {
        const f32 y = static_cast<f32>(k) * ROW_PITCH_M + (2 + floor.min.y + 0.6f);
        obstacles.push_back({{{floor.min.x + 3, y}, {floor.max.x - 3, y + 0.7f}}, 0, 2.1f, ObstacleKind::HallRow});
    }
}

void set_hall_on_ground(Hall& hall, std::span<Obstacle> boxes, const Terrain& terrain) {
    const f32 ground = terrain.height(Rect{hall.min, hall.max}.center());
    for (Obstacle& box : boxes) {
        // Only the roof has a bottom above 0. On ground at 8, a hall 6 m high gets walls from 7.4
        // to 14 and a roof from 13.7 to 14.
        box.bottom = (box.bottom > 0 ? box.bottom : -HALL_FOUNDATION_M) + ground;
        box.top += ground;
    }
    hall.roof += ground;
}

/// A standing box reaches below its lowest corner; a raised one keeps its gap above the highest ground under it.
void set_box_on_ground(Obstacle& box, const Terrain& terrain) {
    f32 lowest = F32_INFINITY;
    f32 highest = -F32_INFINITY;
    const auto measure = [&](Vec2 p) {
        const f32 ground = terrain.height(p);
        lowest = min(lowest, ground);
        highest = max(highest, ground);
    };
    for (const Vec2 corner : box.corners()) measure(corner);

    const bool raised = box.bottom > 0;
    if (raised) {
        const Vec2 c = box.center();
        // Ground may rise between the corners, so a raised box also measures its centre and the
        // middle of each side.
        for (const Vec2 p : {c, {box.min.x, c.y}, {box.max.x, c.y}, {c.x, box.min.y}, {c.x, box.max.y}}) measure(p);
    }
    // With ground from 8 to 9, a standing box 2.6 m high spans 7.7 to 11.6, and a raised one of
    // 2.2 to 2.8 spans 11.2 to 11.8.
    box.bottom = raised ? box.bottom + highest : lowest - BOX_FOUNDATION_M;
    box.top += highest;
}

// The ladder stands half a metre off the middle of the chosen side and faces the box. For a box
// from (0, 0) to (20, 10) and a core at (100, 5), it stands at (20.5, 5) and faces west.
Ladder ladder_toward(Vec2 core, const Obstacle& box, size_t index) {
    constexpr f32 STAND_OFF_M = 0.5f;

    const Vec2 to_core = core - box.center();
    const auto axis = std::abs(to_core.x) > std::abs(to_core.y) ? &Vec2::x : &Vec2::y;
    const f32 side = to_core.*axis < 0 ? -1 : 1;
    Ladder ladder{box.center(), {}, index, box.top};
    ladder.pos.*axis += (box.size().*axis * 0.5f + STAND_OFF_M) * side;
    ladder.facing.*axis = -side;
    return ladder;
}

}  // namespace

Hall build_hall(std::vector<Obstacle>& obstacles, f32 cx, f32 cy, f32 w, f32 d, f32 h, Vec2 facing) {
    // Bounding the diagonal also bounds the number of inner rows.
    check_length({0, 0}, {w, d});
    const Rect floor = Rect::around({cx, cy}, Vec2{w, d} * 0.5f);
    Hall hall{{}, floor.min, floor.max, h};
    const auto add_wall = [&](const Rect& wall, bool has_door) {
        if (has_door) {
            hall.doors.push_back(add_door_wall(obstacles, wall, h, {cx, cy}));
        } else {
            obstacles.push_back({wall, 0, h, ObstacleKind::Building});
        }
    };

    // Facing east or west puts doors in both the west and the east wall; a tie counts as
    // east-west.
    const bool faces_east_west = std::abs(facing.x) >= std::abs(facing.y);
    add_wall({floor.min, {floor.min.x + WALL_THICKNESS_M, floor.max.y}}, faces_east_west);
    add_wall({{floor.max.x - WALL_THICKNESS_M, floor.min.y}, floor.max}, faces_east_west);
    add_wall({floor.min, {floor.max.x, floor.min.y + WALL_THICKNESS_M}}, !faces_east_west);
    add_wall({{floor.min.x, floor.max.y - WALL_THICKNESS_M}, floor.max}, !faces_east_west);
    obstacles.push_back({floor, h - ROOF_THICKNESS_M, h, ObstacleKind::Slab});
    if (w >= 18 && d >= 12) add_inner_rows(obstacles, floor, d);
    return hall;
}

void add_bunker(std::vector<Obstacle>& obstacles, Sector& sector, Vec2 pos) {
    sector.bunkers.push_back(pos);
    // The size before the push is the index that the new box gets.
    sector.bunker_obstacles.push_back(obstacles.size());
    obstacles.push_back({Rect::around(pos, 5), 0, 3, ObstacleKind::Bunker});
}

// The ranges must be in ascending order without overlap, so that each box is moved once. Ground is
// added to the present heights, so a second call would lift everything again.
void set_on_ground(MapDef& map, std::span<const HallRange> hall_ranges) {
    size_t next = 0;
    const auto set_boxes_until = [&](size_t end) {
        for (; next < end; ++next) set_box_on_ground(map.obstacles[next], map.terrain);
    };
    for (size_t i = 0; i < hall_ranges.size(); ++i) {
        const auto [first, end] = hall_ranges[i];
        set_boxes_until(first);
        set_hall_on_ground(map.halls[i], std::span(map.obstacles).subspan(first, end - first), map.terrain);
        next = end;
    }
    set_boxes_until(map.obstacles.size());
}

// Compacts the list in place: `kept` never passes `i`, so no unread box is overwritten. A box
// exactly at `radius` goes, and without points everything stays.
void clear_around(MapDef& map, std::span<const Vec2> points, f32 radius) {
    std::vector<size_t> new_index(map.obstacles.size());
    size_t kept = 0;
    for (size_t i = 0; i < map.obstacles.size(); ++i) {
        const Obstacle box = map.obstacles[i];
        const auto is_far = [&](Vec2 p) { return box.distance(p) > radius; };
        new_index[i] = kept;
        if (box.kind == ObstacleKind::Bunker || std::ranges::all_of(points, is_far)) map.obstacles[kept++] = box;
    }
    map.obstacles.resize(kept);
    for (Sector& sector : map.sectors) {
        // Bunkers are never removed, so each of their old indices has a valid new one.
        for (size_t& index : sector.bunker_obstacles) index = new_index[index];
    }
}

std::vector<Vec2> lane_ends(std::span<const Sector> sectors) {
    std::vector<Vec2> ends;
    for (const Sector& sector : sectors) ends.insert(ends.end(), {sector.lane_a, sector.lane_b});
    return ends;
}

std::vector<Ladder> add_ladders(std::span<const Obstacle> obstacles, Vec2 core, f32 least_side) {
    std::vector<Ladder> ladders;
    for (size_t i = 0; i < obstacles.size(); ++i) {
        const Obstacle& box = obstacles[i];
        const bool climbable = box.kind == ObstacleKind::Building || box.kind == ObstacleKind::Bunker;
        if (climbable && box.size().x >= least_side && box.size().y >= least_side) {
            ladders.push_back(ladder_toward(core, box, i));
        }
    }
    return ladders;
}

}  // namespace brisvane
