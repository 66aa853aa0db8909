/*
 * Keeps a local copy of the player's movement running ahead of the server. predict steps the state
 * for each sent input and records both in input_history. reconcile finds the entry that the server
 * acknowledged, compares the states and, if they differ, replays the newer inputs from the
 * server's state. correct_from_entity does a coarser repair by shifting positions. Either way the
 * visible jump goes into prediction_error_offset, which display_position fades out frame by frame.
 */
#include "client/prediction.h"

namespace brisvane {
namespace {

/// A larger correction is a teleport, and is shown as one.
constexpr f32 LARGEST_HIDDEN_JUMP_M = 3;
/// Entity positions are rounded to decimetres, so a smaller difference says nothing.
constexpr f32 ENTITY_TOLERANCE_M = 0.08f;
constexpr f32 OFFSET_FADE_PER_S = 12;
constexpr f32 LONGEST_EXTRAPOLATION_S = 0.1f;

bool agree(const MoveState& a, const MoveState& b) {
    // Compared with squared distances, so 1e-8 allows a difference of 0.1 mm.
    constexpr f32 VECTOR_TOLERANCE_SQ = 1e-8f;
    constexpr f32 TIMER_TOLERANCE_S = 1e-5f;
    return a.pos.dist_sq(b.pos) < VECTOR_TOLERANCE_SQ && a.vel.dist_sq(b.vel) < VECTOR_TOLERANCE_SQ &&
           a.on_ground == b.on_ground && a.crouched == b.crouched && a.jump_held == b.jump_held &&
           a.mantle_target == b.mantle_target && std::abs(a.air_time - b.air_time) < TIMER_TOLERANCE_S &&
           std::abs(a.jump_buffer - b.jump_buffer) < TIMER_TOLERANCE_S;
}

}  // namespace

void Prediction::predict(u32 seq, const MoveInput& input, bool seated) {
    if (!current_map || !own_state_known) return;
    if (!seated) step(predicted_state, input);
    landing_impact = max(landing_impact, predicted_state.landing_speed);
    input_history.push({seq, input, predicted_state});
}

void Prediction::reconcile(const OwnState& own, u32 acked_seq, bool seated, Instant now) {
    const MoveState server = own.to_move();
    move_speed = own.speed;
    alive = own.alive();

    // The first own state has nothing to be compared with, so it is adopted whole.
    if (!own_state_known) {
        own_state_known = true;
        predicted_state = server;
        input_history.clear();
        reconciled_ack_seq = acked_seq;
        return;
    }
    // Inputs from before the ride must not be replayed after it, so the history and the offset are
    // emptied.
    if (seated) {
        predicted_state = server;
        input_history.clear();
        prediction_error_offset = {};
        reconciled_ack_seq = std::max(reconciled_ack_seq, acked_seq);
        seated_time = now;
        return;
    }
    // Datagrams may arrive twice or out of order, and an old acknowledgement must not undo a newer
    // correction.
    if (acked_seq <= reconciled_ack_seq) return;
    reconciled_ack_seq = acked_seq;
    if (!current_map) {
        predicted_state = server;
        return;
    }

    // Looked up before the entries are dropped, because the acknowledged one goes too. With inputs
    // 5 to 8 kept and 6 acknowledged, 6 is compared, 5 and 6 are dropped, and 7 and 8 are left for
    // a replay.
    const size_t acked = find_input(acked_seq);
    const bool confirmed = acked < input_history.size() && agree(input_history[acked].state, server);
    input_history.drop_oldest(input_history.find([&](const Entry& entry) { return entry.seq > acked_seq; }));
    if (!confirmed) replay_from(server);
}

void Prediction::correct_from_entity(Vec3 position, u32 acked_seq) {
    if (!own_state_known) {
        own_state_known = true;
        predicted_state = MoveState::at(position);
        return;
    }
    if (acked_seq <= reconciled_ack_seq) return;
    reconciled_ack_seq = acked_seq;
    const size_t acked = find_input(acked_seq);
    if (acked == input_history.size()) return;
    // Unlike in reconcile, the acknowledged entry stays, as entry 0, because the miss is measured
    // against it.
    input_history.drop_oldest(acked);

    const Vec3 miss = position - input_history[0].state.pos;
    // Written as a negation so that a miss that is not a number also ends here.
    if (!(miss.len() > ENTITY_TOLERANCE_M)) return;
    predicted_state.pos = predicted_state.pos + miss;
    // The kept states move along with the prediction, or the next comparison would find the same
    // miss again.
    for (size_t i = 0; i < input_history.size(); ++i) input_history[i].state.pos = input_history[i].state.pos + miss;
    hide_jump(miss);
}

Vec3 Prediction::seated_position(Instant now) const {
    // The cap stops a late snapshot from carrying the vehicle far off: at 20 m/s it runs at most 2
    // m ahead.
    const f32 age = min(seconds_since<f32>(seated_time, now), LONGEST_EXTRAPOLATION_S);
    return predicted_state.pos + predicted_state.vel * age;
}

Vec3 Prediction::display_position(f32 dt) {
    const Vec3 faded = prediction_error_offset * (1 - min(OFFSET_FADE_PER_S * dt, 1.f));
    prediction_error_offset = faded.is_finite() ? faded : Vec3{};
    return predicted_state.pos + prediction_error_offset;
}

size_t Prediction::find_input(u32 seq) const {
    return input_history.find([seq](const Entry& entry) { return entry.seq == seq; });
}

void Prediction::step(MoveState& state, const MoveInput& input) const {
    if (alive) world::move_step(*current_map, state, input, move_speed, MOVE_TICK_S);
}

void Prediction::replay_from(MoveState state) {
    for (size_t i = 0; i < input_history.size(); ++i) {
        step(state, input_history[i].input);
        input_history[i].state = state;
    }
    ++replay_count;
    // Needs the old predicted position, so it comes before predicted_state is replaced.
    hide_jump(state.pos - predicted_state.pos);
    if (!alive) prediction_error_offset = {};
    predicted_state = state;
}

void Prediction::hide_jump(Vec3 jump) {
    // Subtracting keeps the picture still: a correction from 10 m to 10.5 m leaves an offset of
    // -0.5 m, and the soldier is still drawn at 10 m.
    const Vec3 offset = prediction_error_offset - jump;
    // Asked this way round, an offset that is not a number is dropped too.
    prediction_error_offset = offset.len() <= LARGEST_HIDDEN_JUMP_M ? offset : Vec3{};
}

}  // namespace brisvane
