#pragma once

#include "sim/map/map_def.h"

namespace brisvane {

/// 100 m by 100 m of ground at height 0, with these boxes on it.
inline MapDef flat_map(std::vector<Obstacle> obstacles = {}, std::vector<Ladder> ladders = {}) {
    MapDef map{.obstacles = std::move(obstacles),
               .ladders = std::move(ladders),
               .terrain = {{0, 0, 0, 0}, 2, 2, 100},
               .size = {100, 100}};
    map.build_grids();
    return map;
}

}  // namespace brisvane
