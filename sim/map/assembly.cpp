// From a parsed map text to the finished map. The order of the steps fixes the order of boxes and sites, and with it
// the bits that the server computes too.
#include "sim/map/map_text.h"
#include "sim/map/segments.h"

namespace brisvane {
namespace {

constexpr size_t BUNKERS_PER_SECTOR = 4;
constexpr u8 ZONE_ROLES = 3;
constexpr f32 SPAWN_CLEARANCE_M = 6;
constexpr f32 LEAST_LADDER_SIDE_M = 3;

// Asks for level ground without naming a height: Site::UNSET stands where a generated map gives a
// number. Sites are only collected here and take effect when the terrain is made.
void level_ground(ParsedMap& parsed, Vec2 pos, f32 r_in, f32 r_out) {
    parsed.sites.push_back({pos, Site::UNSET, r_in, r_out});
}

void level_meeting_place(ParsedMap& parsed, Vec2 pos) { level_ground(parsed, pos, 12, 30); }

/// False when the sector has all its bunkers already.
bool place_bunker(ParsedMap& parsed, Sector& sector, Vec2 pos) {
    // The limit covers listed bunkers and the forward places of stages alike; whatever comes after
    // the fourth is dropped without an error.
    if (sector.bunkers.size() == BUNKERS_PER_SECTOR) return false;
    add_bunker(parsed.map.obstacles, sector, pos);
    level_ground(parsed, pos, 9, 22);
    return true;
}

/// On a map with staged objectives, those take the place of the `zone` and `bunker` lines.
void derive_zones_from_stages(ParsedMap& parsed) {
    std::vector<StageDef>& stages = parsed.map.stages;
    // Has to happen before stages are numbered, because the roles below and bunker_stages later
    // both use the index in the shortened list.
    std::erase_if(stages, [](const StageDef& stage) { return stage.objectives.empty(); });
    if (stages.empty()) return;

    parsed.zones.clear();
    // With this list empty, add_listed_bunkers does nothing, and the sectors' bunkers come from
    // the stages' forward places alone.
    parsed.bunkers.clear();
    for (u8 k = 0; k < stages.size(); ++k) {
        // Stages beyond the third share the last role: stages 0 to 4 get the roles 0, 1, 2, 2 and
        // 2.
        const u8 role = std::min<u8>(k, ZONE_ROLES - 1);
        for (const StageObj& objective : stages[k].objectives) {
            parsed.zones.push_back({objective.sector, role, objective.pos});
        }
    }
}

/// Two zones for each role: a single point stands for both, and a role without one lies at the core.
void add_zones(const ParsedMap& parsed, Sector& sector, u64 number) {
    for (u8 role = 0; role < ZONE_ROLES; ++role) {
        std::vector<Vec2> points;
        for (const ParsedMap::ZonePoint& zone : parsed.zones) {
            if (zone.sector == number && zone.role == role) points.push_back(zone.pos);
        }
        // Only the first two points of a role count, in the order of the text. Points at (10, 0)
        // and (30, 0) become two zones and one zone point at (20, 0); a sector ends up with six
        // zones and three zone points.
        const Vec2 first = points.empty() ? sector.anchor : points[0];
        const Vec2 second = points.size() < 2 ? first : points[1];
        sector.zones.insert(sector.zones.end(), {first, second});
        sector.zone_points.push_back((first + second) * 0.5f);
    }
}

/// The text's own bunkers, filled up from a row in front of the defenders' end.
void add_listed_bunkers(ParsedMap& parsed, Sector& sector, u64 number) {
    // A text without any bunker line gets no bunkers at all; one line for any sector is enough to
    // fill up every sector.
    if (parsed.bunkers.empty()) return;
    for (const ParsedMap::BunkerPoint& bunker : parsed.bunkers) {
        if (bunker.sector == number) place_bunker(parsed, sector, bunker.pos);
    }
    // The direction points from the core to the attackers' end, so the row stands 60 m from lane_b
    // on that side.
    const Vec2 row_centre = sector.lane_b + sector.dir * 60;
    while (sector.bunkers.size() < BUNKERS_PER_SECTOR) {
        // Places are counted on from the bunkers that are already there. An empty sector gets
        // offsets of -60, -20, 20 and 60 m, while one with two listed bunkers gets only 20 and 60.
        const f32 place = static_cast<f32>(sector.bunkers.size()) - 1.5f;
        add_bunker(parsed.map.obstacles, sector, row_centre + sector.dir.left() * (place * 40));
    }
}

// Builds one sector from its lane. The zones and bunkers come first because they need the anchor
// and the direction, and the direction may be cleared further down.
void add_sector(ParsedMap& parsed, const ParsedMap::Lane& lane, Vec2 core) {
    MapDef& map = parsed.map;
    const u64 number = map.sectors.size();
    Sector sector{.lane_a = lane.a,
                  .lane_b = lane.b,
                  .dir = (lane.a - core).normalized(),
                  .anchor = core,
                  .index = static_cast<u8>(number)};
    add_zones(parsed, sector, number);
    add_listed_bunkers(parsed, sector, number);
    for (const Vec2 end : {lane.a, lane.b}) level_meeting_place(parsed, end);
    for (const Vec2 zone : sector.zones) level_meeting_place(parsed, zone);

    // As far out as the longer side of the map: on a map of 400 by 300 m, 400 m from the core.
    // Without bounds of its own, the sector is the rectangle between the core and this point,
    // grown by a metre.
    const Vec2 far = core + sector.dir * max(map.size.x, map.size.y);
    const Rect bounds = lane.bounds.value_or(Rect::spanning(core, far).grown(1));
    sector.bounds_min = bounds.min;
    sector.bounds_max = bounds.max;
    // A zero direction marks a sector that has its own rectangle. It must stay usable until the
    // bunker row and the far point are computed.
    if (lane.bounds) sector.dir = {};
    map.sectors.push_back(std::move(sector));
}

// Runs after all sectors exist, since sector_at searches them. On a map without stages it does
// nothing.
void add_stage_places(ParsedMap& parsed) {
    MapDef& map = parsed.map;
    for (u8 k = 0; k < map.stages.size(); ++k) {
        for (const Vec2 forward : map.stages[k].forwards) {
            Sector& sector = map.sectors[map.sector_at(forward)];
            // Keeps bunker_stages in step with the sector's bunkers: entry i is the stage of
            // bunker i. This holds because a staged map starts with no listed bunkers, and a
            // refused one adds no entry.
            if (place_bunker(parsed, sector, forward)) sector.bunker_stages.push_back(k);
        }
        for (const StageObj& objective : map.stages[k].objectives) level_meeting_place(parsed, objective.pos);
    }
}

// A valid sector number in the text wins. Otherwise the first sector that holds the position is
// taken, and sector 0 if none does.
u8 sector_of_asset(std::span<const Sector> sectors, const ParsedMap::Asset& asset) {
    if (asset.sector < sectors.size()) return sectors[asset.sector].index;
    const auto holder = std::ranges::find_if(sectors, [&](const Sector& sector) { return sector.holds(asset.pos); });
    return holder != sectors.end() ? holder->index : 0;
}

void add_assets(ParsedMap& parsed) {
    MapDef& map = parsed.map;
    for (const ParsedMap::Asset& asset : parsed.assets) {
        const auto [half_x, half_y, height] = asset.kind.footprint();
        map.assets.push_back({asset.pos, sector_of_asset(map.sectors, asset), asset.kind});
        // Heights count from zero here, because the terrain does not exist yet; set_on_ground
        // deals with them afterwards.
        map.obstacles.push_back({Rect::around(asset.pos, {half_x, half_y}), 0, height, ObstacleKind::Wall});
        level_ground(parsed, asset.pos, 5, 12);
    }
}

void level_roads_and_rails(ParsedMap& parsed) {
    constexpr f32 SITE_SPACING_M = 8;
    for (const Feature& feature : parsed.map.features) {
        if (feature.kind != FeatureKind::Road && feature.kind != FeatureKind::Rail) continue;
        const Vec2 a{feature.values[0], feature.values[1]};
        const Vec2 b{feature.values[2], feature.values[3]};
        const f32 half_width = feature.values[4] * 0.5f;
        const u32 pieces = piece_count(a, b, SITE_SPACING_M);
        // Includes both ends, so four pieces give five sites.
        for (u32 i = 0; i <= pieces; ++i) {
            level_ground(parsed, point_along(a, b, i, pieces), half_width, half_width + 6);
        }
        // Checked after each feature, so that a text with many long roads is stopped before the
        // list grows without bound.
        check_item_count(parsed.sites.size());
    }
}

/// A bridge's boxes take their heights from its deck, which lies just above the higher bank.
void build_bridge(MapDef& map, const ParsedMap::Bridge& bridge) {
    constexpr f32 RAIL_THICKNESS_M = 0.2f;
    const auto add_boxes = [&map](const std::vector<Rect>& boxes, f32 bottom, f32 top, ObstacleKind kind) {
        for (const Rect& box : boxes) {
            map.obstacles.push_back({box, bottom, top, kind});
            map.features.push_back(Feature::of(FeatureKind::HiddenBox, box.min, box.max, 0, top));
        }
    };

    const auto [a, b, width] = bridge;
    // Banks at 3 m and 5 m give a deck at 5.25 m, a slab from 4.75 to 5.25 m and rails up to 6.25
    // m. The terrain must be finished before this is read.
    const f32 deck = max(map.terrain.height(a), map.terrain.height(b)) + 0.25f;
    const Vec2 to_rail = (b - a).normalized().left() * (width * 0.5f);
    add_boxes(segment_boxes(a, b, width), deck - 0.5f, deck, ObstacleKind::Slab);
    add_boxes(segment_boxes(a + to_rail, b + to_rail, RAIL_THICKNESS_M), deck, deck + 1, ObstacleKind::Wall);
    add_boxes(segment_boxes(a - to_rail, b - to_rail, RAIL_THICKNESS_M), deck, deck + 1, ObstacleKind::Wall);
    map.features.push_back(Feature::of(FeatureKind::Bridge, a, b, width, deck));
    check_item_count(map.obstacles.size());
}

// Treats lane ends and mode spawns alike. It runs after the bridges, so that their boxes are
// considered too.
void clear_spawns(MapDef& map) {
    std::vector<Vec2> spawns = lane_ends(map.sectors);
    for (const ModeSpawn& spawn : map.mode_spawns) spawns.push_back(spawn.pos);
    clear_around(map, spawns, SPAWN_CLEARANCE_M);
}

}  // namespace

MapDef MapDef::authored(std::string_view name, std::string_view text) {
    ParsedMap parsed = parse_map_text(text);
    if (parsed.lanes.empty()) throw FatalError(concat("authored map ", name, " has no sectors"));
    MapDef& map = parsed.map;
    map.name = name;
    // A text that names no core gets the middle of the map.
    const Vec2 core = parsed.core.value_or(map.size * 0.5f);

    // Must come before the sectors, which read the zones and bunkers that this replaces.
    derive_zones_from_stages(parsed);
    for (const ParsedMap::Lane& lane : parsed.lanes) add_sector(parsed, lane, core);
    add_stage_places(parsed);
    add_assets(parsed);
    level_roads_and_rails(parsed);

    // Needs every site, so all steps that level ground stand above it.
    map.terrain = Terrain::authored(map.size.x, map.size.y, parsed.base, parsed.bumps, parsed.sites);
    // The hall ranges are positions in the obstacle list, so they must be used before later steps
    // change that list. Bridges follow because their heights are already final and must not be set
    // again.
    set_on_ground(map, parsed.hall_ranges);
    for (const ParsedMap::Bridge& bridge : parsed.bridges) build_bridge(map, bridge);
    clear_spawns(map);
    // Ladders and grids are derived from the boxes, so they wait until no more boxes are added or
    // cleared.
    map.ladders = add_ladders(map.obstacles, core, LEAST_LADDER_SIDE_M);
    map.build_grids();
    // The map is a reference into parsed, so a plain return would copy it.
    return std::move(map);
}

}  // namespace brisvane
