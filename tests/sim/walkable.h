// Whether a soldier can get from one point of a map to another without jumping, climbing or dropping.
#pragma once

#include <queue>

#include "sim/map/map_def.h"

namespace brisvane::walkable {

inline constexpr f32 STRIDE_M = 0.5f;
inline constexpr f32 BODY_HALF_WIDTH_M = 0.3f;
inline constexpr f32 BODY_HEIGHT_M = 1.8f;
inline constexpr f32 STEEPEST_SLOPE = 1;

/// Measured along the fall line, so that zigzagging does not get a soldier up a cliff.
inline f32 terrain_slope(const MapDef& map, Vec2 p) {
    const auto rise = [&](Vec2 half) { return map.terrain.height(p + half) - map.terrain.height(p - half); };
    return Vec2{rise({STRIDE_M / 2, 0}), rise({0, STRIDE_M / 2})}.len() / STRIDE_M;
}

/// Where the feet land after one stride from height z, if it can be made.
inline std::optional<Vec3> stride_to(const MapDef& map, Vec2 p, f32 z) {
    if (Rect{{}, map.size}.grown(-1).distance(p) > 0) return std::nullopt;
    const f32 ground = map.ground_under(p.x, p.y, BODY_HALF_WIDTH_M, z);
    const bool too_steep = ground == map.terrain.height(p) && terrain_slope(map, p) > STEEPEST_SLOPE;
    if (too_steep || std::abs(ground - z) > STEP_HEIGHT_M) return std::nullopt;
    if (!map.is_free(p.x, p.y, BODY_HALF_WIDTH_M, ground + 0.01f, ground + BODY_HEIGHT_M)) return std::nullopt;
    return p.at_z(ground);
}

/// A flood fill that spreads from the point nearest to the goal, so it only covers the whole map when it fails.
inline bool connects(const MapDef& map, Vec3 start, Vec3 goal) {
    const auto cell = [](f32 metres) { return static_cast<size_t>(std::lround(metres / STRIDE_M)); };
    const size_t columns = cell(map.size.x) + 1;
    std::vector<bool> reached(columns * (cell(map.size.y) + 1));

    const auto farther = [goal](Vec3 a, Vec3 b) { return a.dist_sq(goal) > b.dist_sq(goal); };
    std::priority_queue<Vec3, std::vector<Vec3>, decltype(farther)> frontier(farther);
    frontier.push(start);
    while (!frontier.empty()) {
        const Vec3 feet = frontier.top();
        frontier.pop();
        if (feet.dist_sq(goal) <= STRIDE_M * STRIDE_M) return true;
        for (const Vec2 heading : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            const std::optional<Vec3> next = stride_to(map, feet.xy() + heading * STRIDE_M, feet.z);
            if (!next) continue;
            auto was_reached = reached[cell(next->y) * columns + cell(next->x)];
            if (!was_reached) frontier.push(*next);
            was_reached = true;
        }
    }
    return false;
}

}  // namespace brisvane::walkable
