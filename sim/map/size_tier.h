#pragma once

#include <array>
#include <string_view>

#include "base/numbers.h"

namespace brisvane {

struct SizeTier {
    std::string_view name;
    size_t least_sectors;
    u16 player_cap;
    u8 stage_count;
};

inline constexpr std::array<SizeTier, 5> SIZE_TIERS = {{
    {"TINY", 1, 32, 2},
    {"SMALL", 1, 64, 3},
    {"MEDIUM", 2, 128, 3},
    {"BIG", 4, 256, 3},
    {"HUGE", 8, 256, 4},
}};

/// The largest tier that this many sectors reach. TINY is only ever reached by name.
constexpr const SizeTier& tier_for_sectors(size_t sectors) {
    size_t row = SIZE_TIERS.size() - 1;
    while (row > 1 && sectors < SIZE_TIERS[row].least_sectors) --row;
    return SIZE_TIERS[row];
}

}  // namespace brisvane
