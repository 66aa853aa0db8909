/*
 * Tests the way from map text to a finished map in three steps: reading single lines, assembling
 * sectors from them, and refusing what cannot be built. Reading is lenient, as a line that does
 * not fit is skipped and an odd optional word falls back to a default. Building is strict and
 * throws a FatalError. The expected values therefore show which default or limit each input ends
 * up with.
 */
#include "sim/map/map_text.h"

#include <gmock/gmock.h>

namespace brisvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives the least that a map needs, so a test can add just the lines it is about. The text comes
// last, so a size line in it replaces this one.
MapDef with_a_sector(const std::string& text) {
    return MapDef::authored("test", "size 300 300\nsector 10 10 290 290\n" + text);
}

TEST(MapText, LinesThatDoNotFitAreSkipped) {
    ParsedMap parsed;
    for (const char* line :
         {"Size 10 10", "size 10", "size 1,5 2", "size 10 # 20", "stage 0 2", "stage 9 1", "obj -1 0 5 5", "tier",
          "camp x 3", "mspawn xyz d 0 28 300", "mzone sab A 1", "wall 0 0 3 3", "pad boat 5 5"}) {
        EXPECT_FALSE(parse_map_line(parsed, line)) << line;
    }
    // None of the bad size lines has changed the default size.
    EXPECT_EQ(parsed.map.size, (Vec2{1000, 1000}));
    EXPECT_TRUE(parsed.map.stages.empty() && parsed.sites.empty() && parsed.map.obstacles.empty());
}

TEST(MapText, OptionalWordsFallBack) {
    const MapDef map = parse_map_text(R"(
        tier tiny 40
        tier TINIEST 70000
        stage 2.7 300
        mspawn SABOTAGE D x 28 300
        mspawn sab def +2 1 2
        fans 10 10 4 4 8 TIN
        bld 10 10 4 4 8 brick
        pile 1 1 2 2 x
        deck 1 1 2 2 0.7
        car 0 0 2 10 boat
        stack 5 5 2 9
        pad Jet 5 5 east
        pipe 0 0 20 0 1.5)")
                           .map;
    // The second tier line has an unknown name and a cap too large for a u16, so the first one
    // stands.
    EXPECT_EQ(map.size_tier(), std::pair(std::string_view("TINY"), u16{40}));
    // Stage 2.7 is cut to 2, the second stage, and its need of 300 stops at 255.
    EXPECT_EQ(map.stages.at(1).need, 255);
    // A capital D does not mean the defenders, so this spawn goes to the attackers, and with x for
    // a number it also answers for 3. The next one is read as 2 and does not.
    EXPECT_EQ(map.mode_spawn(MatchMode::Sabotage, ATTACKERS, 3), (Vec2{28, 300}));
    EXPECT_EQ(map.mode_spawn(MatchMode::Sabotage, DEFENDERS, 2), (Vec2{1, 2}));
    EXPECT_EQ(map.mode_spawn(MatchMode::Sabotage, DEFENDERS, 3), std::nullopt);

    using Drawn = std::tuple<int, f32, f32>;
    std::vector<Drawn> drawn;
    for (const Feature& f : map.features) drawn.emplace_back(static_cast<int>(f.kind), f.values[4], f.values[5]);
    // One feature for each of the eight lines from fans to pipe, in their order, so an unknown
    // word such as brick or boat does not cost the line.
    EXPECT_THAT(drawn, ElementsAre(Drawn(4, 0, 8), Drawn(17, 1, 8), Drawn(13, 0, 1.5f), Drawn(15, 0, 0.7f),
                                   Drawn(8, 0, 3.4f), Drawn(2, 2, 9), Drawn(19, 6, 0), Drawn(3, 1.2f, 1.5f)));
    EXPECT_EQ(map.obstacles.back().bottom, 0);
}

TEST(MapAssembly, WithoutStagesTheZoneAndBunkerLinesCount) {
    const MapDef map = MapDef::authored("test", R"(
        size 300 300
        bld 20 150 4 4 3
        sector 20 150 140 150 0 0 300 300
        zone 0 1 50 60
        zone 0 2 70 80
        zone 0 2 90 100
        bunker 0 20 152)");
    const Sector& sector = map.sectors[0];
    // Point 0 has no zone line and falls to the middle of the map. Point 2 has two, at (70, 80)
    // and (90, 100), and lies halfway between them.
    EXPECT_THAT(sector.zone_points, ElementsAre(Vec2{150, 150}, Vec2{50, 60}, Vec2{80, 90}));
    // After the bunker given, two lie 20 m to either side of the lane's middle at (80, 150), and
    // the last is on zone point 2.
    EXPECT_THAT(sector.bunkers, ElementsAre(Vec2{20, 152}, Vec2{80, 170}, Vec2{80, 130}, Vec2{80, 90}));
    EXPECT_THAT(sector.bunker_obstacles, ElementsAre(0, 1, 2, 3)) << "the lane end clears the building, but no bunker";
    EXPECT_TRUE(sector.dir.is_zero());
}

TEST(MapAssembly, EmptyStagesAreDroppedAndASectorHasAtMostFourBunkers) {
    std::string text = "obj 1 0 50 50 \n fwd 2 60 60 \n obj 3 0 70 70 \n zone 0 2 5 5 \n bunker 0 5 5 \n";
    for (int i = 1; i <= 5; ++i) text += concat("fwd 3 100 ", 30 * i, "\n");
    const MapDef map = with_a_sector(text);
    // Stage 2 has a forward but no objective, so it is dropped and stage 3 moves up to index 1.
    // Its five forwards are cut to four. The zone and bunker lines at (5, 5) are ignored because
    // there are stages.
    EXPECT_EQ(map.stages.size(), 2u);
    EXPECT_THAT(map.sectors[0].zone_points, ElementsAre(Vec2{50, 50}, Vec2{70, 70}, Vec2{150, 150}));
    EXPECT_THAT(map.sectors[0].bunker_stages, ElementsAre(1, 1, 1, 1));
}

TEST(MapAssembly, AnAssetWithoutASectorFindsOne) {
    const MapDef map = with_a_sector("sector 290 150 160 150 \n sensor 250 160 \n aaa 9 150 290 \n battery 1 20 50");
    std::vector<int> sectors;
    for (const AssetDef& asset : map.assets) sectors.push_back(asset.sector);
    // The sensor names no sector and there is no sector 9, so both go by position. The battery
    // lies nearer to lane 0 but keeps the sector 1 it names.
    EXPECT_THAT(sectors, ElementsAre(1, 0, 1));
}

TEST(MapBuilding, WhatCannotBeBuiltIsAFatalError) {
    EXPECT_THAT([] { MapDef::authored("void", "# nothing"); },
                ThrowsMessage<FatalError>("authored map void has no sectors"));
    for (const f32 side : {0.f, -5.f, 0.005f, NAN, F32_INFINITY, 1e6f}) {
        EXPECT_THROW(MapDef::build(8, side, 1), FatalError) << side;
    }

    // Each text is matched with a part of its own message, so being refused for some other reason
    // does not pass. The last road is no longer than the map, and it is its width that makes it
    // too large.
    const std::pair<const char*, const char*> texts[] = {
        {"size 0.01 50", "above 0.01 m"},
        {"size 16000 16000", "too large"},
        {"bld 1e9 5 1 1 1", "too far"},
        {"road 0 0 1e9 0 5", "length"},
        {"wall 0 0 inf 0 2", "length"},
        {"sand 0 0 nan 9", "length"},
        {"bridge 0 0 1e6 1e6 5", "length"},
        {"hall 50 50 20 1e12 5", "length"},
        {"size 4000 4000 \n road 0 0 4000 0 1e5", "large shapes"},
    };
    for (const auto& text : texts) {
        EXPECT_THAT([&] { with_a_sector(text.first); }, ThrowsMessage<FatalError>(HasSubstr(text.second)))
            << text.first;
    }
}

TEST(MapBuilding, EveryMapThatFitsTheWireBuilds) {
    EXPECT_EQ(MapDef::build(1, 6553.5f, 999).name, "domination-1x6554m");
    EXPECT_EQ(MapDef::build(8, 0.02f, 1008).terrain.cols, 2u);
    // The longest road and wall that fit run from corner to corner. With rows 2 m apart, 3277
    // steps reach 6554 m, just past the edge, and that takes 3278 rows.
    EXPECT_EQ(with_a_sector("size 6553.5 6553.5 \n road 0 0 6553.5 6553.5 9 \n wall 0 6553.5 6553.5 0 2").terrain.rows,
              3278u);
}

}  // namespace
}  // namespace brisvane
