// The largest map, on which everything is measured.
#pragma once

#include "client/map_cache.h"
#include "sim/rng.h"

namespace brisvane {

inline constexpr i64 MURK_FRONT = 1006;

inline const MapDef& murk_front() {
    static const std::shared_ptr<const MapDef> MAP = map_cached(0, 0, MURK_FRONT);
    return *MAP;
}

/// Near an objective, where the boxes stand thickest.
inline Vec3 place_in_the_fight(Rng& rng) {
    const auto any_of = [&rng](const auto& list) { return list[rng.next_u64() % list.size()]; };
    const Vec2 p = any_of(any_of(murk_front().stages).objectives).pos + Vec2{rng.range(-40, 40), rng.range(-40, 40)};
    return murk_front().nearest_standing(p.x, p.y);
}

}  // namespace brisvane
