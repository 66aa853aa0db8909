// Any text as a pacing file, as a progression file, and as a map that is then asked about and walked on.
#include "sim/camp.h"
#include "sim/leadership.h"
#include "sim/movement.h"
#include "sim/objectives/objectives.h"
#include "sim/pacing.h"
#include "sim/rng.h"
#include "sim/skills/tree.h"

namespace brisvane {
namespace {

void walk_from(const MapDef& map, Vec2 start) {
    Rng rng(1);
    MoveState body = MoveState::at(start.at_z(map.terrain.height(start)));
    for (int leg = 0; leg < 6; ++leg) {
        const Vec3 from = body.pos;
        const MoveInput input{rng.range(-1, 1), rng.range(-1, 1), leg == 4, true, leg % 2 == 1};
        for (int tick = 0; tick < 30; ++tick) world::move_step(map, body, input, 9, MOVE_TICK_S);
        map.first_obstacle_hit(from, body.pos * 2);
        map.terrain.hit_t(from, body.pos * 2);
    }
}

void explore(const MapDef& map) {
    for (u8 code = 0; code < MatchMode::Count; ++code) {
        Objectives::for_mode(map, *MatchMode::from_code(code), 1800);
        camp::camps(map, *MatchMode::from_code(code), map.size_tier().second);
    }
    leadership::asset_defs(map);
    walk_from(map, map.sectors.front().lane_a);
    if (!map.ladders.empty()) walk_from(map, map.ladders.back().pos);
}

void read_as_everything(std::string_view text) {
    static_cast<void>(Pacing::parse(text));
    static_cast<void>(skills::parse(text));
    try {
        // Small unless the text says otherwise, which makes for many more runs.
        explore(MapDef::authored("fuzzed", concat("size 64 64\n", text)));
    } catch (const FatalError&) {
        // A refusal is a sound answer.
    }
}

}  // namespace
}  // namespace brisvane

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    brisvane::read_as_everything({data, size});
    return 0;
}
