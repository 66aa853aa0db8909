#pragma once

#include <memory>

#include "base/ring.h"
#include "net/snapshot.h"

namespace brisvane {

/// Four seconds of inputs.
inline constexpr size_t HISTORY_TICKS = 240;

/// Moves the player's soldier at once, ahead of the server, and corrects him when the server's word arrives.
struct Prediction {
    explicit Prediction(Instant now) : seated_time(now) {}

    /// An input that the server has not acknowledged yet, and the state that it led to.
    struct Entry {
        u32 seq = 0;
        MoveInput input;
        MoveState state;
    };

    /// Without a map nothing is predicted.
    std::shared_ptr<const MapDef> current_map;
    MoveState predicted_state;
    bool own_state_known = false;
    bool alive = true;
    f32 move_speed = 4.7f;
    Ring<Entry, HISTORY_TICKS> input_history;
    /// The newest acknowledgement that was used for a correction.
    u32 reconciled_ack_seq = 0;
    /// Hides the jump of a correction from the camera, and fades. Always finite.
    Vec3 prediction_error_offset;
    u32 replay_count = 0;
    /// The hardest landing since the script last asked.
    f32 landing_impact = 0;
    /// When the last own state was adopted in a vehicle.
    Instant seated_time;

    /// Steps one tick for an input that has been sent.
    void predict(u32 seq, const MoveInput& input, bool seated);

    /// Confirms the prediction for input `acked_seq`, or else replays the newer inputs from the server's state.
    void reconcile(const OwnState& own, u32 acked_seq, bool seated, Instant now);

    /// For a snapshot without an own state: shifts the prediction toward the player's coarse entity position.
    void correct_from_entity(Vec3 position, u32 acked_seq);

    /// Where to draw the soldier in a frame of `dt` seconds. Fades the offset.
    Vec3 display_position(f32 dt);

    /// In a vehicle nothing is predicted: the server's last state is carried on for a moment.
    Vec3 seated_position(Instant now) const;

    f32 horizontal_speed() const { return predicted_state.vel.xy().len(); }

private:
    size_t find_input(u32 seq) const;
    void step(MoveState& state, const MoveInput& input) const;
    void replay_from(MoveState state);
    void hide_jump(Vec3 jump);
};

}  // namespace brisvane
