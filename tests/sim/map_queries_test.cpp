/*
 * Tests what a built map answers about hits, ladders, standing room, heights and sectors. The grid
 * lookups are compared with a plain scan over the same obstacles and ladders, on many random
 * segments and points. The other tests use small maps whose answers can be worked out by hand, and
 * coordinates that are NaN or infinite.
 */
#include <gmock/gmock.h>

#include "flat_map.h"
#include "sim/rng.h"

namespace brisvane {
namespace {

// The strict comparison keeps the lowest index when two boxes are hit at the same t. The caller
// compares indices too, so the grid has to settle ties in the same way.
std::optional<std::pair<f32, size_t>> first_hit_by_scan(const MapDef& map, Vec3 a, Vec3 b) {
    std::optional<std::pair<f32, size_t>> best;
    for (size_t i = 0; i < map.obstacles.size(); ++i) {
        const std::optional<f32> t = map.obstacles[i].hit_t(a, b);
        if (t && (!best || *t < best->first)) best = {*t, i};
    }
    return best;
}

TEST(MapQueries, TheGridsFindWhatAScanFinds) {
    // So small that boxes overlap and lie beyond the map's edges.
    const MapDef map = MapDef::build(4, 90, 3);
    Rng rng(1);
    const auto point = [&] { return Vec3{rng.range(-80, 260), rng.range(-80, 260), rng.range(0, 25)}; };
    int hits = 0;
    for (int i = 0; i < 3000; ++i) {
        const Vec3 a = point();
        Vec3 b = point();
        // Every fourth segment runs along x and every sixth along y. When both apply, at each
        // multiple of 12, it is vertical and has no length on the ground.
        if (i % 4 == 0) b.y = a.y;
        if (i % 6 == 0) b.x = a.x;
        const std::optional<ObstacleHit> hit = map.first_obstacle_hit(a, b);
        ASSERT_EQ(hit ? std::optional(std::pair(hit->t, hit->index)) : std::nullopt, first_hit_by_scan(map, a, b));
        hits += hit.has_value();

        // The reach is 0.6 m, the root of 0.36. Offsets of up to 0.7 m on each axis put points on
        // both sides of that limit.
        const Vec2 p = map.ladders[i % map.ladders.size()].pos + Vec2{rng.range(-0.7f, 0.7f), rng.range(-0.7f, 0.7f)};
        const auto in_reach =
            std::ranges::find_if(map.ladders, [p](const Ladder& l) { return l.pos.dist_sq(p) < 0.36f; });
        ASSERT_EQ(map.ladder_at(p.x, p.y), in_reach != map.ladders.end() ? &*in_reach : nullptr);
    }
    // Without enough hits, the comparisons would mostly be of nothing with nothing.
    EXPECT_GT(hits, 500);
}

TEST(MapQueries, StandingNeedsRoom) {
    const MapDef map = flat_map({{Rect::around({10, 10}, 2), 0, 0.4f},
                                 {Rect::around({20, 10}, 2), 0, 0.6f},
                                 {Rect::around({30, 10}, 2), 1.85f, 3},
                                 {Rect::around({40, 10}, 2), 1.95f, 3}});
    // A box 0.4 m high can be stood on and one of 0.6 m cannot. Under a box, 1.95 m is enough
    // headroom and 1.85 m is not. Half a metre from the map's edge is too close.
    const std::pair<f32, std::optional<f32>> cases[] = {{0.5f, {}}, {1, 0},  {10, 0.4f}, {20, {}},
                                                        {30, {}},   {40, 0}, {NAN, {}}};
    for (const auto& [x, ground] : cases) EXPECT_EQ(map.standing_at(x, 10), ground) << x;
    EXPECT_EQ(map.nearest_standing(20, 10), (Vec3{22.5f, 10, 0}));
    EXPECT_EQ(map.nearest_standing(500, 10), (Vec3{500, 10, 0}));
}

TEST(MapQueries, APointBelongsToTheNearerLaneOrElseAWedgeOrBounds) {
    const MapDef pair = MapDef::authored("", "size 100 100 \n sector 0 50 40 50 \n sector 50 100 50 60");
    EXPECT_EQ(pair.sector_at({99, 40}), 1);
    // This point is 30 m from both lanes, and the tie goes to the first.
    EXPECT_EQ(pair.sector_at({20, 80}), 0);

    const MapDef three =
        MapDef::authored("", "size 100 100 \n sector 0 50 1 1 \n sector 50 99 1 1 \n sector 1 1 1 1 60 0 80 20");
    for (const auto& [p, sector] : {std::pair(Vec2{20, 80}, 0), {{50, 70}, 1}, {{60, 0}, 2}, {{99, 30}, 2}}) {
        EXPECT_EQ(three.sector_at(p), sector) << p.x;
    }
}

TEST(MapQueries, CoordinatesThatAreNotFiniteGiveSomeAnswer) {
    const MapDef map = MapDef::build(1, 500, 7);
    // Infinite or huge coordinates take the height of the grid's nearest corner.
    EXPECT_EQ(map.terrain_height(-F32_INFINITY, -10), map.terrain.sample(0, 0));
    EXPECT_EQ(map.terrain_height(F32_INFINITY, 1e30f), map.terrain.heights.back());
    EXPECT_EQ(map.terrain.hit_t({0, 0, 99}, {NAN, 0, 0}), std::nullopt);
    EXPECT_EQ(map.ladder_at(NAN, NAN), nullptr);
    EXPECT_EQ(map.first_obstacle_hit({NAN, F32_INFINITY, 999}, {-F32_INFINITY, NAN, 999}), std::nullopt);
}

}  // namespace
}  // namespace brisvane
