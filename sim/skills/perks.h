// What a loadout and the learned skills give a soldier.
#pragma once

#include "sim/skills/loadout.h"
#include "sim/weapon.h"

namespace brisvane {

struct Perks {
    f32 hp;
    /// A factor of the walking speed.
    f32 speed;
    /// Seconds of sprint in a full stamina bar.
    f32 sprint_s;
    /// Seconds in which an empty bar refills.
    f32 regen_s;
    f32 revive_mul;
    f32 revive_hp;
    f32 heal_rate;
    f32 heal_range;
    f32 resupply_rate;
    f32 blast_mul;
    f32 repair;
    f32 jammer_radius;
    f32 shield_hp;
    f32 zoom;
    u8 carry_1;
    u8 carry_2;
    u8 extra_mags;
    bool resupply_gear;
};

namespace skills {

/// How many of the item a soldier spawns with, whether or not it is unlocked.
u8 carry(Gear gear, Skills learned);

Perks perks(const Loadout& loadout = {}, Skills learned = {});

/// The loadout's primary weapon with the learned effects.
Weapon weapon(Faction faction, const Loadout& loadout, Skills learned);

u16 reserve_rounds(const Weapon& gun, const Perks& perks);

struct StaminaStep {
    f32 stamina;
    bool sprint_allowed;
};

/// One movement tick of a bar of `maximum` seconds. Negative stamina means exhausted: its magnitude regrows, and
/// sprint is refused until that reaches 30 % of the bar.
StaminaStep stamina_step(f32 stamina, bool sprint, bool moving, f32 maximum, f32 regen_s);

}  // namespace skills
}  // namespace brisvane
