#pragma once

#include "sim/map/map_def.h"

namespace brisvane {

/// A protected area where a side's squads come into the match.
struct Camp {
    Vec2 pos;
    /// Radius of the core, in which the enemy cannot hurt them.
    f32 safe = 0;
    /// Width of the ring around the core, which is kept free of objectives.
    f32 gap = 0;
    u8 side = ATTACKERS;
};

namespace camp {

/// The attackers' camps, then the defenders': one for each squad, but only one in any place.
std::vector<Camp> camps(const MapDef& map, MatchMode mode, u16 players);

}  // namespace camp
}  // namespace brisvane
