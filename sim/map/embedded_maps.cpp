/*
 * Holds the texts of the compiled-in maps and decides which way a map is built. An id from 1000 to
 * 1007 selects a text by its position, and the text is parsed into the map; any other id serves as
 * the seed of a generated one.
 */
#include "sim/map/embedded_maps.h"

#include "sim/map/map_def.h"

namespace brisvane {
namespace {

// The position fixes the id, so 1002 is kennick-rail-yard. Inserting or reordering entries would
// change the ids of those that follow.
constexpr EmbeddedMap MAPS[] = {
    {
        "caspian-refinery",
#include "data/maps/caspian-refinery.txt.inc"
    },
    {
        "tarnholm-terminus",
#include "data/maps/tarnholm-terminus.txt.inc"
    },
    {
        "kennick-rail-yard",
#include "data/maps/kennick-rail-yard.txt.inc"
    },
    {
        "halden-bay-depot",
#include "data/maps/halden-bay-depot.txt.inc"
    },
    {
        "vesna-crossing",
#include "data/maps/vesna-crossing.txt.inc"
    },
    {
        "kolva-ridge",
#include "data/maps/kolva-ridge.txt.inc"
    },
    {
        "murk-front",
#include "data/maps/murk-front.txt.inc"
    },
    {
        "soroka-yard",
#include "data/maps/soroka-yard.txt.inc"
    },
};

}  // namespace

std::span<const EmbeddedMap> embedded_maps() { return MAPS; }

MapDef MapDef::build(u64 sectors, f32 side, u64 id) {
    if (id < FIRST_EMBEDDED_MAP_ID || id >= FIRST_EMBEDDED_MAP_ID + std::size(MAPS)) {
        return domination(sectors, side, id);
    }
    // Sector count and side are ignored here, as the text sets its own.
    const EmbeddedMap& map = MAPS[id - FIRST_EMBEDDED_MAP_ID];
    return authored(map.key, map.text);
}

}  // namespace brisvane
