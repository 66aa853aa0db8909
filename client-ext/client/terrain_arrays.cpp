/*
 * Turns a map's terrain into a flat float array and into a triangle mesh with a skirt. The mesh
 * constructor only lays out the coordinates of columns and rows; the vertex and index counts
 * follow from these, so a caller can size its arrays before `write_to` fills them. Vertices must
 * be written first, because the normals and tangents are computed from their positions.
 */
#include "client/terrain_arrays.h"

#include "base/errors.h"

namespace brisvane {
namespace {

constexpr size_t GRID_HEADER_SIZE = 3;
/// Three times what the largest map on the wire needs.
constexpr size_t MAX_VERTICES = 1 << 23;
// Keeps the division in `skirt_height` away from zero: with an ease of 0, the skirt reaches its
// far height within a millimetre.
constexpr f32 SHORTEST_EASE_M = 0.001f;
constexpr f32 TEXTURE_REPEATS_PER_M = 0.125f;

Vec3 unit(Vec3 v) {
    if (v == Vec3{}) throw FatalError("the skirt repeats a coordinate, which leaves a vertex without a normal");
    const f32 length = v.len();
    return {v.x / length, v.y / length, v.z / length};
}

/// The indices on either side of `index`, held within 0..count - 1.
std::pair<size_t, size_t> neighbours(size_t index, size_t count) {
    // At either end the index stands in for its missing neighbour, so the slope there is
    // one-sided: of 5 lines, index 0 gives 0 and 1, and index 4 gives 3 and 4.
    return {std::max<size_t>(index, 1) - 1, std::min(index + 1, count - 1)};
}

}  // namespace

size_t TerrainGrid::size() const { return GRID_HEADER_SIZE + map->terrain.heights.size(); }

void TerrainGrid::write_to(std::span<f32> out) const {
    const Terrain& terrain = map->terrain;
    out[0] = static_cast<f32>(terrain.cols);
    out[1] = static_cast<f32>(terrain.rows);
    out[2] = terrain.spacing;
    std::ranges::copy(terrain.heights, out.begin() + GRID_HEADER_SIZE);
}

TerrainMesh::TerrainMesh(std::shared_ptr<const MapDef> of_map, const Skirt& with_skirt)
    : map(std::move(of_map)), skirt(with_skirt) {
    const Terrain& terrain = map->terrain;
    // Rounded up, so the skirt is never narrower than asked: a width of 100 with a spacing of 30
    // gives 4 lines, which reach 120.
    const i32 skirt_lines = std::max(saturate<i32>(std::ceil(skirt.width / skirt.spacing)), 0);
    const size_t both_sides = 2 * static_cast<size_t>(skirt_lines);
    // Divides instead of multiplying, since the product of two huge counts could wrap around and
    // pass.
    if (terrain.cols + both_sides > MAX_VERTICES / (terrain.rows + both_sides)) {
        throw FatalError("the terrain mesh would have too many vertices");
    }
    xs = lines_along(terrain.cols, skirt_lines);
    ys = lines_along(terrain.rows, skirt_lines);
}

void TerrainMesh::write_to(const Arrays& out) const {
    write_vertices(out);
    write_normals(out);
    write_indices(out.indices);
}

std::vector<TerrainMesh::Line> TerrainMesh::lines_along(size_t samples, i32 skirt_lines) const {
    const f32 spacing = map->terrain.spacing;
    std::vector<Line> lines;
    const auto add = [&](f32 at) {
        const size_t nearest = saturate<size_t>(std::round(at / spacing));
        lines.push_back({at, at >= 0 && nearest < samples ? std::optional(nearest) : std::nullopt});
    };
    for (i32 i = skirt_lines; i > 0; --i) add(-static_cast<f32>(i) * skirt.spacing);
    for (size_t i = 0; i < samples; ++i) add(static_cast<f32>(i) * spacing);
    const f32 edge = lines.back().at;
    for (i32 i = 1; i <= skirt_lines; ++i) add(static_cast<f32>(i) * skirt.spacing + edge);
    return lines;
}

// Blends from the height at the closest point of the map's rectangle to `far_height`. With an edge
// height of 10, a far height of 30 and an ease of 40, a point 20 m out is halfway and gets 20.
f32 TerrainMesh::skirt_height(Vec2 p) const {
    const Vec2 edge{clamp(p.x, 0.f, map->size.x), clamp(p.y, 0.f, map->size.y)};
    const f32 edge_height = map->terrain.height(edge);
    const f32 eased = smoothstep(min(1.f, p.dist(edge) / max(skirt.ease, SHORTEST_EASE_M)));
    return eased * (skirt.far_height - edge_height) + edge_height;
}

void TerrainMesh::write_vertices(const Arrays& out) const {
    size_t vertex = 0;
    // Rows are the outer loop, so a vertex lies at row * width + col, as the normals and indices
    // assume.
    for (const Line& y : ys) {
        for (const Line& x : xs) {
            const Vec2 p{x.at, y.at};
            const f32 height = x.sample && y.sample ? map->terrain.sample(*x.sample, *y.sample) : skirt_height(p);
            out.vertices[vertex] = to_engine_axes(p.at_z(height));
            out.uvs[vertex++] = p * TEXTURE_REPEATS_PER_M;
        }
    }
}

void TerrainMesh::write_normals(const Arrays& out) const {
    const size_t width = xs.size();
    for (size_t row = 0; row < ys.size(); ++row) {
        const auto [south, north] = neighbours(row, ys.size());
        for (size_t col = 0; col < width; ++col) {
            const auto [west, east] = neighbours(col, width);
            const Vec3 eastward = out.vertices[row * width + east] - out.vertices[row * width + west];
            const Vec3 northward = out.vertices[north * width + col] - out.vertices[south * width + col];
            // East cross north points up in engine axes; swapping the two would turn the normals
            // into the ground.
            const Vec3 normal = unit(eastward.cross(northward));
            out.normals[row * width + col] = normal;
            out.tangents[row * width + col] = {unit(eastward - normal * eastward.dot(normal)), -1};
        }
    }
}

void TerrainMesh::write_indices(std::span<i32> indices) const {
    const i32 width = static_cast<i32>(xs.size());
    auto next = indices.begin();
    for (i32 row = 0; row + 1 < std::ssize(ys); ++row) {
        for (i32 col = 0; col + 1 < width; ++col) {
            const i32 i = row * width + col;
            // Two triangles per cell, both clockwise seen from above, which is the front side in
            // Godot. With a width of 3, the first cell gives 0, 3, 1 and 1, 3, 4.
            for (const i32 corner : {i, i + width, i + 1, i + 1, i + width, i + width + 1}) *next++ = corner;
        }
    }
}

}  // namespace brisvane
