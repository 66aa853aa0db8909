#pragma once

#include "net/content.h"
#include "sim/weapon.h"

namespace brisvane {

/// The gun in the player's hands, which follows his team, his class, his kit and a mounted gun.
struct HeldWeapon {
    HeldWeapon();

    WeaponState weapon;
    /// His own gun, while he mans a mounted one.
    std::optional<WeaponState> kept_weapon;
    /// The team and the class that were last acted on.
    u8 weapon_team = 0;
    u8 weapon_class_byte = 0;

    /// Replaces the player's own gun. A mounted gun stays in his hands until he leaves it.
    void equip(const WeaponState& gun) { (kept_weapon ? *kept_weapon : weapon) = gun; }

    void follow_team(u8 team);

    /// Follows the block's class and seat.
    void follow_content(const ContentBlock& block);
};

}  // namespace brisvane
