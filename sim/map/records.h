// The records that a map is made of. Metres; x east, y north, z up; the origin is the south-west corner.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/asset_kind.h"
#include "sim/match_mode.h"
#include "sim/vec.h"

namespace brisvane {

inline constexpr u8 ATTACKERS = 0;
inline constexpr u8 DEFENDERS = 1;
inline constexpr u8 ANY_SQUAD = 255;

/// One lane of the battlefield.
struct Sector {
    /// One per objective tier.
    std::vector<Vec2> zone_points;
    std::vector<Vec2> bunkers;
    /// For each bunker, its index in `MapDef::obstacles`.
    std::vector<size_t> bunker_obstacles;
    /// Two per tier on an authored map; empty on a generated one.
    std::vector<Vec2> zones;
    /// For each bunker made from a stage's forward point, that stage.
    std::vector<u8> bunker_stages;
    Vec2 bounds_min;
    Vec2 bounds_max;
    /// The attackers' end.
    Vec2 lane_a;
    /// The defenders' end.
    Vec2 lane_b;
    /// Unit direction as seen from `anchor`; zero when the sector is delimited by its bounds.
    Vec2 dir;
    Vec2 anchor;
    u8 index = 0;

    /// Whether `p` lies in the quarter turn around `dir`, or else in the half-open bounds.
    bool holds(Vec2 p) const {
        if (!dir.is_zero()) return dir.dot(p - anchor) >= std::abs(dir.cross(p - anchor));
        return p.x >= bounds_min.x && p.x < bounds_max.x && p.y >= bounds_min.y && p.y < bounds_max.y;
    }
};

enum class FeatureKind : u8 {
    Road,
    Tank,
    Stack,
    Pipe,
    Fans,
    Tree,
    Cliff,
    Rail,
    Car,
    Sandbags,
    DiagonalWall,
    /// One collision box of something that scripts draw as a whole, from another feature.
    HiddenBox,
    Rock,
    Pile,
    Tent,
    Deck,
    Bridge,
    Look,
    Crane,
    Pad,
};

/// Something for scripts to draw. The values are two points, then two numbers that depend on the kind.
struct Feature {
    std::array<f32, 6> values{};
    FeatureKind kind = FeatureKind::Road;

    static Feature of(FeatureKind kind, Vec2 a, Vec2 b, f32 fifth, f32 sixth) {
        return {{a.x, a.y, b.x, b.y, fifth, sixth}, kind};
    }
};

struct Ladder {
    Vec2 pos;
    /// Unit vector toward the face that it leans on.
    Vec2 facing;
    size_t obstacle = 0;
    f32 top = 0;
};

struct Hall {
    /// A point just outside each door.
    std::vector<Vec2> doors;
    Vec2 min;
    Vec2 max;
    f32 roof = 0;
};

struct ModeZone {
    std::string label;
    Vec2 pos;
    MatchMode mode;
};

struct ModeSpawn {
    Vec2 pos;
    u8 side = ATTACKERS;
    u8 squad = ANY_SQUAD;
    MatchMode mode;
};

struct AssetDef {
    Vec2 pos;
    u8 sector = 0;
    AssetKind asset_kind;
};

struct StageObj {
    std::string label;
    Vec2 pos;
    u8 sector = 0;
};

struct StageDef {
    std::vector<StageObj> objectives;
    std::vector<Vec2> forwards;
    /// How many of the objectives must be taken; 0 means all.
    u8 need = 0;
};

/// Each value that is present replaces the pacing file's for one side.
struct CampSize {
    std::optional<f32> safe;
    std::optional<f32> gap;
};

}  // namespace brisvane
