/*
 * Tests how the client predicts its own movement and stamina and corrects them by the server's
 * word. Each input is applied at once and kept with its resulting state. When the server
 * acknowledges an input, the kept state is compared with the server's, and on a difference the
 * later inputs are replayed from there. The jump this causes on screen is hidden by an offset that
 * fades out.
 */
#include "client/prediction.h"

#include <gmock/gmock.h>

#include "client/kit_state.h"
#include "client/map_cache.h"

namespace brisvane {
namespace {

using namespace std::chrono_literals;

constexpr MoveInput EAST{.move_x = 1};

// Packs a state as the server would report it. The flags are, from bit 0: on the ground, crouched,
// jump held, alive; a living player who just stands has 1 + 8 = 9.
OwnState own(const MoveState& s, bool alive = true) {
    const auto flags = static_cast<u8>(s.on_ground | s.crouched << 1 | s.jump_held << 2 | alive << 3);
    return {s.pos, s.vel, s.air_time, s.jump_buffer, s.mantle_target, 4.7f, flags};
}

/// A player who has walked east for ten unacknowledged inputs.
class Predicting : public testing::Test {
protected:
    Predicting() {
        p.current_map = map_cached(1, 500, 7);
        // The first report places the player, and the inputs are predicted from there. It
        // acknowledges 0, so all ten stay open.
        p.reconcile(own(MoveState::at(p.current_map->nearest_standing(475, 250))), 0, false, now);
        for (u32 seq = 1; seq <= 10; ++seq) p.predict(seq, EAST, false);
        before = p.predicted_state.pos;
    }

    /// What the server says of input 4, if it puts the player this much further north.
    OwnState input_4(f32 north, bool alive = true) const {
        // Index 3 is input 4 only while nothing has been dropped from the history. After a
        // reconcile it is a later input.
        MoveState state = p.input_history[3].state;
        state.pos.y += north;
        return own(state, alive);
    }

    Instant now;
    Prediction p{now};
    Vec3 before;
};

TEST_F(Predicting, AgreementOnlyDropsTheAcknowledgedInputs) {
    p.reconcile(input_4(0), 4, false, now);
    p.reconcile(input_4(5), 4, false, now);  // not newer
    // Inputs 5 to 10 remain.
    EXPECT_EQ(p.input_history.size(), 6u);
    EXPECT_EQ(p.replay_count, 0u);
    EXPECT_EQ(p.display_position(0), before);
}

TEST_F(Predicting, ACorrectionIsReplayedAndHiddenByAFadingOffset) {
    p.reconcile(input_4(1), 4, false, now);
    EXPECT_EQ(p.replay_count, 1u);
    EXPECT_EQ(p.predicted_state.pos.xy(), before.xy() + (Vec2{0, 1}));
    // The replay also rewrites the kept states; otherwise the next acknowledgement would find the
    // same difference again.
    EXPECT_EQ(p.input_history[5].state.pos, p.predicted_state.pos);
    EXPECT_EQ(p.display_position(0).y, before.y);
    // The offset fades linearly at 12 per second: 1/24 s takes half of it, and the 0.1 s below
    // more than the rest.
    EXPECT_FLOAT_EQ(p.display_position(1.f / 24).y, before.y + 0.5f);
    EXPECT_EQ(p.display_position(0.1f), p.predicted_state.pos);
}

TEST_F(Predicting, AnyOtherDifferenceIsReplayedToo) {
    void (*const changes[])(MoveState&) = {
        [](MoveState& s) { s.vel.y += 0.001f; },       [](MoveState& s) { s.air_time += 0.001f; },
        [](MoveState& s) { s.jump_buffer += 0.001f; }, [](MoveState& s) { s.mantle_target = 9; },
        [](MoveState& s) { s.on_ground ^= true; },     [](MoveState& s) { s.crouched ^= true; },
        [](MoveState& s) { s.jump_held ^= true; },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        // Each change is tried on a fresh copy, so that one correction cannot influence the next.
        Prediction corrected = p;
        MoveState server = p.input_history[3].state;
        changes[i](server);
        corrected.reconcile(own(server), 4, false, now);
        EXPECT_EQ(corrected.replay_count, 1u) << i;
    }
}

TEST_F(Predicting, ANewBaseSpeedCountsFromTheNextInputOn) {
    OwnState slowed = input_4(0);
    slowed.speed = 2;
    p.reconcile(slowed, 4, false, now);
    // Sixty further inputs, as the walking speed needs time to settle at the new value.
    for (u32 seq = 11; seq <= 70; ++seq) p.predict(seq, EAST, false);
    EXPECT_NEAR(p.horizontal_speed(), 2, 1e-4f);
}

TEST_F(Predicting, ATeleportAndADeathAreNotHidden) {
    // A correction of 1 m is hidden, but one of 3.1 m is shown at once.
    p.reconcile(input_4(3.1f), 4, false, now);
    EXPECT_EQ(p.prediction_error_offset, Vec3{});

    const OwnState dead = input_4(1, false);
    p.reconcile(dead, 5, false, now);
    // While the player is dead, inputs no longer move the prediction away from the server's
    // position.
    p.predict(11, EAST, false);
    EXPECT_EQ(p.display_position(0), dead.pos);
}

TEST_F(Predicting, NothingThatIsNotFiniteSticksToTheOffset) {
    // Taken before the first reconcile, which drops inputs and so shifts the index this state is
    // read from.
    const OwnState sound = input_4(0);
    p.reconcile(input_4(NAN), 4, false, now);
    p.reconcile(sound, 5, false, now);
    EXPECT_TRUE(p.display_position(0).is_finite());

    for (const f32 dt : {-F32_INFINITY, F32_INFINITY, NAN}) {
        p.prediction_error_offset = {1, 0, 0};
        EXPECT_EQ(p.display_position(dt), p.predicted_state.pos) << dt;
    }
}

TEST_F(Predicting, TheHistoryKeepsTheNewest240AndReplaysThemAll) {
    for (u32 seq = 11; seq <= 300; ++seq) p.predict(seq, {}, false);
    p.reconcile(input_4(0), 4, false, now);
    EXPECT_EQ(p.input_history.size(), 240u);
    // Of 300 inputs the last 240 begin with 61. Input 4 is long gone, so there is nothing to
    // compare with and a replay follows.
    EXPECT_EQ(p.input_history[0].seq, 61u);
    EXPECT_EQ(p.replay_count, 1u);
}

TEST_F(Predicting, InAVehicleTheServersStateIsCarriedOnForAMoment) {
    p.reconcile(own({.pos = {1, 2, 3}, .vel = {10, 0, 0}}), 0, true, now);
    p.predict(11, EAST, true);
    // 10 m/s for 50 ms add 0.5 m. After 5 s only 1 m is added, so the state is carried on for at
    // most 0.1 s.
    EXPECT_EQ(p.seated_position(now + 50ms), (Vec3{1.5f, 2, 3}));
    EXPECT_EQ(p.seated_position(now + 5s), (Vec3{2, 2, 3}));
}

TEST_F(Predicting, WithoutAMapTheServersStateIsAdopted) {
    p.current_map = nullptr;
    const OwnState server = input_4(1);
    p.reconcile(server, 4, false, now);
    p.predict(11, EAST, false);
    EXPECT_EQ(p.display_position(0), server.pos);
}

TEST_F(Predicting, AnEntityPositionShiftsThePredictionOnlyBeyondItsRounding) {
    p.correct_from_entity(input_4(0.07f).pos, 4);
    EXPECT_EQ(p.predicted_state.pos, before);
    // Here the acknowledged input itself is kept, so 4 to 10 remain and index 1 below is input 5.
    ASSERT_EQ(p.input_history.size(), 7u);

    p.correct_from_entity(p.input_history[1].state.pos + Vec3{0, 1, 0}, 5);
    EXPECT_EQ(p.predicted_state.pos, before + (Vec3{0, 1, 0}));
    EXPECT_EQ(p.input_history[5].state.pos, p.predicted_state.pos);
    EXPECT_EQ(p.display_position(0), before);
}

TEST(Stamina, IsReplayedOnlyWhenTheServerDisagrees) {
    KitState kit;
    EXPECT_TRUE(kit.on_block({.stamina = 3}, 0, 0));
    // Sprinting costs 1 per second at 60 steps a second: 2 is left after step 60 and 1.5 after
    // step 90.
    for (u32 seq = 1; seq <= 120; ++seq) kit.step(seq, true, true);
    const f32 predicted = kit.stamina;

    // 1.99 is close enough to the predicted 2, so nothing changes.
    EXPECT_FALSE(kit.on_block({.stamina = 1.99f}, 60, 0));
    EXPECT_EQ(kit.stamina, predicted);
    kit.on_block({.stamina = 1}, 90, 0);
    // The server's 1 differs from 1.5, so the 30 later steps are replayed from it: 1 - 30 / 60 =
    // 0.5.
    EXPECT_NEAR(kit.stamina, 0.5f, 1e-4f);
    EXPECT_TRUE(kit.on_block({.stamina = 7}, 500, 1));
    EXPECT_EQ(kit.stamina, 7);
}

}  // namespace
}  // namespace brisvane
