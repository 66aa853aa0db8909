#pragma once

#include <optional>

#include "sim/map/rect.h"

namespace brisvane {

enum class ObstacleKind : u8 {
    Building,  ///< also hall walls, stacks, tanks and trees
    Wall,      ///< also sandbags, pipes, crane legs, bridge rails and leader assets
    Bunker,
    Cover,
    Slab,     ///< a hall's roof or a bridge's deck
    HallRow,  ///< shelving inside a hall
};

/// An axis-aligned collision box: a footprint between two heights.
struct Obstacle : Rect {
    f32 bottom = 0;
    f32 top = 0;
    ObstacleKind kind = ObstacleKind::Building;

    bool overlaps_band(f32 low, f32 high) const { return low < top && high > bottom; }

    /// Where in 0..1 the segment from `a` to `b` first touches the box, faces included; 0 when it starts inside.
    std::optional<f32> hit_t(Vec3 a, Vec3 b) const {
        f32 enter = 0;
        f32 exit = 1;
        const auto passes_slab = [&](f32 from, f32 to, f32 low, f32 high) {
            const f32 d = to - from;
            if (std::abs(d) < 1e-6f) return !(from < low || from > high);
            const f32 t1 = (low - from) / d;
            const f32 t2 = (high - from) / d;
            enter = brisvane::max(brisvane::min(t1, t2), enter);
            exit = brisvane::min(brisvane::max(t1, t2), exit);
            return enter <= exit;
        };
        const bool hit = passes_slab(a.x, b.x, min.x, max.x) && passes_slab(a.y, b.y, min.y, max.y) &&
                         passes_slab(a.z, b.z, bottom, top);
        return hit ? std::optional(enter) : std::nullopt;
    }
};

}  // namespace brisvane
