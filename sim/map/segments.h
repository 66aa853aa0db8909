// Turning the line segments of a map text into boxes and points, within limits that no real map comes near.
#pragma once

#include <vector>

#include "sim/map/rect.h"

namespace brisvane {

/// An absurd or non-finite length is a `FatalError`, here and in the functions below.
void check_length(Vec2 a, Vec2 b);

/// How many pieces of at most `piece_m` the segment has: at least one.
u32 piece_count(Vec2 a, Vec2 b, f32 piece_m);

/// The point after `piece` of `pieces` equal pieces.
inline Vec2 point_along(Vec2 a, Vec2 b, u32 piece, u32 pieces) {
    return a + (b - a) * (static_cast<f32>(piece) / static_cast<f32>(pieces));
}

/// Axis-aligned boxes that cover the segment, from `a` to `b`: one if it runs along an axis, else a staircase.
std::vector<Rect> segment_boxes(Vec2 a, Vec2 b, f32 thickness);

/// One short line makes thousands of boxes or sites. An absurd `count` of them is a `FatalError`.
void check_item_count(size_t count);

}  // namespace brisvane
