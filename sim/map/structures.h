// What generated and authored maps both build: halls, bunkers and ladders, and how boxes come to stand on the terrain.
// Boxes are first made as if the ground were flat at z = 0.
#pragma once

#include "sim/map/map_def.h"

namespace brisvane {

/// The obstacles first..end, which make up one hall.
struct HallRange {
    size_t first = 0;
    size_t end = 0;
};

/// Appends the walls, roof and inner rows of a hall `w` by `d` and `h` high. The two walls that cross the dominant
/// axis of `facing` each have a door.
Hall build_hall(std::vector<Obstacle>& obstacles, f32 cx, f32 cy, f32 w, f32 d, f32 h, Vec2 facing);

void add_bunker(std::vector<Obstacle>& obstacles, Sector& sector, Vec2 pos);

/// Sets the map's boxes on its terrain. A hall moves as one piece; `hall_ranges` pairs up with `map.halls`.
void set_on_ground(MapDef& map, std::span<const HallRange> hall_ranges);

/// Removes every box but the bunkers within `radius` of one of the points.
void clear_around(MapDef& map, std::span<const Vec2> points, f32 radius);

/// Both ends of every lane.
std::vector<Vec2> lane_ends(std::span<const Sector> sectors);

/// A ladder on the side toward `core` of each building and bunker that is at least `least_side` wide and deep.
std::vector<Ladder> add_ladders(std::span<const Obstacle> obstacles, Vec2 core, f32 least_side);

}  // namespace brisvane
