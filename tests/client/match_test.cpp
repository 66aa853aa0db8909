// A whole match against the stand-in server, over real sockets and a simulated clock.
#include "client/map_cache.h"
#include "client_fixture.h"
#include "stand_in/server.h"

namespace brisvane {
namespace {

// Joins a client to a simulated server on the same map and steps both by one clock. The player
// starts in front of the map's first ladder, so `ladder` must be declared before `stand_in`, whose
// settings use it.
class AgainstTheStandIn : public ClientTest {
protected:
    AgainstTheStandIn() {
        client.set_map(1, 500, 7);
        client.connect_to(stand_in.address(), "Ann");
    }

    // One frame of a 60th of a second. The server runs before the clock moves, and the client
    // polls after it.
    void tick(Vec2 move, bool jump = false, bool sprint = false, bool crouch = false) {
        client.set_input(move.x, move.y, 0, 0, jump, sprint, crouch, false);
        client.send_input();
        stand_in.update(now);
        now += 16667us;
        client.poll();
    }

    void stand_still(int ticks) {
        for (int i = 0; i < ticks; ++i) tick({});
    }

    /// Up the ladder, and then around the map in curves: sprinting throughout, and jumping and crouching now and then.
    void romp(int ticks) {
        for (int t = 0; t < ticks; ++t) {
            const f32 heading = static_cast<f32>(t) / 200;
            const bool climbing = t < 120;
            const Vec2 move = climbing ? ladder.facing : Vec2{std::cos(heading), std::sin(heading)};
            tick(move, !climbing && t % 100 == 0, true, t % 900 > 850);
            // The flags collect over all ticks, as each condition may hold only briefly. The
            // height is compared exactly: the climb has to end right on the top.
            reached_the_top |= client.predicted_pos(0).z == ladder.top;
            was_exhausted |= client.kit_info()[15] < 0;
        }
    }

    f32 replays() const { return client.move_info()[2]; }
    Vec3 position_on_server() const { return stand_in.match.players().at(0).body.pos; }

    const Ladder ladder = map_cached(1, 500, 7)->ladders.front();
    stand_in::Server stand_in{
        {.match = {.map_seed = 7, .wanderers = 255, .spawn = ladder.pos - ladder.facing}, .link = {100ms}}};
    bool reached_the_top = false;
    bool was_exhausted = false;
};

// After 60 ticks to settle, a minute of movement must not cause a single replay.
TEST_F(AgainstTheStandIn, ACleanLinkNeedsNoReplayAfterTheFirstSecond) {
    stand_still(60);
    const f32 at_first = replays();
    romp(3600);
    EXPECT_EQ(replays(), at_first);
    EXPECT_TRUE(reached_the_top);
    EXPECT_TRUE(was_exhausted);
    EXPECT_GT(client.take_land_impact(), 5);
    EXPECT_EQ(client.take_land_impact(), 0);
    EXPECT_NEAR(client.rtt_ms(), 225, 25);
    EXPECT_GT(client.entity_count(), 150);
    EXPECT_EQ(client.scoreboard().size(), 256u * 14);
}

TEST_F(AgainstTheStandIn, ThePredictionComesBackOnceTheLossStops) {
    stand_in.link = {.delay = 100ms, .loss = 0.25f, .duplication = 0.25f, .reordering = 0.25f};
    romp(5400);
    EXPECT_GT(replays(), 100);
    // Both lists come back at their full length, 64 awards of 3 numbers and 32 kills of 6.
    EXPECT_EQ(client.take_awards().size(), 64u * 3);
    EXPECT_EQ(client.take_kill_feed().size(), 32u * 6);

    stand_in.link = {100ms};
    // Two seconds of standing still let the last delayed datagrams arrive, so the positions can be
    // compared exactly.
    stand_still(120);
    EXPECT_EQ(client.predicted_pos(1), position_on_server());
    const f32 so_far = replays();
    romp(300);
    EXPECT_EQ(replays(), so_far);
}

}  // namespace
}  // namespace brisvane
