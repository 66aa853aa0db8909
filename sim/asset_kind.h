#pragma once

#include <string_view>

#include "base/closed_set.h"

namespace brisvane {

/// What a platoon leader's asset is.
struct AssetKind : ClosedSet<AssetKind> {
    enum Code : u8 { Aaa, MortarBattery, SensorArray, Count };
    constexpr AssetKind(Code value = Aaa) : ClosedSet(value) {}

    /// The box that an asset occupies, in metres.
    struct Footprint {
        f32 half_x, half_y, height;
    };

    std::string_view name() const {
        constexpr std::string_view NAMES[] = {"AAA", "MORTAR BATTERY", "SENSOR ARRAY"};
        return NAMES[*this];
    }

    Footprint footprint() const {
        constexpr Footprint FOOTPRINTS[] = {{1.3f, 1.3f, 1.3f}, {1.1f, 0.7f, 1.0f}, {0.9f, 0.9f, 2.2f}};
        return FOOTPRINTS[*this];
    }
};

}  // namespace brisvane
