// The methods that answer from fixed tables, and how each treats an argument outside its table.
#include "client_fixture.h"

namespace brisvane {
namespace {

using testing::StartsWith;
using Tables = ClientTest;

// Arguments beyond a table are treated differently from method to method. Ranks and tiers are
// clamped at both ends, so rank -5 is the first and tier 7 the last. A branch is clamped below,
// but blank above. Reasons are blank on both sides. Assets take 257 but not -1, which fits a
// number cut to its low byte (1 and 255).
TEST_F(Tables, Names) {
    const std::pair<Text, Text> cases[] = {
        {client.rank_name(-5), "Recruit"},
        {client.rank_name(9), "Specialist"},
        {client.rank_name(59), "Major"},
        {client.rank_name(60), "Colonel"},
        {client.reason_name(23), "SPOT ASSIST"},
        {client.reason_name(24), ""},
        {client.reason_name(-1), ""},
        {client.asset_name(257), "MORTAR BATTERY"},
        {client.asset_name(-1), ""},
        {client.power_name(258), "REINFORCEMENT DELAY"},
        {client.branch_name(-1), "WEAPONS"},
        {client.branch_name(256), ""},
        {client.item_name(0, 2), "DMR"},
        {client.item_name(1, -1), "NO KIT"},
        {client.item_name(2, 6), ""},
        {client.item_name(7, 1), "HEAVY ARMOUR"},
        {client.item_desc(0, 0), ""},
        {client.item_desc(1, 257), ""},
        {client.item_desc(2, 1), "Frag grenades: two, thrown with the gear key."},
        {client.item_desc(3, 9), "Slower, shorter sprint. 130 health."},
        {client.tier_name(-3), "SMALL"},
        {client.tier_name(7), "BIG"},
        {client.tier_label(-1, 9), "TINY"},
        {client.tier_label(5, 2), "MEDIUM"},
    };
    for (const auto& [answer, expected] : cases) EXPECT_EQ(answer, expected);
    EXPECT_THAT(std::string(client.item_desc(2, 5)), StartsWith("A wall of light"));
}

TEST_F(Tables, RanksAndRules) {
    EXPECT_THAT(client.rank_info(-5), ElementsAre(1, 0, 400));
    // The values are the rank, the points where it starts and the points where the next begins:
    // 1130 is one short of rank 3. At the top rank there is no next, so the last value is 0.
    EXPECT_THAT(client.rank_info(1130), ElementsAre(2, 400, 1131));
    EXPECT_THAT(client.rank_info(2'000'000'000), ElementsAre(60, 181275, 0));
    EXPECT_THAT(client.lead_rules(), ElementsAre(75, 10, 20, 20, 10));
    EXPECT_THAT(client.explosive_rules(), ElementsAre(1.5f, 5, 1, 6, 8, 18, 3, 5, 9.81f, 90, 20, 4, 6));
    // An asset without an entry still gets a size, 1.3 each way, and not zeros.
    EXPECT_THAT(floats(client.asset_footprint(257), client.asset_footprint(-1)),
                ElementsAre(1.1f, 0.7f, 1, 1.3f, 1.3f, 1.3f));
    // Decimetres are clamped to what a u16 holds, 0 to 65535, before the division by ten.
    EXPECT_THAT(floats(client.dm_to_m(12345), client.dm_to_m(-1), client.dm_to_m(70000)),
                ElementsAre(1234.5f, 0, 6553.5f));
}

TEST_F(Tables, Guns) {
    EXPECT_THAT(client.class_weapon(0, -4), ElementsAre(30, 7.5f, 2.6f, 28, 220, 150, 2));
    // The factors are written out because the floats are compared exactly; 12 * 0.9f and 10.8f
    // need not be the same float.
    EXPECT_THAT(client.class_weapon(1, 2), ElementsAre(100, 12 * 0.9f, 5.5f, 20, 260 * 1.1f, 200, 0));
    EXPECT_THAT(client.class_weapon(256, 9), ElementsAre(20, 4.5f, 2.6f, 45, 450, 120, 0));
    EXPECT_THAT(client.hmg_weapon(), ElementsAre(100, 10, 4, 25, 300));
}

TEST_F(Tables, TheSkillTree) {
    EXPECT_EQ(client.skill_count(), 32);
    EXPECT_THAT(client.skill_meta(3), ElementsAre(0, 2, 5, 2, 2, 1));
    // Past the end there is no entry, but an index below zero counts as the first, as the next
    // line shows.
    EXPECT_THAT(client.skill_meta(32), IsEmpty());
    EXPECT_THAT(client.skill_text(-5), ElementsAre("w_rifle_grip", "Rifle foregrip", "Rifle spread 15% tighter."));
    for (const auto [kind, item, skill] :
         {std::array{3, 1, 26}, {3, 2, -1}, {2, 1, -1}, {2, 3, 20}, {2, 259, -1}, {0, 2, -1}}) {
        EXPECT_EQ(client.item_unlock_skill(kind, item), skill) << kind << " " << item;
    }
    // The points are the level + 2, and -7 counts as level 1, hence 3.
    EXPECT_THAT(ints(client.points_for_level(-7), client.points_for_level(60)), ElementsAre(3, 62));
}

TEST_F(Tables, Loadouts) {
    for (i32 c = 0; c < 4; ++c) EXPECT_EQ(client.loadout_class(client.class_preset(c)), c);
    EXPECT_THAT(client.class_preset(-4), ElementsAre(0, 0, 1, 0, 0));
    // A sixth value is ignored, and 257 passes as a first value.
    EXPECT_EQ(client.loadout_class(Ints{257, 0, 2, 0, 0, 9}), 2);
    // In turn: too few values, a fifth, a fourth and a first value out of range. One bad value
    // spoils the whole loadout.
    for (const Ints& bad : {Ints{0, 0, 0, 0}, Ints{0, 0, 0, 0, 2}, Ints{0, 0, 0, 6, 0}, Ints{-1, 0, 0, 0, 0}}) {
        EXPECT_EQ(client.loadout_class(bad), -1);
        EXPECT_THAT(client.loadout_fixed(bad, 0, 0), IsEmpty());
        EXPECT_THAT(client.loadout_stats(bad, 0, 0, 0), IsEmpty());
    }

    const Ints greedy{0, 0, 3, 3, 1};
    // Bit 20 is the skill that unlocks item 3 of kind 2, so only the third choice survives; the
    // locked ones fall back to 0. In the next line no skill bit is set, and the -1 in the last
    // argument unlocks nothing.
    EXPECT_THAT(client.loadout_fixed(greedy, 1 << 20, 0), ElementsAre(0, 0, 3, 0, 0));
    EXPECT_THAT(client.loadout_fixed(greedy, 0, -1), ElementsAre(0, 0, 0, 0, 0));
    // The last value tells whether everything chosen is unlocked. The stats are still given when
    // it is not.
    EXPECT_EQ(client.loadout_stats(greedy, 0, 0, 0).back(), 0);
    EXPECT_THAT(client.loadout_stats(Ints{0, 0, 1, 2, 1}, -1, 0, 1),
                ElementsAre(145, 0.9f, 6 * 1.3f, 45, 12, 20 * 1.08f, 260 * 1.15f, 315, 3, 4, 0.75f, 1));
}

}  // namespace
}  // namespace brisvane
