#pragma once

#include "net/requests.h"

namespace brisvane {

/// The player's controls between script calls.
struct InputState {
    /// Of the last `InputMsg`.
    u32 input_seq = 0;
    std::array<i8, 2> move_axes{};
    f32 view_yaw = 0;
    f32 view_pitch = 0;
    /// Jump, sprint and crouch, as `button` bits.
    u8 buttons = 0;
    /// How many more inputs carry a press, so that it survives the loss of a few.
    u8 jump_hold = 0;
    u8 use_hold = 0;
    bool ads_held = false;
    bool give_up_held = false;
    bool gadget_held = false;

    void steer(Vec2 move, f32 yaw, f32 pitch);

    /// A press does not extend one that is still being carried.
    void press(bool jump, bool sprint, bool crouch, bool use);

    /// The input of the next tick.
    InputMsg next_message(u16 client_id, u64 now_us);
};

}  // namespace brisvane
