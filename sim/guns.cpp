// The values of every gun.
#include "sim/pacing.h"
#include "sim/weapon.h"

namespace brisvane::weapon {

Weapon standard(Faction faction) {
    const auto code = static_cast<u32>(faction);
    // Picks one of three values by the faction's number, which must be 0, 1 or 2 in the order of
    // these parameters.
    const auto by_faction = [code](f32 halcyon, f32 vrg, f32 meridian) {
        return std::array{halcyon, vrg, meridian}[code];
    };
    // Reload times are read from the pacing at the moment of the call, so a gun that was built
    // earlier keeps the times it got then.
    const Pacing& p = pacing::p();
    // Designated initialisers must follow the order in which Weapon declares its fields, here and
    // in the guns below.
    return {
        .damage_max = by_faction(20, 28, 24),
        .damage_min = by_faction(15, 18, 17),
        .rate = by_faction(12, 7.5f, 9.5f),
        .reload_s = by_faction(p.reload_halcyon_s, p.reload_vrg_s, p.reload_meridian_s),
        .range_near = by_faction(30, 20, 25),
        .range_mid = by_faction(180, 120, 150),
        .range_far = by_faction(260, 220, 240),
        .muzzle_speed = by_faction(900, 700, 800),
        .base_spread = by_faction(0.004f, 0.009f, 0.006f),
        .kick_v = by_faction(0.0065f, 0.0105f, 0.009f),
        .kick_h = by_faction(0.0024f, 0.0035f, 0.003f),
        .first_kick = by_faction(1.4f, 1.8f, 1.6f),
        .kick_recovery = by_faction(8, 6, 7),
        .code = 2 + code,
        .ads_mul = 0.35f,
        .move_mul = 0.6f,
        .bloom_shot = by_faction(0.22f, 0.35f, 0.3f),
        .bloom_cap = by_faction(1.3f, 1.6f, 1.5f),
        .bloom_recovery = by_faction(1.8f, 1.3f, 1.5f),
        .magazine = 30,
        .family = Weapon::Family::Rifle,
    };
}

// Starts from the faction's standard gun and adjusts it, so a change to standard carries over. For
// faction 0 the rate becomes 12 * 0.9 = 10.8 and the far range 260 * 1.1 = 286. Damage, muzzle
// speed and the near and middle ranges stay as they are in standard.
Weapon lmg(Faction faction) {
    Weapon gun = standard(faction);
    // A multiplication keeps the difference between the factions, while a plain assignment below
    // gives all three the same value.
    gun.rate *= 0.9f;
    gun.reload_s = pacing::p().reload_lmg_s;
    gun.range_far *= 1.1f;
    gun.base_spread *= 1.5f;
    gun.kick_v *= 0.8f;
    gun.kick_h *= 1.4f;
    gun.first_kick = 1.2f;
    gun.kick_recovery *= 0.8f;
    // Codes tell the kind of gun and the faction apart: 2 to 4 for standard, 12 to 14 here, 20 to
    // 22 for dmr and 9 for hmg. The ranges must not overlap.
    gun.code = 12 + static_cast<u32>(faction);
    gun.ads_mul = 0.3f;
    gun.move_mul = 0.9f;
    gun.bloom_shot = 0.18f;
    gun.bloom_cap = 2.2f;
    gun.bloom_recovery = 1;
    gun.magazine = 100;
    gun.family = Weapon::Family::Lmg;
    return gun;
}

// The faction changes nothing but the code; the other values are the same for all three.
Weapon dmr(Faction faction) {
    return {
        .damage_max = 45,
        .damage_min = 34,
        .rate = 4.5f,
        .reload_s = pacing::p().reload_dmr_s,
        .range_near = 40,
        .range_mid = 200,
        .range_far = 450,
        .muzzle_speed = 850,
        .base_spread = 0.0012f,
        .kick_v = 0.018f,
        .kick_h = 0.004f,
        .first_kick = 1,
        .kick_recovery = 9,
        .code = 20 + static_cast<u32>(faction),
        .ads_mul = 0.25f,
        .move_mul = 2,
        .bloom_shot = 1.2f,
        .bloom_cap = 4,
        .bloom_recovery = 4,
        .magazine = 20,
        .family = Weapon::Family::Dmr,
    };
}

// Takes no faction, so a single code is enough. Only the reload time can differ between calls, as
// it comes from the pacing.
Weapon hmg() {
    return {
        .damage_max = 25,
        .damage_min = 17,
        .rate = 10,
        .reload_s = pacing::p().reload_hmg_s,
        .range_near = 15,
        .range_mid = 150,
        .range_far = 300,
        .muzzle_speed = 880,
        .base_spread = 0.005f,
        .kick_v = 0.004f,
        .kick_h = 0.002f,
        .first_kick = 1,
        .kick_recovery = 9,
        .code = 9,
        .ads_mul = 0.6f,
        .move_mul = 0.3f,
        .bloom_shot = 0.12f,
        .bloom_cap = 2,
        .bloom_recovery = 1.5f,
        .magazine = 100,
        .family = Weapon::Family::MountedHmg,
    };
}

}  // namespace brisvane::weapon
