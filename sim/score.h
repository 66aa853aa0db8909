// Experience, ranks, and what points are awarded for.
#pragma once

#include <string_view>

#include "base/numbers.h"

namespace brisvane::score {

inline constexpr u32 MAX_LEVEL = 60;

/// The experience at which a level begins. Levels outside 1..60 count as the nearest one.
u32 xp_for_level(u32 level);

u32 level_for_xp(u32 xp);

std::string_view rank_name(i32 level);

/// Empty for an unknown code.
std::string_view reason_name(i32 code);

}  // namespace brisvane::score
