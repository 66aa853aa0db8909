#pragma once

#include "net/requests.h"
#include "sim/weapon.h"

namespace brisvane {

/// The player's shots: their count, where the last one went, and the server tick at which they are to be judged.
struct FireState {
    explicit FireState(Instant now) : view_tick_time(now) {}

    u32 shot_seq = 0;
    Vec3 last_shot_direction;
    /// The tick that the player was shown at `view_tick_time`, and the script's estimate of the server's clock then.
    f64 view_tick = -1;
    f64 clock_tick = std::numeric_limits<f64>::quiet_NaN();
    Instant view_tick_time;

    void set_view_tick(f64 shown, f64 server_clock, Instant now) {
        view_tick = shown;
        clock_tick = server_clock;
        view_tick_time = now;
    }

    u32 tick_to_judge_at(u32 snapshot_tick, u16 rtt_ms, Instant now) const {
        const f64 estimate = clock_tick + seconds_since<f64>(view_tick_time, now) * protocol::SERVER_TICKS_PER_S;
        return FireMsg::view_tick_for(snapshot_tick, view_tick, estimate, rtt_ms);
    }

    /// Uses only what the server knows too, so that it draws the same direction.
    void draw_direction(const FireMsg& shot, u16 soldier_id, f32 spread) {
        Rng rng((u64{soldier_id} << 32 | shot.seq) ^ 0xA5A55A5A12345678);
        last_shot_direction =
            ballistics::spread_dir(FireMsg::yaw(shot.aim_yaw), FireMsg::pitch(shot.aim_pitch), spread, rng);
    }
};

}  // namespace brisvane
