// A soldier's gun, perks and stamina.
#include <gtest/gtest.h>

#include "sim/skills/perks.h"

namespace brisvane {
namespace {

TEST(Weapon, TheShotThatEmptiesTheMagazineStartsTheReload) {
    // The magazine holds 30, so the thirtieth shot starts the reload, which is still going after
    // 1.8 seconds and done after 2. It can only load the 20 rounds that are in reserve.
    WeaponState gun(weapon::standard(Faction::Halcyon), 20);
    for (int shot = 0; shot < 29; ++shot) gun.fire();
    EXPECT_EQ(gun.reload_left, 0);
    EXPECT_EQ(gun.bloom, 0.004f * 1.3f);
    gun.fire();
    gun.advance(1.8f);
    EXPECT_EQ(std::tuple(gun.rounds, gun.bloom, gun.cooldown), std::tuple(0, 0, 0));
    gun.advance(0.2f);
    EXPECT_EQ(std::pair(gun.rounds, gun.reserve), std::pair(u16{20}, u16{0}));

    // This is one shot more than there are rounds: the count stays at 0, and without a reserve no
    // reload starts.
    for (int shot = 0; shot < 21; ++shot) gun.fire();
    EXPECT_EQ(std::tuple(gun.rounds, gun.reload_left, gun.cooldown), std::tuple(0, 0, 1.f / 12));
}

TEST(Weapon, SpreadFollowsTheStance) {
    WeaponState gun(weapon::standard(Faction::Halcyon), 0);
    // Speed counts as a share of 5, up to 1.4, so 4 gives 0.8 and 9 is cut from 1.8. In the air,
    // 2.5 takes the place of the 1.6 for sprinting.
    const std::pair<weapon::Stance, f32> cases[] = {
        {{}, 1},
        {{.suppression = 99}, 2.5f},
        {{.speed = 9, .sprinting = true}, (1 + 1.4f * 0.6f) * 1.6f},
        {{.speed = 4, .airborne = true, .sprinting = true}, (1 + 0.8f * 0.6f) * 2.5f},
        {{.speed = 5, .crouched = true, .aiming = true}, (1 + 0.6f * 1.33f) * 0.35f * 0.75f},
    };
    for (const auto& [stance, factor] : cases) EXPECT_FLOAT_EQ(weapon::aim_spread(gun, stance), 0.004f * factor);
    gun.bloom = 0.002f;
    // Aiming halves the bloom, which is added after the stance has scaled the base spread.
    EXPECT_FLOAT_EQ(weapon::aim_spread(gun, {.aiming = true}), 0.001f + 0.004f * 0.35f);
}

TEST(Perks, EffectsCountOnlyForTheLoadoutThatTheyAreFor) {
    const Skills all{~u64{0}};
    const Perks medic = skills::perks({.primary = Primary::Dmr, .role = Role::Medkit, .gear_1 = Gear::C4}, all);
    EXPECT_EQ(std::tuple(medic.hp, medic.speed, medic.revive_mul, medic.revive_hp, medic.zoom, medic.carry_1),
              std::tuple(100, 1.05f, 0.35f, 1, 0.6f, 3));
    // With the same skills, this loadout gets none of the medic's gains in reviving and zoom.
    const Perks gunner = skills::perks({.primary = Primary::Lmg}, all);
    EXPECT_EQ(std::tuple(gunner.revive_mul, gunner.revive_hp, gunner.zoom, gunner.jammer_radius, gunner.shield_hp),
              std::tuple(1, 0.5f, 1, 60, 750));

    const Weapon lmg = skills::weapon(Faction::Halcyon, {.primary = Primary::Lmg}, all);
    EXPECT_EQ(lmg.magazine, 150);
    EXPECT_FLOAT_EQ(lmg.base_spread, 0.004f * 1.5f * 0.85f);
    EXPECT_FLOAT_EQ(lmg.rate, 12 * 0.9f * 1.08f);
}

TEST(Stamina, AnEmptiedBarRefusesSprintUntilItHasRegrownToThirtyPercent) {
    const auto sprint = [](f32 stamina) { return skills::stamina_step(stamina, true, true, 6, 3); };
    skills::StaminaStep step = sprint(0.01f);
    EXPECT_TRUE(step.sprint_allowed);
    // The 54 refused steps regrow 0.3 * 6 = 1.8, about 1/30 each. The refusal has to travel in the
    // stamina value, as nothing else passes from one call to the next.
    int refused = 0;
    while (!(step = sprint(step.stamina)).sprint_allowed) ++refused;
    EXPECT_EQ(refused, 54);
    EXPECT_EQ(skills::stamina_step(5.99f, true, false, 6, 3).stamina, 6);
}

}  // namespace
}  // namespace brisvane
