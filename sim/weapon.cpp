/*
 * Keeps a gun's timers and ammunition up to date and works out where a shot goes. Firing raises
 * the bloom and sets the cooldown and perhaps a reload, and advancing time lowers all three. The
 * spread of a shot combines that bloom with the shooter's stance, and its result can serve as the
 * disc radius for the shot direction.
 */
#include "sim/weapon.h"

#include <algorithm>

namespace brisvane {

void WeaponState::advance(f32 dt) {
    cooldown = max(cooldown - dt, 0.f);
    bloom = max(bloom - stats.base_spread * stats.bloom_recovery * dt, 0.f);
    if (reload_left <= 0) return;

    // Rounds move only when the timer runs out. With a magazine of 30, 0 rounds loaded and 12 in
    // reserve, the clamp moves 12.
    reload_left = max(reload_left - dt, 0.f);
    if (reload_left == 0) {
        const auto moved = static_cast<u16>(std::clamp<int>(stats.magazine - rounds, 0, reserve));
        rounds += moved;
        reserve -= moved;
    }
}

void WeaponState::fire() {
    if (rounds > 0) --rounds;
    ++shots_fired;
    cooldown = 1 / stats.rate;
    bloom = min(bloom + stats.base_spread * stats.bloom_shot, stats.base_spread * stats.bloom_cap);
    if (rounds == 0 && reserve > 0) reload_left = stats.reload_s;
}

f32 weapon::suppress_mul(f32 suppression) { return 1 + 1.5f * clamp(suppression / 10, 0.f, 1.f); }

f32 weapon::aim_spread(const WeaponState& state, const Stance& stance) {
    constexpr f32 RUNNING_SPEED = 5;
    constexpr f32 FASTEST_SHARE = 1.4f;
    constexpr f32 SPRINTING_SPEED = 4;
    const auto when = [](bool applies, f32 factor) { return applies ? factor : 1; };

    const Weapon& gun = state.stats;
    const f32 steadiness = when(stance.aiming, gun.ads_mul) * when(stance.crouched, 0.75f);
    const f32 motion = min(stance.speed / RUNNING_SPEED, FASTEST_SHARE) * gun.move_mul * when(stance.aiming, 1.33f);
    const f32 factor = (motion + 1) * steadiness * when(stance.sprinting && stance.speed > SPRINTING_SPEED, 1.6f) *
                       when(stance.airborne, 2.5f);
    const f32 bloom = state.bloom * when(stance.aiming, 0.5f);
    // Suppression scales both parts, from 1 at 0 to 2.5 at 10, but stance factors other than
    // aiming leave the bloom alone.
    return suppress_mul(stance.suppression) * (bloom + factor * gun.base_spread);
}

std::array<f32, 4> weapon::recoil_kick(const Weapon& gun, i32 n) {
    const auto shot = static_cast<u32>(std::max(n, 1));
    const f32 strength = shot == 1 ? gun.first_kick : 1;

    // The same gun and shot number give the same kick. The shift leaves 24 bits, which an f32
    // holds exactly, so the noise lies in [0, 1).
    const u32 hash = ((gun.code * 0x9E3779B9u) ^ (shot * 0x85EBCA6Bu)) * 0xC2B2AE35u;
    const f32 noise = static_cast<f32>(hash >> 8) * 0x1p-24f;
    const f32 sway = std::sin(static_cast<f32>(gun.code) + static_cast<f32>(shot) * 1.3f);
    const f32 wobble = (2 * noise - 1) * 0.4f + sway * 0.6f;
    const f32 bias = gun.code % 2 == 0 ? 0.35f : -0.35f;
    return {strength * gun.kick_v, (wobble + bias) * gun.kick_h * std::sqrt(strength), gun.kick_recovery, 0.65f};
}

Vec3 ballistics::spread_dir(f32 yaw, f32 pitch, f32 spread, Rng& rng) {
    // Near the vertical a turn of yaw moves the shot less and less; this keeps the correction for that finite.
    constexpr f32 LEAST_COSINE = 0.2f;

    const f32 angle = rng.range(0, TAU);
    // The square root spreads shots evenly by area; without it they would crowd toward the centre.
    const f32 radius = std::sqrt(rng.f32()) * spread;
    const f32 shot_pitch = pitch + radius * std::sin(angle);
    const f32 shot_yaw = yaw + radius * std::cos(angle) / max(std::cos(pitch), LEAST_COSINE);
    return (Vec2{std::cos(shot_yaw), std::sin(shot_yaw)} * std::cos(shot_pitch)).at_z(std::sin(shot_pitch));
}

}  // namespace brisvane
