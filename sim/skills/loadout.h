// What a soldier takes into a match.
#pragma once

#include "sim/skills/skills.h"
#include "sim/soldier_class.h"

namespace brisvane {

struct Primary : ClosedSet<Primary> {
    enum Code : u8 { Rifle, Lmg, Dmr, Count };
    constexpr Primary(Code value = Rifle) : ClosedSet(value) {}

    std::string_view name() const;
    /// The class that carries this gun without a role kit.
    Class soldier_class() const;
};

struct Role : ClosedSet<Role> {
    enum Code : u8 { NoKit, Medkit, AmmoBag, Count };
    constexpr Role(Code value = NoKit) : ClosedSet(value) {}

    std::string_view name() const;
    std::string_view description() const;
};

struct Gear : ClosedSet<Gear> {
    enum Code : u8 { Empty, FragGrenades, AvMines, C4, SensorJammer, Shield, Count };
    constexpr Gear(Code value = Empty) : ClosedSet(value) {}

    std::string_view name() const;
    std::string_view description() const;
    std::optional<Unlock> needs() const;
    /// The item's place among the tree's deployables.
    std::optional<size_t> deploy_index() const;
};

std::string_view armour_name(bool heavy);

/// A loadout as the wire and the scripts carry it, unchecked: primary, role, gear 1, gear 2, heavy flag.
struct LoadoutBytes : std::array<u8, 5> {};

struct Loadout {
    bool heavy = false;
    Primary primary;
    Role role;
    Gear gear_1;
    Gear gear_2;

    bool operator==(const Loadout&) const = default;

    static Loadout preset(Class soldier_class);

    /// None when a byte is outside its set.
    static std::optional<Loadout> from_bytes(const LoadoutBytes& bytes);
    LoadoutBytes bytes() const;

    Class soldier_class() const;

    /// Without what the skills do not unlock, and without the same gear twice.
    Loadout fixed(Skills learned) const;
    bool allowed(Skills learned) const { return fixed(learned) == *this; }
};

}  // namespace brisvane
