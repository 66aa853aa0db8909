/*
 * Cuts segments into pieces and covers them with axis-aligned boxes, and throws on absurd lengths
 * or counts. segment_boxes goes through piece_count, and so through check_length, before it
 * allocates.
 */
#include "sim/map/segments.h"

#include <algorithm>

#include "base/errors.h"

namespace brisvane {
namespace {

constexpr f32 LONGEST_SEGMENT_M = 25'000;
constexpr size_t MAX_ITEMS = 1 << 18;

/// Along the segment's longer axis, centred on its mid-line.
Rect single_box(Vec2 a, Vec2 b, f32 half) {
    Rect box = Rect::spanning(a, point_along(a, b, 1, 1));
    const auto across = std::abs(b.x - a.x) >= std::abs(b.y - a.y) ? &Vec2::y : &Vec2::x;
    const f32 middle = (a.*across + b.*across) * 0.5f;
    box.min.*across = middle - half;
    box.max.*across = middle + half;
    return box;
}

}  // namespace

void check_length(Vec2 a, Vec2 b) {
    // Negated so that a NaN distance, which fails every comparison, throws too.
    if (!(a.dist(b) <= LONGEST_SEGMENT_M)) throw FatalError("a road, wall, bridge or hall has no sensible length");
}

u32 piece_count(Vec2 a, Vec2 b, f32 piece_m) {
    check_length(a, b);
    // 10 m in pieces of 1.5 m gives 6.67, so 7 pieces; a segment of no length still gives 1.
    return std::max(1u, saturate<u32>(std::ceil(a.dist(b) / piece_m)));
}

std::vector<Rect> segment_boxes(Vec2 a, Vec2 b, f32 thickness) {
    constexpr f32 STAIR_M = 1.5f;
    const f32 half = thickness * 0.5f;
    const u32 pieces = piece_count(a, b, STAIR_M);
    const bool along_an_axis = std::abs(b.x - a.x) < 0.5f || std::abs(b.y - a.y) < 0.5f;
    if (along_an_axis || pieces == 1) return {single_box(a, b, half)};

    std::vector<Rect> boxes(pieces);
    for (u32 i = 0; i < pieces; ++i) {
        // Neighbours share a cut point and both grow around it, so the staircase has no gaps.
        boxes[i] = Rect::spanning(point_along(a, b, i, pieces), point_along(a, b, i + 1, pieces)).grown(half);
    }
    return boxes;
}

void check_item_count(size_t count) {
    if (count > MAX_ITEMS) throw FatalError("the map has too many boxes or too much road");
}

}  // namespace brisvane
