/*
 * Moves a body along one axis up to the nearest box, and helps it around corners that it barely
 * clips. slide_axis looks for boxes at the destination and reports their extent across the move as
 * a span. corner_nudge takes such a span and sidesteps through slide_axis again, so another box
 * can stop the nudge too.
 */
#include "sim/collision.h"

namespace brisvane::world {
namespace {

/// The gap that is kept from a blocking box.
constexpr f32 SKIN_M = 0.002f;
constexpr f32 SLOPE_TOLERANCE_M = 0.005f;
constexpr f32 NUDGE_MAX_OVERLAP_M = 0.16f;
constexpr f32 NUDGE_SPEED = 2.5f;

bool is_too_steep(const MapDef& map, const Body& body, Vec2 to, f32 run) {
    const f32 ahead = map.terrain.height(to);
    // Ground no higher than the feet does not block, so a body in the air passes over it.
    // Otherwise the rise counts from the ground under the body: a run of 0.1 m allows a rise of
    // 0.105 m.
    return ahead > body.feet + GROUND_TOLERANCE_M && ahead - map.terrain.height(body.pos) > run + SLOPE_TOLERANCE_M;
}

}  // namespace

SlideResult slide_axis(const MapDef& map, const Body& body, Axis axis, f32 delta, bool check_slope) {
    const f32 from = along(axis, body.pos);
    if (delta == 0) return {.coord = from};

    Vec2 moved = body.pos;
    f32 target = along(axis, moved) += delta;
    std::optional<Span> span;
    const Rect footprint = Rect::around(body.pos, BODY_HALF_WIDTH_M);
    const f32 knees = body.feet + STEP_HEIGHT_M;
    map.boxes_in_body(moved.x, moved.y, BODY_HALF_WIDTH_M, knees, body.feet + body.height, [&](const Obstacle& box) {
        if (box.overlaps(footprint)) return;  // a body inside a box can always move out of it
        const Span extent{along(across(axis), box.min), along(across(axis), box.max)};
        span = span ? Span{min(span->lo, extent.lo), max(span->hi, extent.hi)} : extent;
        // Moving up towards a box that starts at 10, the centre stops at 10 - 0.3 - 0.002 = 9.698.
        target = delta > 0 ? min(target, along(axis, box.min) - BODY_HALF_WIDTH_M - SKIN_M)
                           : max(target, along(axis, box.max) + BODY_HALF_WIDTH_M + SKIN_M);
    });

    if (check_slope && !span && is_too_steep(map, body, moved, std::abs(target - from))) {
        return {.coord = from, .blocked = true};
    }
    // A box never pushes the body backwards.
    return {span, delta > 0 ? max(target, from) : min(target, from), span.has_value()};
}

std::optional<f32> corner_nudge(const MapDef& map, const Body& body, Axis blocked, Span span, f32 dt) {
    const f32 centre = along(across(blocked), body.pos);
    // The distance that clears the span on its upper side. With the centre at 5 and a span that
    // ends at 4.8, it is 4.8 - 4.7 = 0.1 m, which is within the limit.
    const f32 way_up = span.hi - (centre - BODY_HALF_WIDTH_M);
    const f32 way_down = (centre + BODY_HALF_WIDTH_M) - span.lo;
    const bool up = way_up <= NUDGE_MAX_OVERLAP_M && way_up <= way_down;
    if (!up && !(way_down <= NUDGE_MAX_OVERLAP_M)) return std::nullopt;

    // Spreads the slip over several calls: with a dt of 0.02 s, one step is at most 0.05 m.
    const f32 step = min((up ? way_up : way_down) + SKIN_M, NUDGE_SPEED * dt);
    const SlideResult slid = slide_axis(map, body, across(blocked), up ? step : -step, false);
    return slid.blocked ? std::nullopt : std::optional(slid.coord);
}

}  // namespace brisvane::world
