/*
 * Turns the layout lines of a map text into entries of a ParsedMap. The table at the end pairs
 * keywords with readers; with_numbers and with_stage wrap plain setters so that a line without its
 * leading numbers is refused before anything changes. Some values go straight into parsed.map,
 * while lanes, zones, bunkers and assets are collected in lists beside it. Sector numbers are not
 * checked against the lanes here.
 */
#include "sim/map/map_text.h"

namespace brisvane {
namespace {

// Bounds the resize in stage_numbered, so one line with a huge number cannot create a huge list.
constexpr u64 MAX_STAGES = 8;
constexpr u64 NO_SECTOR = std::numeric_limits<u64>::max();

// Looks at the first letter only, in lower case: any other word, even a missing one, means the
// attackers.
u8 side_of(std::string_view word) { return word.starts_with('d') ? DEFENDERS : ATTACKERS; }

/// The stage with this number, counted from 1, which is created if need be; null for a number out of range.
StageDef* stage_numbered(ParsedMap& parsed, f32 number) {
    const u64 count = saturate<u64>(number);
    if (count < 1 || count > MAX_STAGES) return nullptr;
    std::vector<StageDef>& stages = parsed.map.stages;
    // Stage 3 on an empty list creates stages 1 to 3. The pointer returned below holds only until
    // a later line grows the list.
    if (stages.size() < count) stages.resize(count);
    return &stages[count - 1];
}

/// The reader of a keyword whose first of `N` numbers names a stage.
template <size_t N, void (*Apply)(StageDef&, Numbers<N>, const Arguments&)>
bool with_stage(ParsedMap& parsed, const Arguments& args) {
    const auto n = args.nums<N>();
    StageDef* stage = n ? stage_numbered(parsed, n->front()) : nullptr;
    // Apply receives the stage number too, as n[0], so its own values start at n[1].
    if (stage) Apply(*stage, *n, args);
    return stage != nullptr;
}

void set_size(ParsedMap& parsed, Numbers<2> n) { parsed.map.size = {n[0], n[1]}; }
void set_base(ParsedMap& parsed, Numbers<1> n) { parsed.base = n[0]; }
void set_core(ParsedMap& parsed, Numbers<2> n) { parsed.core = Vec2{n[0], n[1]}; }

bool read_tier(ParsedMap& parsed, const Arguments& args) {
    for (const SizeTier& tier : SIZE_TIERS) {
        // The table's spelling is stored, not the line's, so tier does not point into the map
        // text. An unknown name leaves tier as it was, but the cap is still read.
        if (equal_ignoring_ascii_case(tier.name, args.word(0))) parsed.map.tier = tier.name;
    }
    parsed.map.player_cap = parse_unsigned<u16>(args.word(1)).value_or(parsed.map.player_cap);
    return args.size() > 0;
}

bool read_camp(ParsedMap& parsed, const Arguments& args) {
    const auto n = args.nums<2>(1);
    if (n) parsed.map.camp_sizes[side_of(args.word(0))] = {(*n)[0], (*n)[1]};
    return n.has_value();
}

void add_sector(ParsedMap& parsed, Numbers<4> n, const Arguments& args) {
    ParsedMap::Lane lane{{n[0], n[1]}, {n[2], n[3]}};
    // The bounds need all four numbers; with fewer, the lane is still added, without bounds.
    if (const auto b = args.nums<4>(4)) lane.bounds = Rect::spanning({(*b)[0], (*b)[1]}, {(*b)[2], (*b)[3]});
    parsed.lanes.push_back(lane);
}

void set_need(StageDef& stage, Numbers<2> n, const Arguments&) { stage.need = saturate<u8>(n[1]); }

void add_objective(StageDef& stage, Numbers<4> n, const Arguments& args) {
    // The line "obj 2 0 150 300 A" gives stage 2 an objective A in sector 0 at (150, 300).
    stage.objectives.push_back({std::string(args.word(4)), {n[2], n[3]}, saturate<u8>(n[1])});
}

void add_forward(StageDef& stage, Numbers<3> n, const Arguments&) { stage.forwards.push_back({n[1], n[2]}); }

void add_zone(ParsedMap& parsed, Numbers<4> n) {
    parsed.zones.push_back({saturate<u64>(n[0]), saturate<u8>(n[1]), {n[2], n[3]}});
}

void add_bunker_point(ParsedMap& parsed, Numbers<3> n) {
    parsed.bunkers.push_back({saturate<u64>(n[0]), {n[1], n[2]}});
}

template <AssetKind::Code Kind>
void add_asset(ParsedMap& parsed, Numbers<3> n) {
    parsed.assets.push_back({Kind, saturate<u64>(n[0]), {n[1], n[2]}});
}

void add_sensor(ParsedMap& parsed, Numbers<2> n) {
    parsed.assets.push_back({AssetKind::SensorArray, NO_SECTOR, {n[0], n[1]}});
}

bool read_mode_zone(ParsedMap& parsed, const Arguments& args) {
    const auto mode = MatchMode::parse(args.word(0));
    const auto n = args.nums<2>(2);
    if (!mode || !n) return false;
    parsed.map.mode_zones.push_back({std::string(args.word(1)), {(*n)[0], (*n)[1]}, *mode});
    return true;
}

bool read_mode_spawn(ParsedMap& parsed, const Arguments& args) {
    const auto mode = MatchMode::parse(args.word(0));
    const auto n = args.nums<2>(3);
    if (!mode || !n) return false;
    const Vec2 pos{(*n)[0], (*n)[1]};
    // A word that does not read as a u8 makes this the spawn for any squad.
    const u8 squad = parse_unsigned<u8>(args.word(2)).value_or(ANY_SQUAD);
    parsed.map.mode_spawns.push_back({pos, side_of(args.word(1)), squad, *mode});
    parsed.sites.push_back({pos, Site::UNSET, 6, 16});
    return true;
}

constexpr Directive DIRECTIVES[] = {
    {"size", with_numbers<set_size>},
    {"base", with_numbers<set_base>},
    {"core", with_numbers<set_core>},
    {"tier", read_tier},
    {"camp", read_camp},
    {"sector", with_numbers<add_sector>},
    {"stage", with_stage<2, set_need>},
    {"obj", with_stage<4, add_objective>},
    {"fwd", with_stage<3, add_forward>},
    {"zone", with_numbers<add_zone>},
    {"bunker", with_numbers<add_bunker_point>},
    {"aaa", with_numbers<add_asset<AssetKind::Aaa>>},
    {"battery", with_numbers<add_asset<AssetKind::MortarBattery>>},
    {"sensor", with_numbers<add_sensor>},
    {"mzone", read_mode_zone},
    {"mspawn", read_mode_spawn},
};

}  // namespace

std::span<const Directive> layout_directives() { return DIRECTIVES; }

}  // namespace brisvane
