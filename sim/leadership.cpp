/*
 * Picks sites for the leaders' assets on a map that lists none of its own. Each sector gets two
 * guns placed along the way from its bunkers to lane_b, and the map gets one sensor array near its
 * first sector's centre line. Every derived place goes through free_spot, so the final position
 * can differ from the computed one.
 */
#include "sim/leadership.h"

#include <numeric>

namespace brisvane::leadership {
namespace {

Vec2 free_spot(const MapDef& map, Vec2 wanted) { return map.nearest_standing(wanted.x, wanted.y).xy(); }

Vec2 mean_of(const std::vector<Vec2>& points) {
    const Vec2 sum = std::accumulate(points.begin(), points.end(), Vec2{});
    // The divisor is at least 1, so an empty list gives the zero vector instead of a division by
    // zero.
    return sum * (1 / static_cast<f32>(std::max<size_t>(points.size(), 1)));
}

/// On either side of the way from the bunkers to the defenders' end.
void add_guns(std::vector<AssetDef>& assets, const MapDef& map, size_t number) {
    constexpr f32 SIDE_OFFSET_M = 22;
    const Sector& sector = map.sectors[number];
    const Vec2 bunkers = mean_of(sector.bunkers);
    const Vec2 way = sector.lane_b - bunkers;
    const Vec2 side = way.normalized().left() * SIDE_OFFSET_M;
    // If the way is 100 m long, this gun goes 45 m along it and the next one 70 m, on opposite
    // sides.
    assets.push_back({free_spot(map, bunkers + way * 0.45f + side), static_cast<u8>(number), AssetKind::Aaa});
    assets.push_back({free_spot(map, bunkers + way * 0.7f - side), static_cast<u8>(number), AssetKind::MortarBattery});
}

AssetDef sensor_array(const MapDef& map) {
    const Sector& first = map.sectors.front();
    // A sector with its own bounds has a zero dir, and the map's centre then stands in for the
    // anchor.
    const Vec2 core = first.dir.is_zero() ? map.size * 0.5f : first.anchor;
    const Vec2 pos = free_spot(map, core + (first.lane_b - core) * 0.5f + Vec2{12, 12});
    return {pos, map.sector_at(pos), AssetKind::SensorArray};
}

}  // namespace

std::vector<AssetDef> asset_defs(const MapDef& map) {
    if (!map.assets.empty() || map.sectors.empty()) return map.assets;
    std::vector<AssetDef> assets;
    for (size_t number = 0; number < map.sectors.size(); ++number) add_guns(assets, map, number);
    // Comes last, so two sectors give four guns and then the array.
    assets.push_back(sensor_array(map));
    return assets;
}

}  // namespace brisvane::leadership
