// What a match is fought over, as it stands at the start. The server advances it from there.
#pragma once

#include "sim/map/map_def.h"

namespace brisvane {

struct Zone {
    enum class Kind : u8 { Outer, Middle, Final, Point, Bunker };
    static constexpr u8 NO_STAGE = 255;

    /// A static text; empty for an unlabelled zone.
    std::string_view label;
    Vec2 pos;
    f32 progress = 0;
    u8 sector = 0;
    Kind kind = Kind::Outer;
    u8 stage = NO_STAGE;
    /// In play from the start.
    bool open = false;
};

/// Zones that fall together.
struct Stage {
    enum class Kind : u8 { Plain, SabotagePair, Headquarters, SabotageFinal, Escort, LetteredZones };

    /// Indices into `Objectives::zones`.
    std::vector<size_t> zones;
    /// How many of them must be taken.
    size_t need = 0;
    Kind kind = Kind::Plain;
};

/// One sector's vehicle in Acquisition.
struct Escort {
    /// The zone of each point of `route`.
    std::vector<size_t> path;
    std::vector<Vec2> route;
    size_t start_zone = 0;
    size_t end_zone = 0;
    /// Radians, along the first leg of the route.
    f32 heading = 0;
    u8 sector = 0;
};

struct BunkerZone {
    size_t zone = 0;
    u8 sector = 0;
    u8 bunker = 0;
};

struct Objectives {
    std::vector<Zone> zones;
    std::vector<Stage> stages;
    std::vector<Escort> escorts;
    std::vector<BunkerZone> bunker_zones;
    /// The zones of Sabotage's three targets.
    size_t target_a = 0;
    size_t target_b = 1;
    size_t target_c = 2;
    f32 clock = 0;
    f32 stage_clock = 0;
    /// Built from the map's own stages.
    bool staged = false;
    MatchMode mode;

    /// Domination from the sectors' geometry: three tiers of two zones in each.
    Objectives(std::span<const Sector> sectors, f32 clock_s);

    /// On a staged map, the environment variable BRISVANE_STAGE_NEED ("2,0,1") overrides each stage's need.
    static Objectives for_mode(const MapDef& map, MatchMode mode, f32 clock_s);

    /// These zones, and nothing else yet.
    static Objectives with_zones(std::vector<Zone> zones, f32 clock_s);

    /// Appends a zone and answers its index.
    size_t add_zone(const Zone& zone);

    /// Appends the escorts with their start, end and route zones, and answers the start and end zones.
    std::vector<size_t> add_escorts(const MapDef& map, u8 stage);

    /// Appends a zone for every bunker, which opens with the bunker's stage.
    void add_bunker_zones(const MapDef& map);

private:
    Objectives() = default;

    static Objectives from_stages(const MapDef& map, MatchMode mode, f32 clock_s);
};

}  // namespace brisvane
