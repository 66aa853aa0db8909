#pragma once

#include <array>

#include "sim/vec.h"

namespace brisvane {

/// An axis-aligned rectangle on the map.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect around(Vec2 centre, Vec2 half) { return {centre - half, centre + half}; }
    static Rect around(Vec2 centre, f32 half) { return around(centre, {half, half}); }

    /// The rectangle with `a` and `b` as opposite corners.
    static Rect spanning(Vec2 a, Vec2 b) {
        return {{brisvane::min(a.x, b.x), brisvane::min(a.y, b.y)}, {brisvane::max(a.x, b.x), brisvane::max(a.y, b.y)}};
    }

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    Rect grown(f32 margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }

    /// South-west, south-east, north-west, north-east.
    std::array<Vec2, 4> corners() const { return {min, Vec2{max.x, min.y}, Vec2{min.x, max.y}, max}; }

    /// Sides that only touch do not overlap.
    bool overlaps(const Rect& other) const {
        return other.max.x > min.x && other.min.x < max.x && other.max.y > min.y && other.min.y < max.y;
    }

    /// 0 inside the rectangle and on its edge.
    f32 distance(Vec2 p) const {
        const auto outside = [](f32 low, f32 high, f32 v) {
            return brisvane::max(brisvane::max(low - v, 0.f), v - high);
        };
        return Vec2{outside(min.x, max.x, p.x), outside(min.y, max.y, p.y)}.len();
    }
};

}  // namespace brisvane
