/*
 * Maps the soldier classes to their guns, spare ammunition and grenades.
 */
#pragma once

#include <algorithm>

#include "base/closed_set.h"
#include "sim/weapon.h"

namespace brisvane {

struct Class : ClosedSet<Class> {
    // Loadout::preset indexes its table by these codes, so a change of order must be made there
    // too.
    enum Code : u8 { Assault, Medic, Support, Marksman, Count };
    constexpr Class(Code value = Assault) : ClosedSet(value) {}

    /// The class with the nearest code.
    static Class clamped(i32 code) { return static_cast<Code>(std::clamp(code, 0, Count - 1)); }
};

namespace soldier_class {

inline Weapon weapon(Faction faction, Class soldier) {
    if (soldier == Class::Support) return weapon::lmg(faction);
    if (soldier == Class::Marksman) return weapon::dmr(faction);
    // Assault and Medic share the standard gun.
    return weapon::standard(faction);
}

/// The spare rounds that come with a fresh gun.
inline u16 reserve_rounds(const Weapon& gun) {
    // Spare rounds come in whole magazines of this gun: an LMG with 100 rounds gets 200. A gun
    // whose magazine was enlarged by skills therefore gets more.
    const auto magazines = [&gun](int count) { return static_cast<u16>(gun.magazine * count); };
    switch (gun.family) {
        case Weapon::Family::Lmg: return magazines(2);
        case Weapon::Family::Dmr: return magazines(6);
        case Weapon::Family::MountedHmg: return magazines(9);
        default: return magazines(5);
    }
}

inline u8 grenades(Class soldier) { return soldier == Class::Assault ? 2 : 0; }

}  // namespace soldier_class
}  // namespace brisvane
