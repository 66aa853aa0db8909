#pragma once

#include <memory>

#include "sim/map/map_def.h"

namespace brisvane {

/// The map with this key, built on a miss. The process keeps the four that were built last, however often the older
/// ones are asked for. A map that cannot be built is a `FatalError` and leaves the cache as it was. Any thread may ask.
std::shared_ptr<const MapDef> map_cached(u64 sectors, f32 sector_m, u64 seed);

}  // namespace brisvane
