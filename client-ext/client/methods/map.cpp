// The current map, and any map's scenery and objectives by its key.
#include "client/map_cache.h"
#include "client/net_client.h"
#include "sim/camp.h"
#include "sim/leadership.h"
#include "sim/objectives/objectives.h"

namespace brisvane {
namespace {

// Describes maps and their objectives as flat rows of numbers. A map is identified by its sector
// count, sector size and seed, and comes either from the shared cache or from a fresh build.
// set_map stores one map in prediction, which terrain_height and ray_hit then read; the other
// methods take the key and leave prediction alone. Zones and stages are worked out anew from the
// map, so they show the layout of a mode and not the live state of a match.
constexpr f32 MATCH_CLOCK_S = 1800;

// The shared pointer keeps the map alive for its holder, whatever the cache does with its own
// entry.
std::shared_ptr<const MapDef> cached(i32 sectors, f32 sector_m, i64 seed) {
    return map_cached(static_cast<u64>(sectors), sector_m, static_cast<u64>(seed));
}

/// Neither reads nor fills the cache.
MapDef rebuilt(i32 sectors, f32 sector_m, i64 seed) {
    return MapDef::build(static_cast<u64>(sectors), sector_m, static_cast<u64>(seed));
}

/// The low byte of a positive argument names the mode, and everything else is Domination.
MatchMode mode_of(i32 mode) {
    return MatchMode::from_code(static_cast<u8>(std::max(mode, 0))).value_or(MatchMode::Domination);
}

Objectives objectives_of(const MapDef& map, i32 mode) {
    return Objectives::for_mode(map, mode_of(mode), MATCH_CLOCK_S);
}

FixedFloats<4> zone_record(const Zone& zone) { return floats(zone.sector, zone.kind, zone.pos); }

// role_record sends these out as numbers, so their order is part of what callers read. Inserting a
// role in the middle would shift the later ones.
enum class ZoneRole {
    Plain,
    SabotagePair,
    SabotageFinal,
    EscortStart,
    EscortEnd,
    Point,
    Bunker,
    Headquarters,
    Lettered
};

// Stage kinds without a role of their own count as Plain.
ZoneRole role_in(const Stage& stage) {
    switch (stage.kind) {
        case Stage::Kind::SabotagePair: return ZoneRole::SabotagePair;
        case Stage::Kind::Headquarters: return ZoneRole::Headquarters;
        case Stage::Kind::SabotageFinal: return ZoneRole::SabotageFinal;
        case Stage::Kind::LetteredZones: return ZoneRole::Lettered;
        default: return ZoneRole::Plain;
    }
}

/// The zone's role, and the escort that starts there or -1.
FixedInts<2> role_record(const Objectives& objectives, size_t index) {
    const std::vector<Escort>& escorts = objectives.escorts;
    // The order of these tests settles zones with several claims: an escort's start comes before
    // an escort's end, then the zone's own kind, then the role of its stage. Where one escort ends
    // and another starts, the zone is reported as a start.
    const auto starting = std::ranges::find(escorts, index, &Escort::start_zone);
    if (starting != escorts.end()) return ints(ZoneRole::EscortStart, starting - escorts.begin());
    if (std::ranges::count(escorts, index, &Escort::end_zone) > 0) return ints(ZoneRole::EscortEnd, -1);

    const Zone& zone = objectives.zones[index];
    if (zone.kind == Zone::Kind::Point) return ints(ZoneRole::Point, -1);
    if (zone.kind == Zone::Kind::Bunker) return ints(ZoneRole::Bunker, -1);
    // The stage of a zone may be no valid index, since map_zone_roles can report it as -1, so it
    // is checked before the lookup.
    return ints(zone.stage < objectives.stages.size() ? role_in(objectives.stages[zone.stage]) : ZoneRole::Plain, -1);
}

}  // namespace

void NetClient::set_map(i32 sectors, f32 sector_m, i64 seed) {
    prediction.current_map = cached(sectors, sector_m, seed);
}

f32 NetClient::terrain_height(f32 x, f32 y) const {
    // Without a current map the ground counts as flat at height 0.
    return prediction.current_map ? prediction.current_map->terrain_height(x, y) : 0;
}

FixedFloats<2> NetClient::ray_hit(f32 ax, f32 ay, f32 az, f32 bx, f32 by, f32 bz) const {
    enum What { NOTHING, GROUND, FIRST_OBSTACLE_KIND };
    // The first value is the fraction of the way from a to b, so 1 with NOTHING describes a ray
    // that reaches its end.
    if (!prediction.current_map) return floats(1, NOTHING);
    const MapDef& map = *prediction.current_map;
    const Vec3 a{ax, ay, az};
    const Vec3 b{bx, by, bz};

    const std::optional<ObstacleHit> box = map.first_obstacle_hit(a, b);
    // The obstacle is looked up first so that its distance can limit the terrain search: with a
    // box at 0.4, ground beyond that does not matter.
    const std::optional<f32> ground = map.terrain.hit_t(a, b, box ? box->t : 1);
    const f32 t = ground.value_or(1);
    // Missing ground counts as 1, so a box at 0.4 wins over it. Ground at 0.3 wins over the box,
    // and so does ground at exactly 0.4, because the comparison is strict.
    if (box && t > box->t) {
        // Obstacle codes start at 2, after NOTHING and GROUND, so an obstacle of kind 3 is
        // reported as 5.
        return floats(box->t, FIRST_OBSTACLE_KIND + static_cast<int>(map.obstacles[box->index].kind));
    }
    return floats(t, ground ? GROUND : NOTHING);
}

TerrainGrid NetClient::terrain_grid(i32 sectors, f32 sector_m, i64 seed) const {
    return {cached(sectors, sector_m, seed)};
}

TerrainMesh NetClient::terrain_mesh(i32 sectors, f32 sector_m, i64 seed, f32 skirt, f32 coarse, f32 far_h,
                                    f32 ease) const {
    return {cached(sectors, sector_m, seed), {skirt, coarse, far_h, ease}};
}

Floats NetClient::map_info(i32 sectors, f32 sector_m, i64 seed) const {
    const auto map = cached(sectors, sector_m, seed);
    // The map's size comes once, ahead of the sector rows.
    return records_after(floats(map->size), map->sectors, [](const Sector& s) { return floats(s.lane_a, s.lane_b); });
}

Floats NetClient::map_obstacles(i32 sectors, f32 sector_m, i64 seed) const {
    const auto map = cached(sectors, sector_m, seed);
    Floats boxes;
    for (const Obstacle& box : map->obstacles) {
        // The kinds are ordered, and those after Cover are left out. These rows also lack the
        // bottom height, which map_obstacles_v2 includes along with the remaining kinds.
        if (box.kind <= ObstacleKind::Cover) append(boxes, floats(box.min, box.max, box.top, box.kind));
    }
    return boxes;
}

Floats NetClient::map_obstacles_v2(i32 sectors, f32 sector_m, i64 seed) const {
    // The temporary pointer lives until the end of the full expression, so the obstacles stay
    // valid while the rows are made.
    return records(cached(sectors, sector_m, seed)->obstacles,
                   [](const Obstacle& box) { return floats(box.min, box.max, box.bottom, box.top, box.kind); });
}

Floats NetClient::map_ladders(i32 sectors, f32 sector_m, i64 seed) const {
    return records(cached(sectors, sector_m, seed)->ladders,
                   [](const Ladder& ladder) { return floats(ladder.pos, ladder.facing, ladder.top); });
}

Floats NetClient::map_features(i32 sectors, f32 sector_m, i64 seed) const {
    return records(cached(sectors, sector_m, seed)->features,
                   [](const Feature& feature) { return floats(feature.kind, feature.values); });
}

Floats NetClient::map_assets(i32 sectors, f32 sector_m, i64 seed) const {
    // These are the definitions derived from the map, whereas NetClient::assets reads those in the
    // last lead block.
    return records(leadership::asset_defs(*cached(sectors, sector_m, seed)),
                   [](const AssetDef& asset) { return floats(u8{asset.asset_kind}, asset.sector, asset.pos); });
}

Floats NetClient::map_zones(i32 sectors, f32 sector_m, i64 seed) const {
    // Builds the objectives from the sectors alone, without a mode; map_zones_mode is the variant
    // that takes one.
    return records(Objectives(cached(sectors, sector_m, seed)->sectors, MATCH_CLOCK_S).zones, zone_record);
}

Floats NetClient::map_zones_mode(i32 sectors, f32 sector_m, i64 seed, i32 mode) const {
    return records(objectives_of(*cached(sectors, sector_m, seed), mode).zones, zone_record);
}

Floats NetClient::map_mode_spawns(i32 sectors, f32 sector_m, i64 seed, i32 mode) const {
    const auto map = cached(sectors, sector_m, seed);
    Floats spawns;
    for (const ModeSpawn& spawn : map->mode_spawns) {
        // The argument goes through mode_of, so an unknown mode yields the Domination spawns.
        if (spawn.mode == mode_of(mode)) append(spawns, floats(spawn.side, spawn.squad, spawn.pos));
    }
    return spawns;
}

Ints NetClient::map_stages(i32 sectors, f32 sector_m, i64 seed, i32 mode) const {
    // A row gives the number of zones in the stage but not which ones; map_zone_roles gives the
    // stage of each zone.
    return records(objectives_of(rebuilt(sectors, sector_m, seed), mode).stages,
                   [](const Stage& stage) { return ints(stage.kind, stage.need, stage.zones.size()); });
}

Ints NetClient::map_zone_roles(i32 sectors, f32 sector_m, i64 seed, i32 mode) const {
    // The rebuilt map is a temporary that ends with this statement, so Objectives must not keep
    // references into it.
    const Objectives objectives = objectives_of(rebuilt(sectors, sector_m, seed), mode);
    size_t index = 0;
    return records(objectives.zones, [&](const Zone& zone) {
        // role_record finds escorts by zone index, so the counter has to advance once per zone.
        // This relies on the rows being made in list order.
        return ints(none_as_minus_one(zone.stage), role_record(objectives, index++));
    });
}

Texts NetClient::map_zone_labels(i32 sectors, f32 sector_m, i64 seed, i32 mode) const {
    // The array of one makes each label a row of its own, giving one text per zone in zone order.
    return records(objectives_of(rebuilt(sectors, sector_m, seed), mode).zones,
                   [](const Zone& zone) { return std::array{zone.label}; });
}

Floats NetClient::map_stage_bunkers(i32 sectors, f32 sector_m, i64 seed) const {
    const MapDef map = rebuilt(sectors, sector_m, seed);
    Floats bunkers;
    for (const Sector& sector : map.sectors) {
        // The two lists are read in pairs and the shorter one sets the limit, so 3 stages with 2
        // bunkers give 2 rows.
        for (size_t k = 0; k < std::min(sector.bunker_stages.size(), sector.bunkers.size()); ++k) {
            append(bunkers, floats(sector.bunker_stages[k], sector.bunkers[k]));
        }
    }
    return bunkers;
}

Floats NetClient::map_camps(i32 sectors, f32 sector_m, i64 seed, i32 mode) const {
    const MapDef map = rebuilt(sectors, sector_m, seed);
    // The player cap follows from the size of the map, so callers supply only the mode. The tier
    // is not needed here.
    const auto [tier, player_cap] = map.size_tier();
    return records(camp::camps(map, mode_of(mode), player_cap),
                   [](const Camp& camp) { return floats(camp.side, camp.pos, camp.safe, camp.gap); });
}

}  // namespace brisvane
