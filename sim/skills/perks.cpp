/*
 * Combines a loadout, the learned skills and the progression tree into the numbers used in play.
 * Skill effects come in as sums from Skills::fx, and most are applied as a factor of one plus the
 * sum. weapon and perks are computed independently; reserve_rounds then joins their results.
 * stamina_step keeps no state, so the caller feeds each returned stamina into the next tick.
 */
#include "sim/skills/perks.h"

#include "sim/movement.h"

namespace brisvane::skills {

u8 carry(Gear gear, Skills learned) {
    // The bonus is added to the base count, unlike the factors in perks. Jammers and shields have
    // no such bonus.
    const auto plus = [learned](f32 count, Fx::Kind extra) { return saturate<u8>(count + learned.fx(extra)); };
    switch (gear) {
        case Gear::FragGrenades: return plus(2, Fx::Grenades);
        case Gear::AvMines: return plus(tree().deploy[MINE].carry, Fx::Mines);
        case Gear::C4: return plus(tree().deploy[C4].carry, Fx::C4);
        case Gear::SensorJammer: return tree().deploy[JAMMER].carry;
        case Gear::Shield: return tree().deploy[SHIELD].carry;
        default: return 0;
    }
}

Perks perks(const Loadout& loadout, Skills learned) {
    // An effect of 0.25 gives 1.25, and no learned effect gives 1.
    const auto factor = [learned](Fx::Kind kind) { return 1 + learned.fx(kind); };
    const ArmourDef& armour = tree().armour[loadout.heavy];
    const bool medic = loadout.role == Role::Medkit;
    // The summed effect is itself the magnification, not an addition to 1; a sum of 0 means no
    // zoom skill and becomes 1 below.
    const f32 zoom = learned.fx(Fx::Zoom, loadout.primary);
    // Heavy armour alone gains HeavyHp, and light armour alone gains SpeedLight. A medkit halves
    // the revive time after the skill factor, which is held at 0.2 or more: an effect of -0.3
    // gives 0.7 * 0.5 = 0.35.
    return {
        .hp = loadout.heavy ? armour.hp + learned.fx(Fx::HeavyHp) : armour.hp,
        .speed = loadout.heavy ? armour.speed : armour.speed * factor(Fx::SpeedLight),
        .sprint_s = armour.sprint_s * factor(Fx::Sprint),
        .regen_s = armour.regen_s,
        .revive_mul = medic ? max(factor(Fx::ReviveTime), 0.2f) * 0.5f : 1,
        .revive_hp = medic ? min(0.5f + learned.fx(Fx::ReviveHp), 1.f) : 0.5f,
        .heal_rate = factor(Fx::HealRate),
        .heal_range = factor(Fx::HealRange),
        .resupply_rate = factor(Fx::ResupplyRate),
        .blast_mul = clamp(1 - learned.fx(Fx::Blast), 0.2f, 1.f),
        .repair = learned.fx(Fx::Repair),
        .jammer_radius = tree().deploy[JAMMER].radius * factor(Fx::JammerRadius),
        .shield_hp = tree().deploy[SHIELD].hp * factor(Fx::ShieldHp),
        .zoom = zoom > 0 ? zoom : 1,
        .carry_1 = carry(loadout.gear_1, learned),
        .carry_2 = carry(loadout.gear_2, learned),
        .extra_mags = saturate<u8>(learned.fx(Fx::ReserveMags)),
        .resupply_gear = learned.fx(Fx::ResupplyGear) > 0,
    };
}

Weapon weapon(Faction faction, const Loadout& loadout, Skills learned) {
    constexpr f32 TIGHTEST_SPREAD = 0.2f;
    const auto factor = [&](Fx::Kind kind) { return 1 + learned.fx(kind, loadout.primary); };
    // The class comes from the gun, not from the kit, so a medic with an LMG still gets the LMG.
    Weapon gun = soldier_class::weapon(faction, loadout.primary.soldier_class());
    gun.base_spread *= max(factor(Fx::Spread), TIGHTEST_SPREAD);
    for (f32* damage : {&gun.damage_max, &gun.damage_min}) *damage *= factor(Fx::Damage);
    for (f32* range : {&gun.range_near, &gun.range_mid, &gun.range_far}) *range *= factor(Fx::Range);
    gun.rate *= factor(Fx::Rof);
    gun.reload_s *= factor(Fx::ReloadMul);
    // Mag adds rounds rather than scaling, and a negative sum still leaves one round.
    gun.magazine = saturate<u16>(max(gun.magazine + learned.fx(Fx::Mag, loadout.primary), 1.f));
    return gun;
}

u16 reserve_rounds(const Weapon& gun, const Perks& perks) {
    // Pass the gun returned by weapon, so that spare magazines have the enlarged size. A rifle
    // with 30 rounds and 2 extra magazines gives 150 + 60 = 210.
    return static_cast<u16>(soldier_class::reserve_rounds(gun) + perks.extra_mags * gun.magazine);
}

StaminaStep stamina_step(f32 stamina, bool sprint, bool moving, f32 maximum, f32 regen_s) {
    constexpr f32 RECOVERED_SHARE = 0.3f;
    constexpr f32 JUST_EXHAUSTED = -0.001f;

    // Sized so that an empty bar fills in regen_s seconds, which must not be zero.
    const f32 refill = MOVE_TICK_S * maximum / regen_s;
    if (stamina < 0) {
        // Subtracting the negative stamina adds its magnitude. With a maximum of 10 the sign flips
        // back once 3 is reached; until then the result stays negative.
        const f32 regrown = refill - stamina;
        return {regrown >= RECOVERED_SHARE * maximum ? min(regrown, maximum) : -regrown, false};
    }
    if (sprint && moving && stamina > 0) {
        const f32 left = stamina - MOVE_TICK_S;
        // Exactly 0 would not count as exhausted on the next tick, so the bar drops just below it.
        // Sprint is still granted for this last tick.
        return {left <= 0 ? JUST_EXHAUSTED : left, true};
    }
    return {min(stamina + refill, maximum), false};
}

}  // namespace brisvane::skills
