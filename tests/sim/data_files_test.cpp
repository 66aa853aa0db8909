// The pacing file and the progression file.
#include <gmock/gmock.h>

#include "base/text.h"
#include "sim/pacing.h"
#include "sim/skills/skills.h"

namespace brisvane {
namespace {

TEST(PacingFile, TheEmbeddedTextSetsEveryKey) {
    // A field added to Pacing or taken from it changes its size, so this stops compiling until the
    // count here is changed as well.
    static_assert(sizeof(Pacing) == 114 * sizeof(f32));
    EXPECT_EQ(pacing::p().match_min_domination, 20);
    EXPECT_EQ(pacing::p().stage_min_s, 360);
    EXPECT_EQ(pacing::p().reload_hmg_s, 4);
}

TEST(PacingFile, TheFirstProblemIsReported) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a\r\n\r\n  \r\n foo # b", "line 4: expected key = value, got 'foo'"},
        {"revive_s =", "line 1: revive_s: '' is not a number"},
        {"nothing = 1 = 2", "line 1: nothing: '1 = 2' is not a number"},
        {"Revive_s = 1", "line 1: unknown key 'Revive_s'"},
        {"revive_s = 1\nrevive_s=2\nfoo", "line 2: revive_s given twice"},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(Pacing::parse(text).error(), error);
    EXPECT_THAT(Pacing::parse("match_min_other = 1").error(),
                testing::StartsWith("missing keys: match_min_domination, intermission_s, "));
}

TEST(ProgressionFile, TheEmbeddedTreeCosts68) {
    // Every bit of the mask is set, so the sum takes in the cost of the whole tree.
    EXPECT_EQ(Skills{~u64{0}}.spent(), 68u);
    EXPECT_EQ(skills::tree().deploy[skills::C4].max, 4);
}

TEST(ProgressionFile, NumbersAreClampedAndTextsKeepTheirBars) {
    Result<Tree> tree = skills::parse(R"(
        | no head
        armour heavy regen_s=0.1
        deploy shield
        skill a branch=tech row=300 cost=2.9 fx=dmr_reload_mul:0.5,shield_hp:2 |  A # 1 | b | c
    )");
    EXPECT_EQ(tree->armour[1].regen_s, 0.5f);
    EXPECT_EQ(tree->deploy[skills::SHIELD].max, 1);
    const skills::Node& node = tree->nodes.at(0);
    // The row of 300 stops at 255 and the cost of 2.9 loses its fraction. Only the first two bars
    // separate texts, so the third stays in the description, and # does not start a comment inside
    // a name.
    EXPECT_EQ(std::tuple(node.row, node.cost, node.name, node.description), std::tuple(255, 2, "A # 1", "b | c"));
    EXPECT_EQ(node.effects, (decltype(node.effects){{{Fx::ReloadMul, 2}, 0.5f}, {{Fx::ShieldHp}, 2}}));
}

TEST(ProgressionFile, TheFirstProblemIsReported) {
    const std::string skill = "skill a branch=field ";
    std::string too_many;
    for (int i = 0; i < 65; ++i) too_many += skill + "\n";
    // Where a line has two problems, the first one counts: start before per_level, branch before
    // row. The comma at the end of req leaves an empty name, hence the message that ends in a
    // space.
    const std::pair<std::string, const char*> cases[] = {
        {"# a\n\nhat", "line 3: unknown record hat"},
        {"points start=x per_level=y", "line 1: bad start"},
        {"armour hp=x", "line 1: armour light|heavy"},
        {"deploy tank", "line 1: deploy mine|c4|jammer|shield"},
        {"skill", "line 1: skill needs an id"},
        {"skill a branch=Weapons row=x", "line 1: bad branch"},
        {skill + "unlock=tank", "line 1: unknown unlock tank"},
        {skill + "fx=heal_rate:1,,blast:2", "line 1: fx name:value"},
        {skill + "fx=pistol_spread:x", "line 1: unknown effect pistol_spread"},
        {skill + "fx=heal_rate:x", "line 1: fx value"},
        {skill + "req=a", "skill a: prerequisite a must come first"},
        {skill + "\nskill b branch=field req=a,", "skill b: unknown prerequisite "},
        {too_many, "more than 64 skills"},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(skills::parse(text).error(), error);
}

}  // namespace
}  // namespace brisvane
