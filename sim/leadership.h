// The commander's powers, and where the platoon leaders' assets stand.
#pragma once

#include "sim/map/map_def.h"

namespace brisvane {

struct Power : ClosedSet<Power> {
    enum Code : u8 { ReconSweep, Jamming, ReinforcementDelay, Count };
    constexpr Power(Code value) : ClosedSet(value) {}

    std::string_view name() const {
        constexpr std::string_view NAMES[] = {"RECON SWEEP", "JAMMING", "REINFORCEMENT DELAY"};
        return NAMES[*this];
    }
};

namespace leadership {

/// The map's own asset sites. A map without any gets an AAA and a mortar battery per sector, and one sensor array.
std::vector<AssetDef> asset_defs(const MapDef& map);

}  // namespace leadership
}  // namespace brisvane
