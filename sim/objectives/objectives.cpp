// The objectives of maps without stages, and the choice between those and the staged ones.
#include "sim/objectives/objectives.h"

#include "sim/pacing.h"

namespace brisvane {
namespace {

constexpr u8 TIERS = 3;
constexpr u8 LAST_TIER = TIERS - 1;

/// The sector's own two zones of a tier, or else two that flank the tier's point.
std::array<Vec2, 2> zone_pair(const Sector& sector, u8 tier) {
    constexpr f32 FLANK_M[TIERS] = {70, 45, 30};
    // Six zones are read as two per tier, so tier 1 takes zones 2 and 3. With any other count the
    // sector's zones are ignored here.
    if (sector.zones.size() == 2 * TIERS) return {sector.zones[2 * tier], sector.zones[2 * tier + 1]};
    const Vec2 point = sector.zone_points[tier];
    const Vec2 to_centre = Rect{sector.bounds_min, sector.bounds_max}.center() - point;
    // The pair lies across the line to the sector's centre, 2 * 70 = 140 m apart in tier 0 and 60
    // m in the last.
    const Vec2 flank = (to_centre.normalized() * FLANK_M[tier]).left();
    return {point - flank, point + flank};
}

Objectives sabotage(const MapDef& map, f32 clock_s) {
    const Sector& sector = map.sectors.front();
    // A zone that the map names for Sabotage wins, then the sector's own zone with this index,
    // then the tier's point.
    const auto target = [&](std::string_view label, size_t zone, size_t tier) {
        for (const ModeZone& named : map.mode_zones) {
            if (named.mode == MatchMode::Sabotage && equal_ignoring_ascii_case(named.label, label)) return named.pos;
        }
        return zone < sector.zones.size() ? sector.zones[zone] : sector.zone_points[tier];
    };
    Objectives objectives = Objectives::with_zones(
        {
            {.label = "A", .pos = target("A", 0, 0), .stage = 0, .open = true},
            {.label = "B", .pos = target("B", 1, 0), .stage = 0, .open = true},
            {.label = "C", .pos = target("C", 4, LAST_TIER), .kind = Zone::Kind::Final, .stage = 1},
        },
        clock_s);
    // These are indices into the list above, and they agree with the defaults of target_a,
    // target_b and target_c. Reordering the zones means changing all of them.
    objectives.stages = {{{0, 1}, 2, Stage::Kind::SabotagePair}, {{2}, 1, Stage::Kind::SabotageFinal}};
    return objectives;
}

Objectives suppression(const MapDef& map, f32 clock_s) {
    std::vector<Zone> points;
    for (const ModeZone& named : map.mode_zones) {
        if (named.mode == MatchMode::Suppression) points.push_back({.pos = named.pos, .kind = Zone::Kind::Point});
    }
    // The sectors' points stand in only when the map names no Suppression zone; the two sources
    // are not mixed.
    if (points.empty()) {
        for (const Sector& sector : map.sectors) {
            for (const Vec2 pos : sector.zone_points) points.push_back({.pos = pos, .kind = Zone::Kind::Point});
        }
    }
    return Objectives::with_zones(std::move(points), clock_s);
}

Objectives acquisition(const MapDef& map, f32 clock_s) {
    Objectives objectives = Objectives::with_zones({}, clock_s);
    // The single stage lists the start and end zones only; route points and bunkers are in `zones`
    // but in no stage.
    objectives.stages = {{objectives.add_escorts(map, 0), 0, Stage::Kind::Escort}};
    objectives.add_bunker_zones(map);
    return objectives;
}

}  // namespace

// Makes one stage per tier across all sectors, each needing every one of its zones: two sectors
// give three stages of four zones. Only the first tier is open.
Objectives::Objectives(std::span<const Sector> sectors, f32 clock_s) : Objectives(with_zones({}, clock_s)) {
    constexpr std::string_view PAIR_LETTERS = "ABCDEFGH";
    stages = {{}, {}, {.kind = Stage::Kind::LetteredZones}};
    for (const Sector& sector : sectors) {
        for (u8 tier = 0; tier < TIERS; ++tier) {
            // Sector 1 starts at 2 and gets C and D; sector 4 starts at 8 % 8 = 0 and gets A and B
            // again.
            size_t letter = sector.index * 2 % PAIR_LETTERS.size();
            for (const Vec2 pos : zone_pair(sector, tier)) {
                const std::string_view label = tier == LAST_TIER ? PAIR_LETTERS.substr(letter++, 1) : "";
                // The cast relies on Outer, Middle and Final being the first three kinds, in tier
                // order.
                stages[tier].zones.push_back(
                    add_zone({label, pos, 0, sector.index, Zone::Kind{tier}, tier, tier == 0}));
            }
        }
    }
    for (Stage& stage : stages) stage.need = stage.zones.size();
}

Objectives Objectives::for_mode(const MapDef& map, MatchMode mode, f32 clock_s) {
    Objectives objectives = [&] {
        // Suppression is tested first because it ignores the map's stages. The branches after the
        // staged one serve maps without stages.
        if (mode == MatchMode::Suppression) return suppression(map, clock_s);
        if (!map.stages.empty()) return from_stages(map, mode, clock_s);
        if (mode == MatchMode::Sabotage) return sabotage(map, clock_s);
        if (mode == MatchMode::Acquisition) return acquisition(map, clock_s);
        return Objectives(map.sectors, clock_s);
    }();
    // The builders leave the mode at its default, so it is set here for all of them.
    objectives.mode = mode;
    return objectives;
}

Objectives Objectives::with_zones(std::vector<Zone> zones, f32 clock_s) {
    Objectives objectives;
    objectives.zones = std::move(zones);
    objectives.clock = clock_s;
    // The first use of the pacing values parses the embedded text, which can throw.
    objectives.stage_clock = pacing::p().stage_min_s;
    return objectives;
}

size_t Objectives::add_zone(const Zone& zone) {
    zones.push_back(zone);
    return zones.size() - 1;
}

}  // namespace brisvane
