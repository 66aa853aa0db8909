// The progression file: skill points, armour, deployables and the skill tree. data/progression.txt gives its format.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/closed_set.h"
#include "base/errors.h"

namespace brisvane {

struct Branch : ClosedSet<Branch> {
    enum Code : u8 { Weapons, FieldRoles, Demolition, TechAndArmour, Count };
    constexpr Branch(Code value = Weapons) : ClosedSet(value) {}

    std::string_view name() const {
        constexpr std::string_view NAMES[] = {"WEAPONS", "FIELD ROLES", "DEMOLITION", "TECH & ARMOUR"};
        return NAMES[*this];
    }
};

/// An item that only a skill makes available.
enum class Unlock : u8 { Heavy, Mine, C4, Jammer, Shield };

/// What a skill changes.
struct Fx {
    enum Kind : u8 {
        // Of one primary weapon.
        Spread,
        Damage,
        Range,
        Rof,
        ReloadMul,
        Mag,
        Zoom,
        // Of the soldier.
        ReviveTime,
        ReviveHp,
        HealRate,
        HealRange,
        ResupplyRate,
        ResupplyGear,
        ReserveMags,
        Grenades,
        Mines,
        C4,
        Repair,
        Blast,
        Sprint,
        SpeedLight,
        HeavyHp,
        JammerRadius,
        ShieldHp,
    };

    Kind kind = Spread;
    /// The `Primary` code for a weapon effect; 0 for the others.
    u8 weapon = 0;

    bool operator==(const Fx&) const = default;
};

struct ArmourDef {
    f32 hp = 0;
    f32 speed = 0;
    f32 sprint_s = 0;
    f32 regen_s = 0;
};

struct DeployDef {
    f32 hp = 0;
    f32 arm_s = 0;
    f32 trigger = 0;
    f32 reach = 0;
    f32 vehicle = 0;
    f32 bunker = 0;
    f32 radius = 0;
    f32 infantry = 0;
    f32 width = 0;
    f32 height = 0;
    u8 carry = 0;
    u8 max = 0;
};

namespace skills {

/// A skill's number is its bit in a 64-bit set.
inline constexpr size_t MAX_SKILLS = 64;

/// Places in `Tree::deploy` and `Tree::deploy_text`.
enum Deployable : u8 { MINE, C4, JAMMER, SHIELD };

struct Node {
    std::string id;
    std::string name;
    std::string description;
    /// Earlier nodes, all of which are needed.
    std::vector<size_t> prereqs;
    std::vector<std::pair<Fx, f32>> effects;
    Branch branch;
    std::optional<Unlock> unlock;
    u8 row = 0;
    u8 cost = 0;
};

struct ItemText {
    std::string name;
    std::string description;
};

}  // namespace skills

struct Tree {
    std::vector<skills::Node> nodes;
    /// Light, then heavy.
    std::array<skills::ItemText, 2> armour_text;
    std::array<skills::ItemText, 4> deploy_text;
    std::array<ArmourDef, 2> armour;
    std::array<DeployDef, 4> deploy;
    u32 points_start = 0;
    u32 points_per_level = 0;
};

namespace skills {

/// The first problem ends the parse.
Result<Tree> parse(std::string_view text);

/// The tree of the compiled-in text, parsed once for the whole process.
const Tree& tree();

}  // namespace skills
}  // namespace brisvane
