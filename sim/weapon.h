// Guns, their state while in use, and the spread and recoil of a shot. Angles are radians.
#pragma once

#include <array>

#include "sim/rng.h"
#include "sim/vec.h"

namespace brisvane {

enum class Faction : u8 { Halcyon, Vrg, Meridian };

inline Faction faction_of_team(i32 team) { return team == 0 ? Faction::Vrg : Faction::Halcyon; }

/// The fixed values of one gun.
struct Weapon {
    enum class Family : u8 { Rifle = 0, Lmg = 1, Dmr = 2, MountedHmg = 4 };

    f32 damage_max;
    f32 damage_min;
    /// Rounds per second.
    f32 rate;
    f32 reload_s;
    f32 range_near;
    f32 range_mid;
    f32 range_far;
    f32 muzzle_speed;
    /// Of a still, standing, unaimed shot. Also the unit of the three bloom values.
    f32 base_spread;
    f32 kick_v;
    f32 kick_h;
    /// Recoil factor of the first shot.
    f32 first_kick;
    f32 kick_recovery;
    /// Also seeds the recoil pattern.
    u32 code;
    /// Spread factor while aiming down the sights.
    f32 ads_mul;
    f32 move_mul;
    f32 bloom_shot;
    f32 bloom_cap;
    /// Per second.
    f32 bloom_recovery;
    u16 magazine;
    Family family;
};

/// One soldier's gun in use.
struct WeaponState {
    /// With a full magazine.
    WeaponState(const Weapon& gun, u16 spare_rounds) : stats(gun), rounds(gun.magazine), reserve(spare_rounds) {}

    f32 cooldown = 0;
    f32 reload_left = 0;
    u32 shots_fired = 0;
    f32 bloom = 0;
    Weapon stats;
    u16 rounds;
    u16 reserve;

    void advance(f32 dt);

    /// Checks nothing: the caller decides whether a shot happens. The shot that empties the magazine starts a reload.
    void fire();
};

namespace weapon {

/// The faction's rifle.
Weapon standard(Faction faction);
Weapon lmg(Faction faction);
Weapon dmr(Faction faction);
/// The heavy machine gun that is mounted on vehicles.
Weapon hmg();

/// What the shooter is doing.
struct Stance {
    /// Horizontal, m/s.
    f32 speed = 0;
    bool airborne = false;
    bool crouched = false;
    bool sprinting = false;
    bool aiming = false;
    /// 0..10.
    f32 suppression = 0;
};

f32 suppress_mul(f32 suppression);

/// The spread of the next shot.
f32 aim_spread(const WeaponState& state, const Stance& stance);

/// Of shot `n`, counted from 1: vertical kick, horizontal kick, and two recovery values for the view.
std::array<f32, 4> recoil_kick(const Weapon& gun, i32 n);

}  // namespace weapon

namespace ballistics {

/// The unit direction of a shot, spread evenly over a disc around the aim. Yaw turns from +x toward +y.
Vec3 spread_dir(f32 yaw, f32 pitch, f32 spread, Rng& rng);

}  // namespace ballistics
}  // namespace brisvane
