// Loadouts, the player's progression record, and his kit in a match.
#include "client/net_client.h"

namespace brisvane {
namespace kit {
namespace {

/// A script's loadout: the low bytes of the first five entries.
std::optional<Loadout> lo(std::span<const i32> entries) {
    LoadoutBytes bytes;
    // A longer list is accepted and its extra entries are ignored. A short one gives an empty
    // result, which each caller turns into its own fallback.
    if (entries.size() < bytes.size()) return std::nullopt;
    // The cast wraps instead of clamping, so 257 becomes 1 and -1 becomes 255.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<u8>(entries[i]);
    return Loadout::from_bytes(bytes);
}

}  // namespace
}  // namespace kit

namespace {

/// The server's mask for a beta tester, who has every skill for free.
constexpr u64 BETA_MASK = ~u64{0};

// Joins the two halves of a skill mask. Both pass through u32 first, because a negative low half
// would otherwise be sign-extended and set the upper 32 bits as well: low -1 with high 0 must give
// 0xFFFFFFFF.
Skills skills_of(i32 low, i32 high) { return {u64{static_cast<u32>(high)} << 32 | static_cast<u32>(low)}; }

}  // namespace

FixedInts<5> NetClient::class_preset(i32 c) const { return ints(Loadout::preset(Class::clamped(c)).bytes()); }

i32 NetClient::loadout_class(IntView l) const {
    const std::optional<Loadout> loadout = kit::lo(l);
    return loadout ? loadout->soldier_class() : -1;
}

Ints NetClient::loadout_fixed(IntView l, i32 skills_lo, i32 skills_hi) const {
    const std::optional<Loadout> loadout = kit::lo(l);
    // The row has a fixed size, but the failure case needs an empty one, so both are returned as a
    // growable list.
    return loadout ? growable(ints(loadout->fixed(skills_of(skills_lo, skills_hi)).bytes())) : Ints();
}

Floats NetClient::loadout_stats(IntView l, i32 skills_lo, i32 skills_hi, i32 team) const {
    const std::optional<Loadout> loadout = kit::lo(l);
    if (!loadout) return {};
    const Skills learned = skills_of(skills_lo, skills_hi);
    // The reserve rounds below depend on both the perks and the gun, so these two are worked out
    // first from the same loadout and skills.
    const Perks perks = skills::perks(*loadout, learned);
    const Weapon gun = skills::weapon(faction_of_team(team), *loadout, learned);
    // The last value tells whether the skills allow the loadout. The stats before it are computed
    // even when they do not.
    return growable(floats(perks.hp, perks.speed, perks.sprint_s, gun.magazine, gun.rate, gun.damage_max, gun.range_far,
                           skills::reserve_rounds(gun, perks), perks.carry_1, perks.carry_2, perks.zoom,
                           loadout->allowed(learned)));
}

void NetClient::skills_query(Text server, Text name) {
    // Stored before the query goes out, so the name is in place by the time an answer can arrive.
    kit.skills.name = name;
    kit_send(server, kit::encode_query(name));
}

void NetClient::skill_edit(Text server, Text name, i32 op, i32 arg, IntView l) {
    // After this operation the sticky class would keep undoing the player's loadout.
    constexpr i32 OP_THAT_ENDS_CLASS_CHOICE = 5;
    // This happens even if the list below is too short or the request cannot be sent.
    if (op == OP_THAT_ENDS_CLASS_CHOICE) commands.class_choice.reset();
    // Operations that pass no usable list still send a full set of loadout bytes, those of a
    // default loadout.
    const LoadoutBytes loadout = kit::lo(l).value_or(Loadout()).bytes();
    // The operation keeps its low byte while the argument is clamped, so an argument of 300 is
    // sent as 255.
    kit_send(server, Edit{std::string(name), static_cast<u8>(op), saturate<u8>(arg), loadout}.encode());
}

FixedInts<24> NetClient::prog_info() const {
    const auto& [level, mask, saved_loadouts, skills_byte] = kit.skills.progress;
    // Skills held through the beta mask cost no points, so the sum over its bits is skipped.
    const u32 spent = mask == BETA_MASK ? 0 : Skills{mask}.spent();
    // The mask leaves as its low and then its high 32 bits, the same pair that skills_of joins
    // again for the loadout methods.
    return ints(kit.has_skills, level, kit.skills.experience, skills::points_for_level(level), spent, skills_byte,
                static_cast<u32>(mask), mask >> 32, kit.version, saved_loadouts);
}

bool NetClient::beta_unlocked() const { return kit.has_skills && kit.skills.progress.skills_mask == BETA_MASK; }

Text NetClient::prog_message() const { return kit.skills.message; }

i32 NetClient::skill_status(i32 i) const {
    // These numbers, 0 to 3, are what callers receive, so reordering the names changes the meaning
    // of the result.
    enum Status { LEARNABLE, LEARNED, LOCKED, NOT_POSSIBLE };
    const Progress& progress = kit.skills.progress;
    switch (Skills{progress.skills_mask}.can_learn(saturate<u32>(i), progress.level)) {
        case Skills::Verdict::MayLearn: return LEARNABLE;
        case Skills::Verdict::AlreadyLearned: return LEARNED;
        case Skills::Verdict::MissingPrerequisite: return LOCKED;
        default: return NOT_POSSIBLE;
    }
}

FixedInts<17> NetClient::kit_info() const {
    const KitBlock& b = kit.last_block;
    // Five times -1 fill the place of a missing second loadout, so the columns after it keep their
    // positions.
    const auto second =
        bit(b.flags, KitBlock::SECOND_LOADOUT_VALID_BIT) ? ints(b.second_loadout) : ints(-1, -1, -1, -1, -1);
    // The row holds integers, so stamina and sprint time go out in hundredths: a stamina of 0.75
    // becomes 75.
    return ints(kit.has_block, b.loadout, second, b.values_1_to_2, b.value_3, b.flags, saturate<i32>(kit.stamina * 100),
                saturate<i32>(kit.perks.sprint_s * 100));
}

Floats NetClient::deploys() const {
    return records(kit.last_block.deployables, [](const DeployNet& d) {
        return floats(d.id, d.bytes, d.pos, content::yaw(d.yaw), content::percent(d.hundredths));
    });
}

}  // namespace brisvane
