/*
 * Walks single bodies through small made-up maps and checks where they end up. Walker joins a map
 * to a MoveState and feeds inputs to world::move_step tick by tick, so a check depends on all the
 * ticks before it. Many limits are tried from both sides, with a value that just works and one
 * that just fails.
 */
#include "sim/movement.h"

#include <gtest/gtest.h>

#include "flat_map.h"

namespace brisvane {
namespace {

constexpr MoveInput EAST{.move_x = 1};
constexpr MoveInput JUMP{.jump = true};
constexpr MoveInput JUMP_EAST{.move_x = 1, .jump = true};

/// A body that stands at (10, 10).
struct Walker {
    explicit Walker(MapDef on, f32 z = 0) : map(std::move(on)), s(MoveState::at({10, 10, z})) { hold({}, 1); }

    void hold(const MoveInput& input, int ticks) {
        for (int i = 0; i < ticks; ++i) world::move_step(map, s, input, 4.7f, MOVE_TICK_S);
    }

    /// Answers how many ticks it took.
    template <class Condition>
    int hold_until(const MoveInput& input, Condition reached) {
        // The condition is checked before each tick, so one that already holds gives 0. If it
        // never comes true, the loop ends and the answer is 600.
        int ticks = 0;
        for (; ticks < 600 && !reached(); ++ticks) hold(input, 1);
        return ticks;
    }

    MapDef map;
    MoveState s;
};

/// From x = 11 on, right across the way.
Obstacle block(f32 bottom, f32 top) { return {{{11, 0}, {40, 20}}, bottom, top}; }

TEST(Movement, OneJumpPerPress) {
    Walker w(flat_map());
    EXPECT_EQ(w.hold_until(JUMP, [&] { return w.s.landing_speed > 0; }), 38);
    EXPECT_NEAR(w.s.landing_speed, 6.367, 0.001);
    w.hold(JUMP, 1);
    EXPECT_TRUE(w.s.on_ground);
    EXPECT_EQ(w.s.landing_speed, 0);

    // Letting go makes the next press a new one, so only the crouching can be what prevents this
    // jump.
    w.hold({}, 1);
    w.hold({.crouch = true, .jump = true}, 1);
    EXPECT_TRUE(w.s.on_ground);
}

TEST(Movement, APressJustBeforeLandingOrJustAfterALedgeStillJumps) {
    for (const auto& [ticks_early, jumps] : {std::pair(5, true), {10, false}}) {
        Walker w(flat_map());
        w.hold(JUMP, 1);
        // Both cases end on tick 39, the first after the landing: 1 + 32 + 6 ticks for a press 5
        // early, and 1 + 27 + 11 for one 10 early.
        w.hold({}, 37 - ticks_early);
        w.hold(JUMP, ticks_early + 1);
        EXPECT_EQ(w.s.vel.z > 0, jumps);
    }
    for (const auto& [ticks_late, jumps] : {std::pair(3, true), {7, false}}) {
        Walker w(flat_map({{Rect::around({10, 10}, 1), 0, 5}}), 5);
        w.hold_until(EAST, [&] { return !w.s.on_ground; });
        // hold_until stops on the first tick in the air, so the press comes 4 ticks after that
        // one, or 8 in the case that is too late.
        w.hold(EAST, ticks_late);
        w.hold(JUMP_EAST, 1);
        EXPECT_EQ(w.s.vel.z > 0, jumps);
    }
}

TEST(Movement, LowBoxesAreStepsAndLedgesUpToTwoMetresAreMantled) {
    // The limits themselves still count: 0.5 is a step and 2 is mantled. In the last case the
    // upper box leaves only one metre of room above the ledge.
    const struct {
        std::vector<Obstacle> boxes;
        bool steps, mantles;
    } cases[] = {
        {{block(0, 0.5f)}, true, false},   {{block(0, 0.51f)}, false, true},           {{block(0, 2)}, false, true},
        {{block(0, 2.01f)}, false, false}, {{block(0, 2), block(3, 9)}, false, false},
    };
    for (const auto& c : cases) {
        const f32 top = c.boxes[0].top;
        Walker w(flat_map(c.boxes));
        w.hold(EAST, 30);
        EXPECT_EQ(w.s.pos.z, c.steps ? top : 0) << top;
        EXPECT_EQ(w.s.pos.x == 11 - 0.3f - 0.002f, !c.steps) << top;
        w.hold(JUMP_EAST, 1);
        EXPECT_EQ(w.s.mantle_target == top, c.mantles) << top;
        // This outlasts the 38 ticks of a jump, so a body that could not mantle is down again.
        w.hold(EAST, 60);
        EXPECT_EQ(w.s.pos.z, c.steps || c.mantles ? top : 0) << top;
    }
}

TEST(Movement, ACeilingStopsAJumpAndKeepsABodyCrouched) {
    Walker jumper(flat_map({{Rect::around({10, 10}, 5), 2, 3}}));
    jumper.hold(JUMP, 3);
    EXPECT_EQ(jumper.s.pos.z, 2 - 1.8f);

    Walker crawler(flat_map({block(1.3f, 3)}));
    crawler.hold({.move_x = 1, .crouch = true}, 60);
    crawler.hold({}, 1);
    EXPECT_TRUE(crawler.s.crouched);
}

TEST(Movement, ABodySlipsAroundACornerThatItBarelyClips) {
    for (const auto& [overlap, passes] : {std::pair(0.15f, true), {0.17f, false}}) {
        // The body covers y from 9.7 to 10.3, so the box reaches into it by exactly the overlap.
        Walker east(flat_map({{{{11, 0}, {12, 9.7f + overlap}}, 0, 3}}));
        east.hold(EAST, 60);
        EXPECT_EQ(east.s.pos.x > 12, passes);

        Walker south(flat_map({{{{10.3f - overlap, 8}, {20, 9}}, 0, 3}}));
        south.hold({.move_y = -1}, 60);
        EXPECT_EQ(south.s.pos.y < 8, passes);
    }
}

TEST(Movement, ABodyLeavesABoxThatItIsInButNotTheMap) {
    Walker w(flat_map({{Rect::around({10, 10}, 2), 0, 3}}));
    w.map.size.y = 60;
    w.hold(EAST, 1500);
    w.hold({.move_y = 1}, 1500);
    EXPECT_EQ(w.s.pos.xy(), (Vec2{100 - 0.01f, 60 - 0.01f}));
}

TEST(Movement, SlopesOverOneInOneStopAWalk) {
    for (const auto& [slope, climbs] : {std::pair(0.9f, true), {1.5f, false}}) {
        MapDef map = flat_map();
        // The ground rises to the east. At x = 10 it is 10 * slope high, for instance 9, and the
        // body starts there.
        map.terrain.heights = {0, 100 * slope, 0, 100 * slope};
        Walker w(map, 10 * slope);
        w.hold(EAST, 60);
        EXPECT_EQ(w.s.pos.x > 11, climbs) << slope;
    }
}

TEST(Movement, ALadderLeadsToTheTopAndAJumpLeadsOffIt) {
    const MapDef map = flat_map({block(0, 4)}, {{{10.5f, 10}, {1, 0}, 0, 4}});
    Walker climber(map);
    EXPECT_NEAR(climber.hold_until(EAST, [&] { return climber.s.pos.z == 4; }), 60, 1);
    EXPECT_EQ(climber.s.pos, (Vec3{11.7f, 10, 4}));
    EXPECT_TRUE(climber.s.on_ground);

    Walker jumper(map);
    jumper.hold(EAST, 30);
    jumper.hold({.move_x = -1}, 15);
    // The climb takes about 60 ticks for 4 m, so 30 ticks up and 15 down leave 2 - 1 = 1.
    EXPECT_NEAR(jumper.s.pos.z, 1, 1e-4);
    jumper.hold(JUMP, 1);
    // The jump pushes away from the ladder, and one tick of gravity is already off the upward
    // speed of 1.
    EXPECT_EQ(jumper.s.vel, (Vec3{-3, 0, 1 - 20 * MOVE_TICK_S}));
}

}  // namespace
}  // namespace brisvane
