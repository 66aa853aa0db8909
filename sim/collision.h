// Moving a soldier's body horizontally through a map's boxes, one axis at a time.
#pragma once

#include "sim/map/map_def.h"

namespace brisvane::world {

inline constexpr f32 BODY_HALF_WIDTH_M = 0.3f;
/// A body this close above the ground stands on it.
inline constexpr f32 GROUND_TOLERANCE_M = 0.02f;

/// An upright box with a square footprint.
struct Body {
    Vec2 pos;
    f32 feet = 0;
    f32 height = 0;
};

enum class Axis { X, Y };

inline Axis across(Axis axis) { return axis == Axis::X ? Axis::Y : Axis::X; }
inline f32& along(Axis axis, Vec2& v) { return axis == Axis::X ? v.x : v.y; }
inline f32 along(Axis axis, const Vec2& v) { return axis == Axis::X ? v.x : v.y; }

struct Span {
    f32 lo = 0;
    f32 hi = 0;
};

struct SlideResult {
    /// Across the move, the extent of all boxes that blocked it.
    std::optional<Span> span;
    /// The new coordinate along the move.
    f32 coord = 0;
    bool blocked = false;
};

/// Moves by `delta` as far as the boxes allow. With `check_slope`, terrain steeper than 1 in 1 blocks too.
SlideResult slide_axis(const MapDef& map, const Body& body, Axis axis, f32 delta, bool check_slope);

/// Slips a body that barely clips `span` around its edge. Answers the new coordinate across the `blocked` axis.
std::optional<f32> corner_nudge(const MapDef& map, const Body& body, Axis blocked, Span span, f32 dt);

}  // namespace brisvane::world
