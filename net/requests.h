// What the client sends during a match: inputs, shots, commands and the loading heartbeat.
#pragma once

#include <string>
#include <tuple>

#include "net/protocol.h"
#include "sim/movement.h"

namespace brisvane {

/// The bits of `InputMsg::buttons`.
namespace button {
inline constexpr u8 JUMP = 0x02;
inline constexpr u8 SPRINT = 0x04;
inline constexpr u8 CROUCH = 0x08;
inline constexpr u8 AIM = 0x10;
inline constexpr u8 GIVE_UP = 0x20;
inline constexpr u8 USE = 0x40;
inline constexpr u8 GADGET = 0x80;
}  // namespace button

struct InputMsg {
    u16 client_id = 0;
    u32 seq = 0;
    /// The server echoes it, which gives the round trip.
    u64 client_time_us = 0;
    i8 move_x = 0;
    i8 move_y = 0;
    u8 yaw = 0;
    u8 buttons = 0;

    static auto fields(auto& m) {
        return std::tie(m.client_id, m.seq, m.client_time_us, m.move_x, m.move_y, m.yaw, m.buttons);
    }

    Bytes encode() const;

    /// -1..1 as -127..127.
    static i8 q_axis(f32 axis);
    /// A full turn as 0..255.
    static u8 q_yaw(f32 radians);

    /// The movement that both sides step for this input.
    MoveInput to_move() const;

    /// What the input asks of the stamina bar.
    bool wants_sprint() const;
    bool is_moving() const;
};

struct FireMsg {
    u16 client_id = 0;
    u32 seq = 0;
    u64 client_time_us = 0;
    u16 aim_yaw = 0;
    i16 aim_pitch = 0;
    /// The server tick at which the shot is to be judged.
    u32 view_tick = 0;
    u16 rtt_ms = 0;

    static auto fields(auto& m) {
        return std::tie(m.client_id, m.seq, m.client_time_us, m.aim_yaw, m.aim_pitch, m.view_tick, m.rtt_ms);
    }

    Bytes encode() const;

    // Radians to the wire, and back.
    static u16 q_yaw(f32 radians);
    static i16 q_pitch(f32 radians);
    static f32 yaw(u16 quantised);
    static f32 pitch(i16 quantised);

    /// How many ticks the server rewinds for a client with this round trip.
    static i64 rewind_window(u16 rtt_ms);

    /// `view`, the tick that the player saw, held to what the server accepts. `tick` is the newest snapshot's, and
    /// `estimate` the server's clock now. An unusable `view` gives two ticks before `tick`.
    static u32 view_tick_for(u32 tick, f64 view, f64 estimate, u16 rtt_ms);

    /// The oldest tick that the server still rewinds to for a shot fired at `clock_tick`.
    static f64 oldest_view_tick(f64 clock_tick, u16 rtt_ms);
};

struct CmdMsg {
    /// Scripts may send any other kind too.
    enum class Kind : u8 { Class = 1, Callsign = 2, Spot = 10, Spawn = 11, DropGadget = 12, FireRocket = 13 };

    u16 client_id = 0;
    u16 seq = 0;
    Kind kind{};
    f32 a = 0;
    f32 b = 0;
    std::string text;

    Bytes encode() const;
};

namespace protocol {

Bytes encode_loading(u16 client_id);

}  // namespace protocol
}  // namespace brisvane
