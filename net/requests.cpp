/*
 * Packs what the player does into small integers for the wire, and turns them back into the values
 * that the simulation uses. Each pair of conversions shares one step constant, so both directions
 * have to change together. The second half picks the server tick at which a shot is judged, from
 * the round trip and the estimated server clock.
 */
#include "net/requests.h"

#include "net/writer.h"

namespace brisvane {
namespace {

constexpr f32 AXIS_STEPS = 127;
constexpr f32 YAW_STEPS = 65535;
constexpr f32 PITCH_STEPS = 32767;

constexpr u16 LONGEST_COMPENSATED_RTT_MS = 250;
constexpr i64 REWIND_BEYOND_LAG_TICKS = 4;
constexpr i64 MAX_REWIND_TICKS = 8;
constexpr i64 DEFAULT_VIEW_DELAY_TICKS = 2;

/// 0..1.
f32 share_of_turn(f32 radians) {
    // `fmod` keeps the sign of its input, so a negative angle gets one turn added: a quarter turn
    // backwards becomes 0.75.
    const f32 remainder = std::fmod(radians, TAU);
    return (remainder < 0 ? remainder + TAU : remainder) / TAU;
}

i64 lag_ticks(u16 rtt_ms) {
    return saturate<i64>(
        std::ceil(std::min(rtt_ms, LONGEST_COMPENSATED_RTT_MS) / 1000.0 * protocol::SERVER_TICKS_PER_S));
}

}  // namespace

Bytes InputMsg::encode() const { return datagram_of(Tag::Input, *this); }

i8 InputMsg::q_axis(f32 axis) { return saturate<i8>(clamp(axis, -1.f, 1.f) * AXIS_STEPS); }

u8 InputMsg::q_yaw(f32 radians) { return saturate<u8>(share_of_turn(radians) * 255); }

MoveInput InputMsg::to_move() const {
    const auto held = [this](u8 mask) { return (buttons & mask) != 0; };
    return {.move_x = move_x / AXIS_STEPS,
            .move_y = move_y / AXIS_STEPS,
            .crouch = held(button::CROUCH),
            .sprint = held(button::SPRINT),
            .jump = held(button::JUMP),
            .aim = held(button::AIM),
            .give_up = held(button::GIVE_UP)};
}

bool InputMsg::wants_sprint() const {
    const MoveInput move = to_move();
    return move.sprint && !move.crouch && !move.aim;
}

bool InputMsg::is_moving() const {
    const MoveInput move = to_move();
    // Compares the squared length, so the stick must pass a tenth of its range. On one axis, 12 of
    // 127 steps give 0.0089 and do not count, while 13 give 0.0105 and do.
    return Vec2{move.move_x, move.move_y}.len_sq() > 0.01f;
}

Bytes FireMsg::encode() const { return datagram_of(Tag::Fire, *this); }

u16 FireMsg::q_yaw(f32 radians) { return saturate<u16>(share_of_turn(radians) * YAW_STEPS); }

i16 FireMsg::q_pitch(f32 radians) { return saturate<i16>(clamp(radians, -HALF_PI, HALF_PI) / HALF_PI * PITCH_STEPS); }

// The top step, 65535, gives a full turn, which is the same direction as 0.
f32 FireMsg::yaw(u16 quantised) { return quantised / YAW_STEPS * TAU; }

f32 FireMsg::pitch(i16 quantised) { return quantised / PITCH_STEPS * HALF_PI; }

i64 FireMsg::rewind_window(u16 rtt_ms) {
    // A lag of 2 ticks gives a window of 6. From a lag of 4 ticks on it stays at 8.
    return std::min(lag_ticks(rtt_ms) + REWIND_BEYOND_LAG_TICKS, MAX_REWIND_TICKS);
}

u32 FireMsg::view_tick_for(u32 tick, f64 view, f64 estimate, u16 rtt_ms) {
    // Signed and wider than `tick`, so that subtracting near tick 0 goes negative and is raised to
    // 0 instead of wrapping.
    const i64 newest = tick;
    if (!std::isfinite(view) || view < 0) return static_cast<u32>(std::max<i64>(newest - DEFAULT_VIEW_DELAY_TICKS, 0));

    const f64 server_now = std::isfinite(estimate) ? max<f64>(estimate, tick) : tick;
    const i64 arrival = saturate<i64>(std::ceil(static_cast<f64>(lag_ticks(rtt_ms)) + server_now + 1));
    // With `tick` 100, `estimate` 101.5 and a lag of 2, `arrival` is 105 and the oldest tick 99,
    // so a `view` of 97.3 becomes 99. On a long lag the difference can exceed `newest`. Holding it
    // there keeps the bounds of the next clamp in order.
    const i64 oldest = std::clamp(arrival - rewind_window(rtt_ms), std::max<i64>(newest - MAX_REWIND_TICKS, 0), newest);
    return static_cast<u32>(std::clamp(saturate<i64>(std::round(view)), oldest, newest));
}

f64 FireMsg::oldest_view_tick(f64 clock_tick, u16 rtt_ms) {
    // Up to a lag of 4 ticks the lag cancels out and the result is `clock_tick` - 2.25. Beyond
    // that the window stops growing, so each further tick of lag moves the result one tick later.
    return clock_tick + static_cast<f64>(lag_ticks(rtt_ms)) + 1.75 - static_cast<f64>(rewind_window(rtt_ms));
}

Bytes CmdMsg::encode() const { return datagram_of(Tag::Cmd, client_id, seq, kind, a, b, byte_cut(text, 32)); }

Bytes protocol::encode_loading(u16 client_id) { return datagram_of(Tag::Loading, client_id); }

}  // namespace brisvane
