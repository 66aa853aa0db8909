/*
 * Converts experience to levels, levels to rank titles and reason codes to their words, by formula
 * or by constant table, with no state kept.
 */
#include "sim/score.h"

#include <algorithm>
#include <iterator>

namespace brisvane::score {
namespace {

struct Rank {
    i32 first_level;
    std::string_view title;
};

constexpr Rank RANKS[] = {
    {1, "Recruit"},
    {2, "Private"},
    {4, "Private First Class"},
    {7, "Specialist"},
    {10, "Corporal"},
    {15, "Sergeant"},
    {20, "Staff Sergeant"},
    {25, "Sergeant First Class"},
    {30, "Master Sergeant"},
    {35, "First Sergeant"},
    {40, "Warrant Officer"},
    {45, "Lieutenant"},
    {50, "Captain"},
    {55, "Major"},
    {60, "Colonel"},
};

constexpr std::string_view REASONS[] = {
    "KILL",
    "ASSIST",
    "HEADSHOT",
    "CAPTURE",
    "DEFEND",
    "REVIVE",
    "HEAL",
    "RESUPPLY",
    "BUNKER DESTROYED",
    "OBJECTIVE KILL",
    "SQUAD LEADERSHIP",
    "UAV SPOT",
    "RETAKE",
    "APC DESTROYED",
    "ASSET DESTROYED",
    "ASSET DEFENDED",
    "CHARGE PLANTED",
    "CHARGE DEFUSED",
    "VEHICLE HACKED",
    "VEHICLE DISABLED",
    "REPAIR",
    "DEPLOYABLE DESTROYED",
    "VEHICLE EXTRACTED",
    "SPOT ASSIST",
};

}  // namespace

u32 xp_for_level(u32 level) {
    // Clamping before the subtraction keeps level 0 from wrapping around. Level 5 gives 400 *
    // 4^1.5 = 3200.
    const f64 levels_gained = std::clamp(level, 1u, MAX_LEVEL) - 1;
    return saturate<u32>(std::round(400 * std::pow(levels_gained, 1.5)));
}

u32 level_for_xp(u32 xp) {
    // Thresholds rise with the level: 1130 experience is still level 2, 1131 is level 3. The
    // MAX_LEVEL bound ends the climb, since xp_for_level gives level 61 the threshold of level 60.
    u32 level = 1;
    while (level < MAX_LEVEL && xp >= xp_for_level(level + 1)) ++level;
    return level;
}

std::string_view rank_name(i32 level) {
    // Steps back from the first rank that starts above the level: 5 finds the entry for 7 and
    // yields the one for 4. RANKS must stay sorted and start at 1, so there is an entry to step
    // back to.
    return std::prev(std::ranges::upper_bound(RANKS, std::max(level, 1), {}, &Rank::first_level))->title;
}

std::string_view reason_name(i32 code) { return code >= 0 && code < std::ssize(REASONS) ? REASONS[code] : ""; }

}  // namespace brisvane::score
