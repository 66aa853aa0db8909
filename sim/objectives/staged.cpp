// The objectives of a map that lists its own stages.
#include <cstdlib>

#include "base/parse_number.h"
#include "sim/objectives/objectives.h"

namespace brisvane {
namespace {

/// Hands out the labels of a table in turn, and then the last one again and again.
class Labels {
public:
    // The table must not be empty, since next() reads its front, and it has to outlive the labels
    // handed out.
    explicit Labels(Words table) : left(table) {}

    std::string_view next() {
        const std::string_view label = left.front();
        // The last entry is never dropped: with SABOTAGE_PAIR the fourth call and all later ones
        // answer "E".
        if (left.size() > 1) left = left.subspan(1);
        return label;
    }

private:
    Words left;
};

constexpr std::string_view NUMBERS[] = {"O1", "O2", "O3", "O4", "O5", "O6", "O7", "O8", "O9", "O10", "O11", "O12"};
constexpr std::string_view LETTERS[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
/// C is kept for the final target.
constexpr std::string_view SABOTAGE_PAIR[] = {"A", "B", "D", "E"};

size_t add_objective(Objectives& objectives, const StageObj& place, u8 stage, std::string_view label, Zone::Kind kind) {
    return objectives.add_zone({label, place.pos, 0, place.sector, kind, stage, stage == 0});
}

// The labels are shared by reference, so they run on between stages: after three objectives
// labelled A to C, the next stage begins with D.
std::vector<size_t> add_every_objective(Objectives& objectives, const MapDef& map, u8 stage, Labels& labels) {
    const Zone::Kind kind = stage == 0 ? Zone::Kind::Outer : Zone::Kind::Middle;
    std::vector<size_t> zones;
    for (const StageObj& place : map.stages[stage].objectives) {
        zones.push_back(add_objective(objectives, place, stage, labels.next(), kind));
    }
    return zones;
}

Stage sabotage_pair(Objectives& objectives, const MapDef& map, u8 stage) {
    Labels labels(SABOTAGE_PAIR);
    const std::vector<size_t> zones = add_every_objective(objectives, map, stage, labels);
    // The stage needs at least one objective. With just one, both targets are the same zone.
    objectives.target_a = zones[0];
    objectives.target_b = zones[zones.size() > 1 ? 1 : 0];
    return {.zones = zones, .kind = Stage::Kind::SabotagePair};
}

// Sabotage and the headquarters use only the first objective of the stage, which must exist.
// Acquisition does not read the objectives at all and takes its escorts from the map's sectors.
Stage final_stage(Objectives& objectives, const MapDef& map, MatchMode mode, u8 stage) {
    if (mode == MatchMode::Acquisition) {
        return {.zones = objectives.add_escorts(map, stage), .kind = Stage::Kind::Escort};
    }
    const StageObj& place = map.stages[stage].objectives.front();
    if (mode == MatchMode::Sabotage) {
        objectives.target_c = add_objective(objectives, place, stage, "C", Zone::Kind::Final);
        return {.zones = {objectives.target_c}, .kind = Stage::Kind::SabotageFinal};
    }
    return {.zones = {add_objective(objectives, place, stage, "HQ", Zone::Kind::Final)},
            .kind = Stage::Kind::Headquarters};
}

/// 0 when the environment says nothing about this stage.
u64 need_from_environment(size_t stage) {
    const char* list = std::getenv("BRISVANE_STAGE_NEED");
    const std::vector<std::string_view> needs = split(list ? list : "", ',');
    // With "2,0,1", stage 0 gets 2 and stage 2 gets 1. Stage 1, stages past the end and entries
    // that are not numbers give 0, which leaves the choice to the map.
    return stage < needs.size() ? parse_unsigned<u64>(trim(needs[stage])).value_or(0) : 0;
}

size_t need_of(const MapDef& map, u8 stage, size_t zone_count) {
    // The environment goes before the map, and when both say 0 all zones are needed. A need of 5
    // with three zones becomes 3, so a stage cannot ask for more than it has.
    for (const u64 need : {need_from_environment(stage), u64{map.stages[stage].need}}) {
        if (need > 0) return std::min<size_t>(need, zone_count);
    }
    return zone_count;
}

}  // namespace

Objectives Objectives::from_stages(const MapDef& map, MatchMode mode, f32 clock_s) {
    Objectives objectives = with_zones({}, clock_s);
    objectives.staged = true;
    const bool sabotage = mode == MatchMode::Sabotage;
    // Sabotage numbers its early objectives because the letters name its targets in the last two
    // stages.
    Labels labels(sabotage ? Words(NUMBERS) : Words(LETTERS));
    for (u8 i = 0; i < map.stages.size(); ++i) {
        // Counted from the end, since the last stages have special roles: of four Sabotage stages,
        // 0 and 1 are plain, 2 is the pair and 3 the final. A single stage is the final one.
        const size_t stages_after = map.stages.size() - 1 - i;
        Stage stage;
        if (stages_after == 0) {
            stage = final_stage(objectives, map, mode, i);
        } else if (stages_after == 1 && sabotage) {
            stage = sabotage_pair(objectives, map, i);
        } else {
            stage.zones = add_every_objective(objectives, map, i, labels);
        }
        // The helpers leave `need` at 0, so it is filled in here for every kind of stage, once the
        // number of zones is known.
        stage.need = need_of(map, i, stage.zones.size());
        objectives.stages.push_back(std::move(stage));
    }
    if (mode == MatchMode::Acquisition) objectives.add_bunker_zones(map);
    return objectives;
}

}  // namespace brisvane
