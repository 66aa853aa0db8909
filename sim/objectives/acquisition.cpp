// The zones that only Acquisition has: escort routes and bunkers.
#include "base/parse_number.h"
#include "sim/objectives/objectives.h"

namespace brisvane {
namespace {

constexpr std::string_view START_LABELS[] = {"V1", "V2", "V3", "V4"};
constexpr std::string_view END_LABELS[] = {"X1", "X2", "X3", "X4"};

// Sectors past the end of the table share its last label: sector 5 takes index 3, "V4". The table
// must not be empty.
std::string_view label_for(Words labels, size_t sector) { return labels[std::min(sector, labels.size() - 1)]; }

/// The map's Acquisition points that are labelled with this letter and the sector's number, counted from 1.
std::vector<Vec2> named_points(const MapDef& map, char letter, size_t sector) {
    std::vector<Vec2> points;
    for (const ModeZone& named : map.mode_zones) {
        if (named.mode != MatchMode::Acquisition || !named.label.starts_with(letter)) continue;
        // "V2" belongs to sector 1. A tail that is not a number parses to nothing and equals no
        // sector.
        if (parse_unsigned<u64>(std::string_view(named.label).substr(1)) == sector + 1) points.push_back(named.pos);
    }
    return points;
}

Vec2 first_or(const std::vector<Vec2>& points, Vec2 fallback) { return points.empty() ? fallback : points.front(); }

// Needs the escort's start and end zones to be set. The path runs from start to end through the
// points in map order, so it has at least two entries and route[1] exists.
void add_route(Objectives& objectives, Escort& escort, const std::vector<Vec2>& points) {
    escort.path = {escort.start_zone};
    for (const Vec2 pos : points) {
        escort.path.push_back(objectives.add_zone({.pos = pos, .sector = escort.sector, .kind = Zone::Kind::Point}));
    }
    escort.path.push_back(escort.end_zone);
    for (const size_t zone : escort.path) escort.route.push_back(objectives.zones[zone].pos);

    const Vec2 first_leg = escort.route[1] - escort.route[0];
    // Two points in the same place give no direction, so the heading falls back to 0.
    escort.heading = first_leg.is_zero() ? 0 : std::atan2(first_leg.y, first_leg.x);
}

}  // namespace

// Works in three passes, so all start zones come first, then all end zones, then the route points.
// With two sectors and no zones before, starts are 0 and 1 and ends 2 and 3. Route points are left
// out of the answer and so do not count towards a stage.
std::vector<size_t> Objectives::add_escorts(const MapDef& map, u8 stage) {
    std::vector<size_t> ends;
    escorts.resize(map.sectors.size());
    for (size_t s = 0; s < escorts.size(); ++s) {
        const Sector& sector = map.sectors[s];
        // The last fallback is evaluated even when a better choice exists, so every sector needs a
        // zone point.
        const Vec2 pos = first_or(named_points(map, 'V', s), first_or(sector.zones, sector.zone_points.front()));
        Escort& escort = escorts[s];
        escort.sector = static_cast<u8>(s);
        escort.start_zone =
            add_zone({label_for(START_LABELS, s), pos, 0, escort.sector, Zone::Kind::Outer, stage, stage == 0});
        ends.push_back(escort.start_zone);
    }
    for (size_t s = 0; s < escorts.size(); ++s) {
        const Vec2 pos = first_or(named_points(map, 'X', s), map.sectors[s].lane_a);
        Escort& escort = escorts[s];
        escort.end_zone = add_zone({label_for(END_LABELS, s), pos, 0, escort.sector, Zone::Kind::Final, stage});
        ends.push_back(escort.end_zone);
    }
    for (size_t s = 0; s < escorts.size(); ++s) add_route(*this, escorts[s], named_points(map, 'R', s));
    return ends;
}

void Objectives::add_bunker_zones(const MapDef& map) {
    for (const Sector& sector : map.sectors) {
        for (u8 k = 0; k < sector.bunkers.size(); ++k) {
            // Bunkers beyond the list of stages get none and are open from the start, as those of
            // stage 0 are.
            const u8 stage = k < sector.bunker_stages.size() ? sector.bunker_stages[k] : Zone::NO_STAGE;
            const bool open = stage == 0 || stage == Zone::NO_STAGE;
            const size_t zone = add_zone({"", sector.bunkers[k], 0, sector.index, Zone::Kind::Bunker, stage, open});
            bunker_zones.push_back({zone, sector.index, k});
        }
    }
}

}  // namespace brisvane
