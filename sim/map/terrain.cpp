/*
 * Finds where a segment enters the ground by probing its clearance at most 3 m apart, or wider
 * once the probe limit is reached. A start below ground is a hit at 0.
 */
#include "sim/map/terrain.h"

namespace brisvane {

std::optional<f32> Terrain::hit_t(Vec3 a, Vec3 b, f32 until) const {
    constexpr f32 PROBE_SPACING_M = 3;
    constexpr i32 MAX_PROBES = 4096;

    const Vec3 d = b - a;
    const f32 length = d.len();
    if (!std::isfinite(length)) return std::nullopt;

    f32 last_t = 0;
    f32 last_clearance = a.z - height(a.xy());
    if (last_clearance < 0) return 0.f;

    const i32 probes = std::clamp(saturate<i32>(std::ceil(length / PROBE_SPACING_M)), 1, MAX_PROBES);
    for (i32 k = 1; k <= probes && last_t <= until; ++k) {
        const f32 t = static_cast<f32>(k) / static_cast<f32>(probes);
        const Vec3 p = a + d * t;
        const f32 clearance = p.z - height(p.xy());
        // Clearances of 2 and then -1 put the hit two thirds of the way between the probes.
        if (clearance < 0) return last_t + (t - last_t) * (last_clearance / (last_clearance - clearance));
        last_t = t;
        last_clearance = clearance;
    }
    return std::nullopt;
}

}  // namespace brisvane
