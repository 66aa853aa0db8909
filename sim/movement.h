// One soldier's movement. The server runs the same step for every body, and both must get the same bits.
#pragma once

#include "sim/map/map_def.h"

namespace brisvane {

/// The length of one movement tick, in seconds.
inline constexpr f32 MOVE_TICK_S = 1.f / 60;

struct MoveInput {
    /// In map axes, not relative to the view. A vector longer than 1 counts as 1.
    f32 move_x = 0;
    f32 move_y = 0;
    bool crouch = false;
    bool sprint = false;
    /// Held; the step detects the press itself.
    bool jump = false;
    bool aim = false;
    bool give_up = false;
};

struct MoveState {
    static constexpr f32 NOT_MANTLING = -1;
    static constexpr f32 STANDING_HEIGHT_M = 1.8f;
    static constexpr f32 CROUCHED_HEIGHT_M = 1.2f;

    /// The feet.
    Vec3 pos;
    Vec3 vel;
    /// Seconds since the body last stood on the ground.
    f32 air_time = 0;
    /// Seconds for which the last jump press can still be used.
    f32 jump_buffer = 0;
    /// Height of the ledge that the body is pulling itself onto.
    f32 mantle_target = NOT_MANTLING;
    /// Downward speed of a landing in the last step, else 0.
    f32 landing_speed = 0;
    bool on_ground = false;
    bool crouched = false;
    bool jump_held = false;

    static MoveState at(Vec3 p) { return {.pos = p}; }

    f32 body_h() const { return crouched ? CROUCHED_HEIGHT_M : STANDING_HEIGHT_M; }
};

namespace world {

/// Advances `state` by `dt` seconds at a base speed in m/s, and answers a copy of it. Allocates nothing.
MoveState move_step(const MapDef& map, MoveState& state, const MoveInput& input, f32 speed, f32 dt);

}  // namespace world
}  // namespace brisvane
