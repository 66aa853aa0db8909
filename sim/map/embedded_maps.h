#pragma once

#include <span>
#include <string_view>

#include "base/numbers.h"

namespace brisvane {

inline constexpr u64 FIRST_EMBEDDED_MAP_ID = 1000;

struct EmbeddedMap {
    std::string_view key;
    std::string_view text;
};

/// The maps that are compiled in, in the order of their ids. The server carries the same texts.
std::span<const EmbeddedMap> embedded_maps();

}  // namespace brisvane
