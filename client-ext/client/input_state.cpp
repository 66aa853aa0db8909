/*
 * Script calls leave steering and buttons here, and `next_message` packs them into one input per
 * tick, repeating short presses over several inputs.
 */
#include "client/input_state.h"

namespace brisvane {
namespace {

constexpr u8 JUMP_SENDS = 6;
constexpr u8 USE_SENDS = 4;

u8 when(bool held, u8 mask) { return held ? mask : 0; }

bool count_down(u8& sends_left) {
    if (sends_left == 0) return false;
    --sends_left;
    return true;
}

}  // namespace

void InputState::steer(Vec2 move, f32 yaw, f32 pitch) {
    move_axes = {InputMsg::q_axis(move.x), InputMsg::q_axis(move.y)};
    view_yaw = yaw;
    view_pitch = pitch;
}

void InputState::press(bool jump, bool sprint, bool crouch, bool use) {
    buttons = when(jump, button::JUMP) | when(sprint, button::SPRINT) | when(crouch, button::CROUCH);
    // One tap sets 6, so the next six messages carry the jump bit while `next_message` counts down
    // to 0.
    if (jump && jump_hold == 0) jump_hold = JUMP_SENDS;
    if (use && use_hold == 0) use_hold = USE_SENDS;
}

InputMsg InputState::next_message(u16 client_id, u64 now_us) {
    const u8 held =
        when(ads_held, button::AIM) | when(give_up_held, button::GIVE_UP) | when(gadget_held, button::GADGET);
    const u8 carried = when(count_down(jump_hold), button::JUMP) | when(count_down(use_hold), button::USE);
    const u8 sent = buttons | held | carried;
    // After one message only the count keeps a jump alive. Sprint and crouch stay set until the
    // next `press` replaces them.
    buttons &= ~button::JUMP;
    // The number grows before use, so the first input is 1.
    return {client_id, ++input_seq, now_us, move_axes[0], move_axes[1], InputMsg::q_yaw(view_yaw), sent};
}

}  // namespace brisvane
