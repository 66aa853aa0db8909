/*
 * Keeps the gun in hand and, while the player sits in the gunner's seat, his own gun aside.
 * Changes of team and class go through `equip`, which reaches the gun kept aside, so they are not
 * lost while he mans the mounted one.
 */
#include "client/held_weapon.h"

#include "sim/soldier_class.h"

namespace brisvane {
namespace {

constexpr u8 GUNNER_SEAT = 1;

WeaponState fresh(const Weapon& gun) { return {gun, soldier_class::reserve_rounds(gun)}; }

}  // namespace

HeldWeapon::HeldWeapon() : weapon(fresh(weapon::standard(faction_of_team(0)))) {}

void HeldWeapon::follow_team(u8 team) {
    if (team == weapon_team) return;
    weapon_team = team;
    // Forgetting the class makes the next block with a nonzero class equip that class's gun for
    // the new team, even if the class itself did not change.
    weapon_class_byte = 0;
    equip(fresh(weapon::standard(faction_of_team(team))));
}

void HeldWeapon::follow_content(const ContentBlock& block) {
    if (block.soldier_class != weapon_class_byte) {
        weapon_class_byte = block.soldier_class;
        if (const auto soldier = Class::from_code(block.soldier_class)) {
            equip(fresh(soldier_class::weapon(faction_of_team(weapon_team), *soldier)));
        }
    }

    const bool is_gunner = block.my_seat() == GUNNER_SEAT;
    if (is_gunner && !kept_weapon) kept_weapon = std::exchange(weapon, fresh(weapon::hmg()));
    if (!is_gunner && kept_weapon) weapon = *std::exchange(kept_weapon, std::nullopt);
}

}  // namespace brisvane
