/*
 * Works out where each side's camps lie, attackers first. The player count gives a number of
 * squads, and each squad asks for a camp at its spawn or at its sector's lane end. A request
 * within a metre of an existing camp of the same side is dropped, so squads that share a place
 * share a camp.
 */
#include "sim/camp.h"

#include "sim/pacing.h"

namespace brisvane::camp {
namespace {

constexpr int SQUAD_SIZE = 8;
constexpr size_t SQUADS_PER_SECTOR = 4;

u8 squads_per_side(u16 players) {
    // Half the players, rounded up to whole squads: 100 players give (50 + 7) / 8 = 7, and no
    // players still give 1.
    return static_cast<u8>(std::clamp((players / 2 + SQUAD_SIZE - 1) / SQUAD_SIZE, 1, 255));
}

void add_side(std::vector<Camp>& all, const MapDef& map, MatchMode mode, u8 side, u8 squads) {
    const f32 safe = map.camp_sizes[side].safe.value_or(pacing::p().camp_safe_m);
    const f32 gap = map.camp_sizes[side].gap.value_or(pacing::p().camp_gap_m);
    // A radius of zero or less, or NaN, leaves the side without camps.
    if (!(safe > 0)) return;
    const auto add_camp = [&](Vec2 pos) {
        const auto is_here = [&](const Camp& camp) { return camp.side == side && camp.pos.dist_sq(pos) < 1; };
        if (std::ranges::none_of(all, is_here)) all.push_back({pos, safe, gap, side});
    };

    const bool staged = !map.stages.empty();
    const bool uses_spawns = staged || mode == MatchMode::Sabotage || mode == MatchMode::Suppression;
    for (u8 squad = 0; squad < squads; ++squad) {
        // With two sectors, squads 0 to 3 use sector 0, 4 to 7 sector 1, and 8 to 11 sector 0
        // again.
        const Sector& sector = map.sectors[squad / SQUADS_PER_SECTOR % map.sectors.size()];
        const Vec2 lane_end = side == ATTACKERS ? sector.lane_a : sector.lane_b;
        add_camp(uses_spawns ? map.mode_spawn(mode, side, squad).value_or(lane_end) : lane_end);
        if (side == DEFENDERS && !staged && mode == MatchMode::Sabotage) add_camp(lane_end);
    }
}

}  // namespace

std::vector<Camp> camps(const MapDef& map, MatchMode mode, u16 players) {
    std::vector<Camp> all;
    if (map.sectors.empty()) return all;
    for (const u8 side : {ATTACKERS, DEFENDERS}) add_side(all, map, mode, side, squads_per_side(players));
    return all;
}

}  // namespace brisvane::camp
