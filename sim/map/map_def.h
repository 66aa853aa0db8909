#pragma once

#include "base/errors.h"
#include "sim/map/obstacle_grid.h"
#include "sim/map/records.h"
#include "sim/map/size_tier.h"
#include "sim/map/terrain.h"

namespace brisvane {

/// The highest ledge that a body walks onto, or down from, without leaving the ground.
inline constexpr f32 STEP_HEIGHT_M = 0.5f;

/// The model of one battlefield. It never changes once it is built, so any thread may read it.
struct MapDef {
    std::string name;
    std::vector<Sector> sectors;
    std::vector<Obstacle> obstacles;
    std::vector<Ladder> ladders;
    std::vector<Hall> halls;
    Terrain terrain;
    std::vector<Feature> features;
    std::vector<AssetDef> assets;
    std::vector<ModeZone> mode_zones;
    std::vector<ModeSpawn> mode_spawns;
    std::vector<StageDef> stages;
    ObstacleGrid grid;
    /// Indexes `ladders` by the square from which each can be reached.
    CellGrid ladder_grid;
    /// By side.
    std::array<CampSize, 2> camp_sizes;
    Vec2 size;
    /// The name of one of `SIZE_TIERS`.
    std::optional<std::string_view> tier;
    /// 0 leaves the cap to the tier.
    u16 player_cap = 0;

    // A map that cannot be built is a `FatalError`.

    /// The embedded map with this id, whatever `sectors` and `side` are; for any other id, a generated one.
    static MapDef build(u64 sectors, f32 side, u64 id);
    static MapDef authored(std::string_view name, std::string_view text);
    /// 1, 2, 4 or 8 square sectors of `side` metres.
    static MapDef domination(u64 sectors, f32 side, u64 seed);

    /// The last step of building, once the obstacles and ladders are final.
    void build_grids();

    /// The tier's name and the player cap.
    std::pair<std::string_view, u16> size_tier() const;

    f32 terrain_height(f32 x, f32 y) const { return terrain.height(x, y); }

    /// Calls `visit(obstacle)`, perhaps more than once, for each box that overlaps the square between z0 and z1.
    template <class Visitor>
    void boxes_in_body(f32 x, f32 y, f32 half, f32 z0, f32 z1, Visitor visit) const {
        boxes_over(Rect::around({x, y}, half), [&](const Obstacle& box) {
            if (box.overlaps_band(z0, z1)) visit(box);
        });
    }

    /// Whether no box overlaps the square between z0 and z1.
    bool is_free(f32 x, f32 y, f32 half, f32 z0, f32 z1) const;

    /// The terrain or box top on which the square stands when its feet are at height z.
    f32 ground_under(f32 x, f32 y, f32 half, f32 z) const;

    /// The highest box top under the square that is not above `limit`.
    std::optional<f32> top_under(f32 x, f32 y, f32 half, f32 limit) const;

    /// The ground height, if a soldier has room to stand here.
    std::optional<f32> standing_at(f32 x, f32 y) const;

    /// The nearest place to stand within 40 m; failing that, the point itself on the terrain.
    Vec3 nearest_standing(f32 x, f32 y) const;

    /// The first ladder within reach, or null.
    const Ladder* ladder_at(f32 x, f32 y) const;

    u8 sector_at(Vec2 p) const;

    /// The squad's own spawn, or else the one for any squad.
    std::optional<Vec2> mode_spawn(MatchMode mode, u8 side, u8 squad) const;

    /// Of obstacles that are hit at the same t, the one with the lowest index.
    std::optional<ObstacleHit> first_obstacle_hit(Vec3 a, Vec3 b) const;

private:
    template <class Visitor>
    void boxes_over(const Rect& square, Visitor visit) const {
        grid.for_rect(square, [&](u32 index) {
            if (obstacles[index].overlaps(square)) visit(obstacles[index]);
        });
    }
};

/// The index of the sector that holds `p`, or else of the nearest one.
u8 sector_of(std::span<const Sector> sectors, Vec2 p);

}  // namespace brisvane
