/*
 * Checks each embedded map against a hand-kept table of facts, using both its raw text and the
 * MapDef built from it. The test parameter is an index that picks the same map in MAPS, in
 * embedded_maps() and in each row of BUDGETS, so all three must keep one order. The text serves to
 * count lines and read what was declared, while the built map serves to measure distances and to
 * walk. The walking tests lean on walkable::connects, which a separate test at the end tries on
 * small strips with a known answer.
 */
#include "sim/map/embedded_maps.h"

#include <gtest/gtest.h>

#include <map>

#include "sim/camp.h"
#include "sim/map/map_text.h"
#include "sim/pacing.h"
#include "walkable.h"

namespace brisvane {
namespace {

using Tally = std::map<std::string, int>;

// What one stage of a map should hold. The objectives are compared as one string, so their order
// counts too: "0[V1]1[V2]" is V1 in sector 0, then V2 in sector 1.
struct StageFacts {
    /// The sector of each objective, as a digit, followed by its label in brackets if it has one.
    std::string objectives;
    int need;
    // Only the number of forwards is compared, not where they stand.
    size_t forwards;
};

struct MapFacts {
    std::string key;
    Vec2 size;
    Vec2 core;
    std::string_view tier;
    u16 cap;
    // A pointer to a member, so the distance is looked up in the pacing values when the test runs
    // and follows a change to them.
    f32 Pacing::*stage_gap;
    size_t sectors;
    /// The sectors' bounds are the cells between these lines, row by row; no lines, no bounds.
    std::vector<f32> xs{}, ys{};
    std::vector<StageFacts> stages;
    /// An AAA and a mortar battery in every sector, and one sensor.
    bool has_assets = true;
    /// How many lines start with these words, for every pad, mode zone and mode spawn.
    Tally placed{};
};

// clang-format off
const MapFacts MAPS[] = {
    {.key = "caspian-refinery", .size = {1900, 1900}, .core = {950, 950},
     .tier = "BIG", .cap = 256, .stage_gap = &Pacing::stage_gap_big_m, .sectors = 4,
     .stages = {{"00112233", 7, 4}, {"00112233", 6, 4}, {"0[HQ]", 1, 0}}},
    {.key = "tarnholm-terminus", .size = {1920, 1920}, .core = {960, 960},
     .tier = "BIG", .cap = 256, .stage_gap = &Pacing::stage_gap_big_m, .sectors = 4,
     .stages = {{"00112233", 6, 4}, {"00112233", 6, 4}, {"0[HQ]", 1, 0}}},
    {.key = "kennick-rail-yard", .size = {720, 388.8f}, .core = {250, 195},
     .tier = "SMALL", .cap = 64, .stage_gap = &Pacing::stage_gap_small_m, .sectors = 1,
     .stages = {{"000", 2, 1}, {"00", 0, 1}, {"0[C]", 1, 0}}, .has_assets = false,
     .placed = {{"mzone sab A", 1}, {"mzone sab B", 1}, {"mzone sab C", 1}, {"mzone sup -", 7},
                {"mspawn sab a 0", 1}, {"mspawn sab a 1", 1}, {"mspawn sab a 2", 1}, {"mspawn sab a 3", 1},
                {"mspawn sab d 0", 1}, {"mspawn sab d 1", 1},
                {"mspawn sup a 0", 1}, {"mspawn sup a 1", 1}, {"mspawn sup a 2", 1}, {"mspawn sup a 3", 1},
                {"mspawn sup d 0", 1}, {"mspawn sup d 1", 1}, {"mspawn sup d 2", 1}, {"mspawn sup d 3", 1}}},
    {.key = "halden-bay-depot", .size = {1090.65f, 1042.5f}, .core = {560, 1060},
     .tier = "MEDIUM", .cap = 128, .stage_gap = &Pacing::stage_gap_medium_m, .sectors = 2,
     .stages = {{"0011", 3, 2}, {"0011", 3, 2}, {"0[V1]1[V2]", 0, 0}}, .has_assets = false,
     .placed = {{"mzone acq V1", 1}, {"mzone acq R1", 8}, {"mzone acq X1", 1},
                {"mzone acq V2", 1}, {"mzone acq R2", 19}, {"mzone acq X2", 1}}},
    {.key = "vesna-crossing", .size = {500, 760}, .core = {250, 590},
     .tier = "SMALL", .cap = 64, .stage_gap = &Pacing::stage_gap_small_m, .sectors = 1,
     .xs = {0, 500}, .ys = {0, 760},
     .stages = {{"000", 2, 1}, {"00", 0, 1}, {"0[HQ]", 0, 0}},
     .placed = {{"pad truck", 4}}},
    {.key = "kolva-ridge", .size = {1000, 1070}, .core = {500, 880},
     .tier = "MEDIUM", .cap = 128, .stage_gap = &Pacing::stage_gap_medium_m, .sectors = 2,
     .xs = {0, 500, 1000}, .ys = {0, 1070},
     .stages = {{"000111", 4, 2}, {"000111", 4, 2}, {"1[HQ]", 0, 0}},
     .placed = {{"pad truck", 8}, {"pad apc", 4}, {"pad aa", 2}, {"pad aapit", 2}}},
    {.key = "murk-front", .size = {2000, 1720}, .core = {1000, 1500},
     .tier = "HUGE", .cap = 256, .stage_gap = &Pacing::stage_gap_huge_m, .sectors = 8,
     .xs = {0, 500, 1000, 1500, 2000}, .ys = {0, 900, 1720},
     .stages = {{"00112233", 6, 4}, {"00112233", 5, 4}, {"44556677", 6, 4}, {"6[HQ]", 0, 0}},
     .placed = {{"pad apc", 16}, {"pad mbt", 8}, {"pad aa", 4}, {"pad aapit", 4}, {"pad aheli", 4}, {"pad theli", 4},
                {"pad jet", 2}, {"pad battery", 2}}},
    {.key = "soroka-yard", .size = {360, 500}, .core = {180, 305},
     .tier = "TINY", .cap = 32, .stage_gap = &Pacing::stage_gap_tiny_m, .sectors = 1,
     .xs = {0, 360}, .ys = {0, 500},
     .stages = {{"000", 2, 1}, {"0[HQ]", 0, 0}}},
};

/// How many lines of a keyword each map is meant to have, in the order of `MAPS`.
const std::map<std::string, std::array<int, std::size(MAPS)>> BUDGETS = {
    {"bld",    {631,  490, 134, 122, 112, 311, 1080, 55}},
    {"fans",   {  1,    0,   0,   0,   0,   0,    0,  0}},
    {"hall",   {  0,    0,  15,  15,   1,   1,    1,  1}},
    {"cont",   {805,  597,  67, 180, 177, 457, 1612, 61}},
    {"tent",   {  8,    8,  39,  18,   4,   8,   16,  4}},
    {"pile",   {137,   88, 188, 305,  28,  95,  346,  7}},
    {"deck",   {  0,    0,  54,  39,   0,   0,    0,  0}},
    {"car",    {  0,    0,  19,   6,   0,   0,    0,  0}},
    {"stack",  { 27,   19,   3,   2,   3,   6,    8,  3}},
    {"tank",   { 91,   49,  17,   7,   2,   6,   16,  0}},
    {"tree",   {978, 1509, 419, 870, 201, 601, 1962, 88}},
    {"wall",   {282,  290, 156, 240,  30,  95,  367, 23}},
    {"sand",   {220,  203, 170, 153,  80, 185,  573, 47}},
    {"pipe",   { 70,   85,   0,   0,   0,   0,    0,  0}},
    {"crane",  {  0,    0,   0,   3,   0,   0,    0,  0}},
    {"bridge", {  0,    0,   1,   1,   0,   0,    0,  0}},
    {"rock",   {  0,    0,  91, 340,   0,   0,    0,  0}},
    {"hill",   { 90,   85,  13,  39,  28,  56,  144,  7}},
    {"cliff",  {204,  215,   0,   0,   0,   0,    0,  0}},
    {"pond",   { 12,  379,   4, 341,   0,   0,    0,  0}},
    {"road",   {223,  216, 188, 597,  12,  32,  112,  8}},
    {"rail",   {  0,    0,  66,  10,   0,   0,    0,  0}},
    {"zone",   {}},
    {"bunker", {}},
    {"camp",   {}},
};
// clang-format on

/// One straight piece of a road, rail or bridge.
struct Way {
    Vec2 a, b;
    f32 width;

    /// Whether `test` holds anywhere along the middle line.
    template <class Test>
    bool anywhere(Test test) const {
        // At least two steps per metre: a piece 10 m long gives 20 steps and so 21 points, both
        // ends included. Something narrower than a step can slip between two points.
        const f32 samples = std::ceil(a.dist(b) * 2);
        for (f32 i = 0; i <= samples; ++i) {
            if (test(a + (b - a) * (i / samples))) return true;
        }
        return false;
    }

    // A box round the whole piece, widened by half its width on every side. It is a cheap first
    // test that spares most pairs the walk along the middle line.
    Rect bounds() const { return Rect::spanning(a, b).grown(width / 2); }

    // A road 8 m wide runs into a box when a sampled point of its middle line is less than 4 m
    // from it. At exactly 4 m they only touch, which is allowed.
    bool runs_into(const Rect& box) const {
        return bounds().overlaps(box) && anywhere([&](Vec2 p) { return box.distance(p) < width / 2; });
    }

    // Only the other's width counts here, so the test is not symmetric: this middle line must come
    // onto the other way. Two roads whose edges touch side by side do not meet.
    bool meets(const Way& other) const {
        return bounds().overlaps(other.bounds()) &&
               anywhere([&](Vec2 p) { return seg_dist(p, other.a, other.b) < other.width / 2; });
    }
};

std::string place(Vec2 p) { return concat("(", std::lround(p.x), ", ", std::lround(p.y), ")"); }

// GoogleTest makes a new fixture for each test, so every test builds its map afresh and cannot
// disturb another.
class EmbeddedMapTest : public testing::TestWithParam<size_t> {
protected:
    const MapFacts& facts = MAPS[GetParam()];
    const std::string_view text = embedded_maps()[GetParam()].text;
    // Ids run on from the first embedded one in the order of the texts. The comparison of names in
    // HasItsSizeTierAndSectors would show a shift between them.
    const MapDef map = MapDef::build(0, 0, FIRST_EMBEDDED_MAP_ID + GetParam());

    std::vector<std::string_view> lines_of(std::string_view keyword) const {
        std::vector<std::string_view> lines = split(text, '\n');
        // The space ends the keyword, so that a longer word with the same beginning is not
        // counted.
        const std::string start = concat(keyword, " ");
        std::erase_if(lines, [&](std::string_view line) { return !line.starts_with(start); });
        return lines;
    }

    std::vector<Way> ways(std::initializer_list<FeatureKind> kinds) const {
        std::vector<Way> found;
        for (const auto& [v, kind] : map.features) {
            // The first four values are read as the two ends and the fifth as the width, so ask
            // only for kinds that are laid out as a Way.
            if (std::ranges::count(kinds, kind) > 0) found.push_back({{v[0], v[1]}, {v[2], v[3]}, v[4]});
        }
        return found;
    }

    /// The whole ground plan of each line, even of a hall, which is many boxes.
    std::vector<Rect> footprints(std::string_view keyword) const {
        std::vector<Rect> found;
        for (const std::string_view line : lines_of(keyword)) {
            // Parsed by itself, so that the first obstacle is the line's own. A line that makes
            // neither a hall nor an obstacle throws at the lookup below.
            const MapDef alone = parse_map_text(line).map;
            found.push_back(alone.halls.empty() ? Rect(alone.obstacles.at(0))
                                                : Rect{alone.halls[0].min, alone.halls[0].max});
        }
        return found;
    }

    // Expects a way on foot from the start of the sector's lane to within 3 m of the given point.
    // A failed assertion leaves only this helper, so the calling test goes on to its next point.
    void expect_walk(size_t sector, Vec2 to) const {
        const Vec2 from = map.sectors.at(sector).lane_a;
        const Vec3 goal = map.nearest_standing(to.x, to.y);
        // nearest_standing gives a point in any case, so it has to be checked that one can stand
        // there and that it is not far from the place asked for.
        ASSERT_TRUE(map.standing_at(goal.x, goal.y) && goal.xy().dist(to) <= 3) << "no standing at " << place(to);
        EXPECT_TRUE(walkable::connects(map, map.nearest_standing(from.x, from.y), goal))
            << "no way from " << place(from) << " to " << place(to);
    }
};

TEST_P(EmbeddedMapTest, EveryLineIsAcceptedAndEndsInCrLf) {
    ASSERT_TRUE(text.starts_with("# ") && text.ends_with('\n'));
    ParsedMap parsed;
    // The last newline is cut off first, so that no empty piece after it is expected to end in a
    // carriage return. The other carriage returns stay on, and the parser has to accept them.
    for (const std::string_view line : split(text.substr(0, text.size() - 1), '\n')) {
        ASSERT_TRUE(line.ends_with('\r')) << line;
        EXPECT_TRUE(parse_map_line(parsed, line)) << line;
    }
}

TEST_P(EmbeddedMapTest, HasItsSizeTierAndSectors) {
    EXPECT_EQ(map.name, facts.key);
    EXPECT_EQ(map.size, facts.size);
    EXPECT_EQ(map.tier, facts.tier);
    EXPECT_EQ(map.player_cap, facts.cap);

    // The base, the core and the bounds are compared as the text declares them, before a map is
    // built from it.
    const ParsedMap parsed = parse_map_text(text);
    EXPECT_EQ(parsed.base, 4);
    EXPECT_EQ(parsed.core, facts.core);
    ASSERT_EQ(parsed.lanes.size(), facts.sectors);
    for (size_t i = 0; i < facts.sectors; ++i) {
        const std::optional<Rect>& bounds = parsed.lanes[i].bounds;
        ASSERT_EQ(bounds.has_value(), !facts.xs.empty());
        if (!bounds) continue;
        // Sectors fill the grid row by row. With five x lines there are four columns, so sector 6
        // of murk-front is in column 2 of row 1 and spans (1000, 900) to (1500, 1720).
        const size_t column = i % (facts.xs.size() - 1), row = i / (facts.xs.size() - 1);
        EXPECT_EQ(bounds->min, (Vec2{facts.xs[column], facts.ys[row]}));
        EXPECT_EQ(bounds->max, (Vec2{facts.xs[column + 1], facts.ys[row + 1]}));
    }
}

TEST_P(EmbeddedMapTest, HasItsStages) {
    // This must stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(map.stages.size(), facts.stages.size());
    for (size_t i = 0; i < map.stages.size(); ++i) {
        std::string objectives;
        for (const auto& [label, pos, sector] : map.stages[i].objectives) {
            objectives += label.empty() ? concat(sector) : concat(sector, "[", label, "]");
            // The sector an objective names must also be the one its position falls in.
            EXPECT_EQ(map.sector_at(pos), sector) << place(pos);
        }
        EXPECT_EQ(objectives, facts.stages[i].objectives);
        EXPECT_EQ(map.stages[i].need, facts.stages[i].need);
        EXPECT_EQ(map.stages[i].forwards.size(), facts.stages[i].forwards);
    }
}

TEST_P(EmbeddedMapTest, HasItsAssetsPadsAndModePoints) {
    Tally expected = facts.placed;
    for (size_t sector = 0; facts.has_assets && sector < facts.sectors; ++sector) {
        // Each sector has its own key for the AAA and the battery, but the sensor's key is shared
        // and set to 1 again each time, so one is expected however many sectors there are.
        expected[concat("aaa ", sector)] = expected[concat("battery ", sector)] = expected["sensor"] = 1;
    }

    Tally placed;
    for (const std::string_view keyword : {"aaa", "battery", "sensor", "pad", "mzone", "mspawn"}) {
        for (const std::string_view line : lines_of(keyword)) {
            const std::vector<std::string_view> words = split_words(line);
            const size_t numbers = keyword == "pad" ? 3 : 2;  // the position, and a pad's rotation
            // The words are views into the line, so the line can be cut where the first of the
            // trailing numbers begins. "pad truck 5 5 90" is counted as "pad truck", and "mspawn
            // sab a 0 10 20" as "mspawn sab a 0".
            ++placed[std::string(trim({line.data(), words[words.size() - numbers].data()}))];
        }
    }
    // Comparing whole tallies also catches lines of a kind the table does not mention.
    EXPECT_EQ(placed, expected);
}

TEST_P(EmbeddedMapTest, KeepsWithinFifteenPercentOfItsSceneryBudget) {
    for (const auto& [keyword, budgets] : BUDGETS) {
        const int budget = budgets[GetParam()];
        const int count = static_cast<int>(lines_of(keyword).size());
        // Multiplied out to stay in whole numbers. A budget of 7 allows a difference of 1, as 100
        // is within 105 and 200 is not. A budget of 0 allows no line at all, which rules out zone,
        // bunker and camp lines.
        EXPECT_LE(100 * std::abs(count - budget), 15 * budget) << count << " " << keyword << " for " << budget;
    }
}

TEST_P(EmbeddedMapTest, AttackersCanWalkToEveryPointOfPlay) {
    for (const Sector& sector : map.sectors) {
        // This ties the start of every lane to that of sector 0, so the walks below need only set
        // out from their own sector.
        expect_walk(0, sector.lane_a);
        expect_walk(sector.index, sector.lane_b);
    }
    for (const StageDef& stage : map.stages) {
        for (const StageObj& objective : stage.objectives) expect_walk(objective.sector, objective.pos);
    }
    // The sector of a mode point is worked out from its position.
    for (const ModeZone& zone : map.mode_zones) expect_walk(map.sector_at(zone.pos), zone.pos);
    for (const ModeSpawn& spawn : map.mode_spawns) expect_walk(map.sector_at(spawn.pos), spawn.pos);
}

TEST_P(EmbeddedMapTest, ObjectivesKeepTheirDistances) {
    const std::vector<Camp> camps = camp::camps(map, MatchMode::Domination, facts.cap);
    // Empty for the first stage, which therefore has no gap to keep.
    std::span<const StageObj> stage_before;
    for (const StageDef& stage : map.stages) {
        for (const auto& [label, pos, sector] : stage.objectives) {
            SCOPED_TRACE(place(pos));
            // Only the stage just before is compared, not earlier ones or objectives of the same
            // stage.
            for (const StageObj& earlier : stage_before) EXPECT_GE(pos.dist(earlier.pos), pacing::p().*facts.stage_gap);
            for (const Camp& camp : camps) EXPECT_GE(pos.dist(camp.pos), camp.safe + camp.gap);
            // Only an objective labelled HQ has to be near the core.
            EXPECT_TRUE(label != "HQ" || pos.dist(facts.core) <= 100);
        }
        stage_before = stage.objectives;
    }
}

TEST_P(EmbeddedMapTest, AtMostTwoPercentOfTheBoxesOverlapOrBlockAWay) {
    std::vector<Rect> boxes;
    for (const std::string_view keyword : {"bld", "hall", "cont", "tank"}) {
        for (const Rect& box : footprints(keyword)) boxes.push_back(box);
    }
    const std::vector<Way> roads_and_rails = ways({FeatureKind::Road, FeatureKind::Rail});

    std::vector<std::string> misplaced;
    for (const Rect& box : boxes) {
        // Boxes are told apart by address, so two equal boxes in one place still count as
        // overlapping. Both boxes of an overlapping pair are counted.
        if (std::ranges::any_of(boxes, [&](const Rect& other) { return &other != &box && other.overlaps(box); }) ||
            std::ranges::any_of(roads_and_rails, [&](const Way& way) { return way.runs_into(box); })) {
            misplaced.push_back(place(box.center()));
        }
    }
    // With 150 boxes, 3 may be misplaced, as 300 is not above 300, but 4 may not.
    EXPECT_LE(100 * misplaced.size(), 2 * boxes.size()) << testing::PrintToString(misplaced);
}

TEST_P(EmbeddedMapTest, RoadsFormOneNetwork) {
    std::vector<Way> roads = ways({FeatureKind::Road, FeatureKind::Bridge});
    // One vector holds three groups: roads already dealt with, roads reached but still waiting,
    // and from here on those not reached yet. It starts with the first road as reached, so a map
    // needs at least one.
    auto unreached = roads.begin() + 1;
    for (auto reached = roads.begin(); reached != unreached; ++reached) {
        // Roads that meet this one are moved to the front of the unreached part and so join the
        // waiting ones. Nothing before that part moves, so the current road stays in place.
        unreached = std::partition(unreached, roads.end(), [&](const Way& road) { return road.meets(*reached); });
    }
    // The message is only put together on failure, when there is an unreached road to point at.
    EXPECT_TRUE(unreached == roads.end()) << "cut off at " << place(unreached->a);
}

TEST_P(EmbeddedMapTest, BridgesAreOneStepUpAtBothEnds) {
    // A map without bridges passes with nothing to check.
    for (const Way& bridge : ways({FeatureKind::Bridge})) {
        for (const Vec2 end : {bridge.a, bridge.b}) EXPECT_TRUE(map.standing_at(end.x, end.y)) << place(end);
    }
}

// A GoogleTest name may not hold a hyphen, so only the part before the first one is used, as in
// "caspian". These first words must differ between maps.
INSTANTIATE_TEST_SUITE_P(All, EmbeddedMapTest, testing::Range<size_t>(0, std::size(MAPS)), [](const auto& test) {
    const std::string& key = MAPS[test.param].key;
    return key.substr(0, key.find('-'));
});

// The maps are only as walkable as the flood fill is strict.
TEST(EmbeddedMapFloodFill, IsStoppedByWhatStopsASoldier) {
    // Each barrier crosses the strip's full width of 40 m. A gap of 1.2 m lets a soldier through
    // and one of 0.5 m does not; a wall 0.1 m high is stepped over and one of 0.7 m is not. The
    // hills differ only in their last number.
    const std::pair<std::string_view, bool> barriers[] = {
        {"wall 0 50 19.5 50 2\nwall 20.7 50 40 50 2", true},
        {"wall 0 50 19.8 50 2\nwall 20.3 50 40 50 2", false},
        {"road 0 50 40 50 8\nwall 0 50 40 50 0.1", true},
        {"wall 0 50 40 50 0.7", false},
        {"hill 20 90 40 12", true},
        {"hill 20 90 40 30", false},
    };
    for (const auto& [barrier, passable] : barriers) {
        const MapDef map = MapDef::authored("strip", concat("size 40 140\ncore 20 5\nsector 20 5 20 135\n", barrier));
        EXPECT_EQ(walkable::connects(map, map.nearest_standing(20, 5), map.nearest_standing(20, 90)), passable)
            << barrier;
    }
}

}  // namespace
}  // namespace brisvane
