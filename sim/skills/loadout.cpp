/*
 * Describes the choices of a loadout and converts it between its typed form and five bytes. The
 * small tables are indexed by code, so their order must follow the enums. Bytes from outside pass
 * through from_bytes, which checks only their ranges; what the soldier has unlocked is applied
 * separately by fixed.
 */
#include "sim/skills/loadout.h"

namespace brisvane {

std::string_view Primary::name() const {
    constexpr std::string_view NAMES[] = {"RIFLE", "LMG", "DMR"};
    return NAMES[*this];
}

Class Primary::soldier_class() const {
    constexpr Class CLASSES[] = {Class::Assault, Class::Support, Class::Marksman};
    return CLASSES[*this];
}

std::string_view Role::name() const {
    constexpr std::string_view NAMES[] = {"NO KIT", "MEDKIT", "AMMO BAG"};
    return NAMES[*this];
}

std::string_view Role::description() const {
    constexpr std::string_view DESCRIPTIONS[] = {
        "",
        "Medkit: revive the downed (E) in half the time, heal squadmates near you.",
        "Ammo bag: refills the magazines and grenades of everyone near you.",
    };
    return DESCRIPTIONS[*this];
}

std::string_view Gear::name() const {
    constexpr std::string_view NAMES[] = {"EMPTY", "FRAG GRENADES", "AV MINES", "C4", "SENSOR JAMMER", "SHIELD"};
    return NAMES[*this];
}

std::string_view Gear::description() const {
    // Deployables take their words from the progression tree, so the first call may parse it. Frag
    // grenades have no entry there, and an empty slot yields empty text.
    if (const auto index = deploy_index()) return skills::tree().deploy_text[*index].description;
    return *this == FragGrenades ? "Frag grenades: two, thrown with the gear key." : "";
}

std::optional<Unlock> Gear::needs() const {
    // In the order of the deployables, as deploy_index gives it. Frag grenades and the empty slot
    // have no index and need no unlock.
    constexpr Unlock UNLOCKS[] = {Unlock::Mine, Unlock::C4, Unlock::Jammer, Unlock::Shield};
    const auto index = deploy_index();
    return index ? std::optional(UNLOCKS[*index]) : std::nullopt;
}

std::optional<size_t> Gear::deploy_index() const {
    // Gear codes from AvMines on run in the same order as skills::Deployable: SensorJammer is 4 -
    // 2 = 2, which is JAMMER. A new item that is not deployable must come before AvMines.
    return *this >= AvMines ? std::optional<size_t>(*this - AvMines) : std::nullopt;
}

std::string_view armour_name(bool heavy) { return heavy ? "HEAVY ARMOUR" : "LIGHT ARMOUR"; }

Loadout Loadout::preset(Class soldier_class) {
    // One entry per Class code, in the order Assault, Medic, Support, Marksman. Fields left out
    // keep their defaults: rifle, no kit, empty gear, light armour.
    constexpr Loadout PRESETS[] = {
        {.gear_1 = Gear::FragGrenades},
        {.role = Role::Medkit},
        {.primary = Primary::Lmg, .role = Role::AmmoBag},
        {.primary = Primary::Dmr},
    };
    return PRESETS[soldier_class];
}

std::optional<Loadout> Loadout::from_bytes(const LoadoutBytes& bytes) {
    const auto primary = Primary::from_code(bytes[0]);
    const auto role = Role::from_code(bytes[1]);
    const auto gear_1 = Gear::from_code(bytes[2]);
    const auto gear_2 = Gear::from_code(bytes[3]);
    // The heavy flag must be exactly 0 or 1. Duplicate or locked gear still passes here.
    if (!primary || !role || !gear_1 || !gear_2 || bytes[4] > 1) return std::nullopt;
    return Loadout{bytes[4] == 1, *primary, *role, *gear_1, *gear_2};
}

LoadoutBytes Loadout::bytes() const { return {{primary, role, gear_1, gear_2, heavy}}; }

Class Loadout::soldier_class() const {
    // The kit outranks the gun: a medkit carried with an LMG makes a Medic.
    if (role == Role::Medkit) return Class::Medic;
    if (role == Role::AmmoBag) return Class::Support;
    return primary.soldier_class();
}

Loadout Loadout::fixed(Skills learned) const {
    const auto if_unlocked = [learned](Gear gear) {
        const std::optional<Unlock> needed = gear.needs();
        return !needed || learned.unlocked(*needed) ? gear : Gear();
    };
    Loadout result{heavy && learned.unlocked(Unlock::Heavy), primary, role, if_unlocked(gear_1), if_unlocked(gear_2)};
    // Runs after the unlock check, so it compares what is really left. Two frag grenade slots
    // become one, and gear 2 stays in its slot when gear 1 was removed.
    if (result.gear_2 == result.gear_1) result.gear_2 = Gear::Empty;
    return result;
}

}  // namespace brisvane
