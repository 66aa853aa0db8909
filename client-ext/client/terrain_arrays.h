// A map's terrain as arrays for the engine. They run to tens of megabytes, so these only say how much room they need,
// and then write straight into the engine's memory.
#pragma once

#include <memory>

#include "sim/map/map_def.h"

namespace brisvane {

/// The engine's axes: Y is up, and north is -Z.
inline Vec3 to_engine_axes(Vec3 v) { return {v.x, v.z, -v.y}; }

/// Columns, rows, spacing, and then the heights row by row.
struct TerrainGrid {
    std::shared_ptr<const MapDef> map;

    size_t size() const;
    void write_to(std::span<f32> out) const;
};

/// A mesh of the terrain in engine axes, with a skirt around it that hides the map's edge.
class TerrainMesh {
public:
    /// In metres.
    struct Skirt {
        f32 width;
        f32 spacing;
        /// The skirt eases from the map's edge to `far_height` over `ease`.
        f32 far_height;
        f32 ease;
    };

    struct Tangent {
        Vec3 direction;
        f32 handedness;
    };

    /// `index_count()` indices, and `vertex_count()` of everything else.
    struct Arrays {
        std::span<Vec3> vertices;
        std::span<Vec3> normals;
        std::span<Tangent> tangents;
        std::span<Vec2> uvs;
        std::span<i32> indices;
    };

    /// An absurd number of vertices is a `FatalError`.
    TerrainMesh(std::shared_ptr<const MapDef> of_map, const Skirt& with_skirt);

    size_t vertex_count() const { return xs.size() * ys.size(); }
    size_t index_count() const { return (xs.size() - 1) * (ys.size() - 1) * 6; }

    /// A vertex without a normal is a `FatalError`.
    void write_to(const Arrays& out) const;

private:
    /// A row or column of vertices: its coordinate, and the nearest row or column of samples if it lies on the grid.
    struct Line {
        f32 at;
        std::optional<size_t> sample;
    };

    std::vector<Line> lines_along(size_t samples, i32 skirt_lines) const;
    f32 skirt_height(Vec2 p) const;
    void write_vertices(const Arrays& out) const;
    void write_normals(const Arrays& out) const;
    void write_indices(std::span<i32> indices) const;

    std::shared_ptr<const MapDef> map;
    Skirt skirt;
    std::vector<Line> xs;
    std::vector<Line> ys;
};

}  // namespace brisvane
