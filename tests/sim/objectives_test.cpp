/*
 * Writes small maps as text and checks what each mode makes of them: stages, needs, targets, an
 * escort's route and the camps. Stages, paths and targets refer to zones by index, so the expected
 * numbers depend on the order in which the zones are made. One test sets an environment variable
 * that for_mode reads, and clears it at the end.
 */
#include "sim/objectives/objectives.h"

#include <gmock/gmock.h>

#include "sim/camp.h"

namespace brisvane {
namespace {

using testing::ElementsAre;

const std::string ONE_LANE = "size 100 100 \n sector 10 10 90 90 \n";

MapDef staged_map() {
    std::string text = ONE_LANE + R"(
        stage 1 1
        fwd 1 30 30
        fwd 2 60 60
        mzone acq V01 1 1
        mzone acq R1 1 2
        mzone acq r1 9 9
        mzone acq R1 3 3
        mzone sup - 4 4
    )";
    // Stage 1 gets two points and stage 2 gets five, which become zones 0 and 1 and zones 2 to 6.
    // What a mode makes of the third stage therefore starts at zone 7.
    for (const int stage : {1, 1, 2, 2, 2, 2, 2, 3, 3}) text += concat("obj ", stage, " 0 ", 20 * stage, " 50\n");
    return MapDef::authored("staged", text);
}

/// Each stage as "kind need: labels".
std::vector<std::string> stages_of(const MapDef& map, MatchMode mode) {
    const Objectives objectives = Objectives::for_mode(map, mode, 1800);
    std::vector<std::string> stages;
    for (const Stage& stage : objectives.stages) {
        stages.push_back(concat(static_cast<int>(stage.kind), " ", stage.need, ":"));
        for (const size_t zone : stage.zones) stages.back() += concat(" ", objectives.zones[zone].label);
    }
    return stages;
}

TEST(Objectives, EachModeMakesItsOwnOfAMapsStages) {
    const MapDef map = staged_map();
    EXPECT_THAT(stages_of(map, MatchMode::Domination), ElementsAre("0 1: A B", "0 5: C D E F G", "2 1: HQ"));
    EXPECT_THAT(stages_of(map, MatchMode::Sabotage), ElementsAre("0 1: O1 O2", "1 5: A B D E E", "3 1: C"));
    EXPECT_THAT(stages_of(map, MatchMode::Acquisition), ElementsAre("0 1: A B", "0 5: C D E F G", "4 2: V1 X1"));
    EXPECT_THAT(stages_of(map, MatchMode::Suppression), ElementsAre());

    const Objectives sabotage = Objectives::for_mode(map, MatchMode::Sabotage, 1800);
    EXPECT_THAT((std::array{sabotage.target_a, sabotage.target_b, sabotage.target_c}), ElementsAre(2, 3, 7));
    EXPECT_EQ(Objectives::for_mode(map, MatchMode::Suppression, 1800).zones.at(0).pos, (Vec2{4, 4}));
}

TEST(Objectives, AnEscortFollowsTheNamedPointsAndBunkersOpenWithTheirStage) {
    const Objectives objectives = Objectives::for_mode(staged_map(), MatchMode::Acquisition, 1800);
    const Escort& escort = objectives.escorts.at(0);
    EXPECT_THAT(escort.route, ElementsAre(Vec2{1, 1}, Vec2{1, 2}, Vec2{3, 3}, Vec2{10, 10}));
    // Zones 7 and 8 are V1 and X1, and 9 and 10 are the two R1 points between them. The point r1
    // at (9, 9) is not on the route.
    EXPECT_THAT(escort.path, ElementsAre(7, 9, 10, 8));
    EXPECT_EQ(escort.heading, HALF_PI);
    ASSERT_EQ(objectives.bunker_zones.size(), 2u);
    EXPECT_TRUE(objectives.zones[objectives.bunker_zones[0].zone].open);
    EXPECT_FALSE(objectives.zones[objectives.bunker_zones[1].zone].open);
}

TEST(Objectives, WithoutStagesTheSectorsAndNamedPointsDecide) {
    EXPECT_EQ(stages_of(MapDef::build(8, 100, 1), MatchMode::Domination)[2], "5 16: A B C D E F G H A B C D E F G H");

    const MapDef map =
        MapDef::authored("", ONE_LANE + "zone 0 0 1 1 \n zone 0 0 2 2 \n zone 0 2 3 3 \n mzone sab a 7 7");
    std::vector<Vec2> targets;
    for (const Zone& zone : Objectives::for_mode(map, MatchMode::Sabotage, 1800).zones) targets.push_back(zone.pos);
    // The point named a takes the place of the zone at (1, 1), and the other two targets stay with
    // the map's zones.
    EXPECT_THAT(targets, ElementsAre(Vec2{7, 7}, Vec2{2, 2}, Vec2{3, 3}));
    EXPECT_THAT(stages_of(map, MatchMode::Acquisition), ElementsAre("4 0: V1 X1"));
}

TEST(Objectives, TheEnvironmentOverridesTheNeeds) {
    const MapDef map = staged_map();
    // A 0 ends as a need of 1, entries that are empty or no number leave the map's needs alone,
    // and 99 is cut to the two zones of stage 1.
    const std::pair<const char*, std::array<size_t, 2>> cases[] = {{"0, +2 ", {1, 2}}, {"x,,", {1, 5}}, {"99", {2, 5}}};
    for (const auto& [list, needs] : cases) {
        setenv("BRISVANE_STAGE_NEED", list, 1);
        const Objectives objectives = Objectives::for_mode(map, MatchMode::Domination, 1800);
        EXPECT_EQ((std::array{objectives.stages[0].need, objectives.stages[1].need}), needs) << list;
    }
    // The variable holds for the whole process, so it would also change the needs that other tests
    // expect.
    unsetenv("BRISVANE_STAGE_NEED");
}

TEST(Camps, OnePerSquadButOnlyOneInAnyPlace) {
    const MapDef generated = MapDef::build(8, 100, 1);
    // The counts fit two sides with squads of 32: 65 players make 32 a side and one camp each,
    // while 66 make 33 and two each. Even no players get 2 camps, and 65535 get only 16.
    for (const auto& [players, camps] : {std::pair(0, 2u), {65, 2u}, {66, 4u}, {256, 8u}, {65535, 16u}}) {
        EXPECT_EQ(camp::camps(generated, MatchMode::Domination, static_cast<u16>(players)).size(), camps) << players;
    }

    const MapDef map =
        MapDef::authored("", ONE_LANE + "camp a 0 9 \n camp d 7 8 \n mspawn sab d 0 5 5 \n mspawn dom d 0 6 6");
    const auto places = [&](MatchMode mode) {
        std::vector<Vec2> positions;
        for (const Camp& camp : camp::camps(map, mode, 16)) {
            EXPECT_EQ(std::tuple(camp.side, camp.safe, camp.gap), std::tuple(DEFENDERS, 7, 8));
            positions.push_back(camp.pos);
        }
        return positions;
    };
    // The mspawn line for Sabotage adds a camp at (5, 5) ahead of the one in the sector's far
    // corner, but the line for Domination adds none. The camp line for side a yields nothing in
    // either mode.
    EXPECT_THAT(places(MatchMode::Sabotage), ElementsAre(Vec2{5, 5}, Vec2{90, 90}));
    EXPECT_THAT(places(MatchMode::Domination), ElementsAre(Vec2{90, 90}));
}

}  // namespace
}  // namespace brisvane
