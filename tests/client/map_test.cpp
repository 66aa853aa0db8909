/*
 * Tests the map side of the client: the cache of built maps, rays against ground and boxes, the
 * flat number arrays that describe a map, and the terrain as grid and mesh. Maps are generated
 * from sector count, size and seed, so expected values hold for exactly those arguments. Where a
 * number would be opaque, it is compared with the cached map or with another call instead.
 */
#include "client/map_cache.h"
#include "client_fixture.h"

namespace brisvane {
namespace {

using testing::FloatEq;
using testing::ThrowsMessage;
using Maps = ClientTest;

// Copies `count` values from `first` on. The range must lie within the vector, as nothing checks
// it.
template <class T>
std::vector<T> slice(const std::vector<T>& values, std::ptrdiff_t first, std::ptrdiff_t count) {
    return {values.begin() + first, values.begin() + first + count};
}

// Gives a terrain mesh the buffers it writes into, sized from its own counts. `normals` takes its
// size from `vertices`, so it has to be declared after it.
struct Mesh {
    explicit Mesh(const TerrainMesh& mesh)
        : vertices(mesh.vertex_count()),
          normals(vertices),
          tangents(vertices.size()),
          uvs(vertices.size()),
          indices(mesh.index_count()) {
        mesh.write_to({vertices, normals, tangents, uvs, indices});
    }

    std::vector<Vec3> vertices, normals;
    std::vector<TerrainMesh::Tangent> tangents;
    std::vector<Vec2> uvs;
    std::vector<i32> indices;
};

TEST(MapCache, KeepsTheFourThatWereBuiltLast) {
    const auto oldest = map_cached(1, 50, 101);
    for (const u64 seed : {102, 103, 104}) map_cached(1, 50, seed);
    // A build that fails must not push out a map: 101 is still there on the next line.
    EXPECT_THROW(map_cached(3, 50, 101), FatalError);
    EXPECT_EQ(map_cached(1, 50, 101), oldest);
    // Asking for 101 again did not renew it, because the order of building counts and not that of
    // use. The fifth map therefore drops it, and the following call builds it anew.
    map_cached(1, 50, 105);
    EXPECT_NE(map_cached(1, 50, 101), oldest);
    // The two zeros compare equal as floats but are separate keys.
    EXPECT_NE(map_cached(1, 0.f, 1007), map_cached(1, -0.f, 1007));
}

TEST_F(Maps, ARefusedMapLeavesTheCurrentOne) {
    EXPECT_EQ(client.terrain_height(0, 0), 0);
    // Without a map there is no ground to hit, even below height 0.
    EXPECT_THAT(client.ray_hit(0, 0, -1, 0, 0, -2), ElementsAre(1, 0));
    client.set_map(1, 500, 7);
    EXPECT_THAT([&] { client.set_map(-1, 500, 5); }, ThrowsMessage<FatalError>("sectors must be 1, 2, 4 or 8"));
    EXPECT_EQ(client.terrain_height(0, 0), 5.837512f);
}

TEST_F(Maps, ARayTellsWhatItHitsFirst) {
    client.set_map(1, 500, 7);
    const f32 ground = client.terrain_height(475, 250);
    // The result is the fraction of the way to the hit and what was hit: 0 for nothing, 1 for the
    // ground, 4 for this roof. The ground lies midway between +1 and -1, so the fraction is 0.5.
    EXPECT_THAT(client.ray_hit(475, 250, ground + 1, 475, 250, ground - 1), ElementsAre(0.5f, 1));
    // A ray that starts below the ground hits it at once.
    EXPECT_THAT(client.ray_hit(475, 250, -5, 475, 250, 99), ElementsAre(0, 1));
    EXPECT_THAT(client.ray_hit(0, 0, 99, 500, 500, 99), ElementsAre(1, 0));
    const f32 roof = client.map_obstacles(1, 500, 7)[4];
    // The ray is 10 m long and meets the roof after 4 m.
    EXPECT_THAT(client.ray_hit(305, 130, roof + 4, 305, 130, roof - 6), ElementsAre(FloatEq(0.4f), 4));
}

TEST_F(Maps, ABoxDoesNotHideTheGroundJustBeforeIt) {
    client.set_map(1, 500, 7);
    // The bunker's west face is at x = 300, and reaches below the ground. The ray dips under 0.5 m short of it.
    const f32 ground = client.terrain_height(299.5f, 130);
    // The ray covers 20 m and crosses the ground's height halfway, at x = 299.5. The bunker's face
    // would come at 10.5 / 20 = 0.525, which the tolerance of 0.01 tells apart.
    EXPECT_THAT(client.ray_hit(289.5f, 130, ground + 2, 309.5f, 130, ground - 2),
                ElementsAre(testing::FloatNear(0.5f, 0.01f), 1));
}

TEST_F(Maps, TheArraysOfAGeneratedMap) {
    EXPECT_THAT(client.map_info(1, 500, 7), ElementsAre(500, 500, 475, 250, 140, 250));
    const Floats boxes = client.map_obstacles_v2(1, 500, 7);
    EXPECT_THAT(slice(client.map_obstacles(1, 500, 7), 0, 6), ElementsAre(300, 125, 310, 135, boxes[5], 2));
    // The older array has 6 numbers for each box and the newer one 7. Comparing the box counts
    // shows that the older one leaves some out.
    EXPECT_LT(client.map_obstacles(1, 500, 7).size() / 6, boxes.size() / 7);
    // The ladder stands half a metre outside the box's edge at y = 135, faces it along -y, and
    // ends at the height of its roof.
    EXPECT_THAT(slice(client.map_ladders(1, 500, 7), 0, 5), ElementsAre(305, 135.5f, 0, -1, boxes[5]));
    EXPECT_THAT(slice(client.map_zones(1, 500, 7), 0, 4), ElementsAre(0, 0, 360, 320));
    EXPECT_THAT(client.map_zone_labels(1, 500, 7, 0), ElementsAre("", "", "", "", "A", "B"));
    EXPECT_THAT(client.map_camps(1, 500, 7, 0), ElementsAre(0, 475, 250, 25, 50, 1, 140, 250, 25, 50));
    EXPECT_EQ(client.map_assets(4, 400, 7).size(), 9u * 4);
    EXPECT_THAT(client.map_stage_bunkers(1, 500, 7), IsEmpty());

    // Only the low byte of the mode counts, so 256 means 0, while 257 below means 1. Unknown modes
    // give the same stages as 0.
    for (const i32 mode : {-3, 4, 255, 256}) {
        EXPECT_THAT(client.map_stages(1, 500, 7, mode), ElementsAre(0, 2, 2, 0, 2, 2, 5, 2, 2));
    }
    EXPECT_THAT(client.map_stages(1, 500, 7, 257), ElementsAre(1, 2, 2, 3, 1, 1));
    EXPECT_THAT(slice(client.map_zone_roles(1, 500, 7, 0), 9, 6), ElementsAre(1, 0, -1, 2, 8, -1));
    EXPECT_THAT(client.map_zone_roles(1, 500, 7, 1), ElementsAre(0, 1, -1, 0, 1, -1, 1, 2, -1));
    EXPECT_THAT(slice(client.map_zone_roles(1, 500, 7, 2), 0, 3), ElementsAre(-1, 5, -1));
    EXPECT_THAT(slice(client.map_zone_roles(2, 500, 7, 3), 0, 15),
                ElementsAre(0, 3, 0, 0, 3, 1, 0, 4, -1, 0, 4, -1, -1, 6, -1));
}

TEST_F(Maps, TheArraysOfAnEmbeddedMap) {
    const auto map = map_cached(0, 0, 1002);
    // The result is dereferenced unchecked, so this map must have a spawn for sabotage, which is
    // mode 1 in the calls below.
    const ModeSpawn& spawn = *std::ranges::find(map->mode_spawns, MatchMode::Sabotage, &ModeSpawn::mode);
    EXPECT_THAT(slice(client.map_mode_spawns(0, 0, 1002, 1), 0, 4),
                ElementsAreArray(floats(spawn.side, spawn.squad, spawn.pos)));
    EXPECT_EQ(client.map_mode_spawns(0, 0, 1002, 1).size(), 6u * 4);
    EXPECT_EQ(client.map_zones_mode(0, 0, 1002, 2).size(), 7u * 4);
    EXPECT_THAT(client.map_stage_bunkers(0, 0, 1002),
                ElementsAreArray(floats(0, map->stages[0].forwards[0], 1, map->stages[1].forwards[0])));
    EXPECT_THAT(slice(client.map_features(0, 0, 1002), 0, 7),
                ElementsAreArray(floats(map->features[0].kind, map->features[0].values)));
    EXPECT_THAT(slice(client.map_zone_roles(0, 0, 1007, 0), 9, 3), ElementsAre(1, 7, -1));
}

TEST_F(Maps, TheTerrainGridGivesColumnsBeforeRows) {
    const TerrainGrid grid = client.terrain_grid(2, 40, 7);  // 80 m by 40 m
    Floats values(grid.size());
    grid.write_to(values);
    // Three numbers come first: columns, rows and spacing. At 4 m, 80 m need 21 columns and 40 m
    // need 11 rows.
    ASSERT_EQ(values.size(), 3u + 21 * 11);
    EXPECT_THAT(slice(values, 0, 3), ElementsAre(21, 11, 4));
    client.set_map(2, 40, 7);
    // Row 2, column 15 is the point at x = 15 * 4 = 60 and y = 2 * 4 = 8. Swapping the two would
    // read another point.
    EXPECT_EQ(values[3 + 2 * 21 + 15], client.terrain_height(60, 8));
}

TEST_F(Maps, TheTerrainMeshIsTheGridWithAnEasingSkirt) {
    // The skirt is 100 m wide in steps of 25 m, which adds 4 vertices on each side of the 11 of
    // the grid. It eases to height -8 over 50 m.
    const Mesh mesh(client.terrain_mesh(1, 40, 7, 100, 25, -8, 50));
    const size_t width = 4 + 11 + 4;
    ASSERT_EQ(mesh.vertices.size(), width * width);
    const Terrain& terrain = map_cached(1, 40, 7)->terrain;
    const size_t row = (4 + 2) * width;
    // In the mesh, height is the second coordinate and the map's y becomes -z. Column 3 and row 2
    // are thus at 12 and -8.
    EXPECT_EQ(mesh.vertices[row + 4 + 3], (Vec3{12, terrain.sample(3, 2), -8}));
    EXPECT_EQ(mesh.uvs[row + 4 + 3], (Vec2{1.5f, 1}));
    // The first skirt vertex is 25 m out, halfway through the easing, so its height is the mean of
    // the edge's and -8.
    EXPECT_FLOAT_EQ(mesh.vertices[row + 3].y, (terrain.sample(0, 2) - 8) / 2);
    EXPECT_THAT(floats(mesh.vertices.back()), ElementsAre(140, FloatEq(-8), -140));
    EXPECT_THAT(slice(mesh.indices, 0, 6), ElementsAre(0, width, 1, 1, width, width + 1));
    EXPECT_EQ(mesh.indices.back(), width * width - 1);
    for (size_t i = 0; i < mesh.normals.size(); ++i) {
        ASSERT_GT(mesh.normals[i].y, 0);
        // Checks the product of the two lengths; the line below checks that normal and tangent are
        // perpendicular.
        ASSERT_NEAR(mesh.normals[i].len() * mesh.tangents[i].direction.len(), 1, 1e-6);
        ASSERT_NEAR(mesh.normals[i].dot(mesh.tangents[i].direction), 0, 1e-6);
        ASSERT_EQ(mesh.tangents[i].handedness, -1);
    }
}

TEST_F(Maps, AnAbsurdSkirtIsRefused) {
    EXPECT_THROW(client.terrain_mesh(1, 40, 7, 100, 0, 0, 0), FatalError);
    EXPECT_THROW(client.terrain_mesh(1, 40, 7, 1e4f, 1, 0, 0), FatalError);
    // Both values are negative, so their quotient is a harmless-looking 1. Writing the mesh is
    // included, so the refusal may come at either step.
    EXPECT_THROW(Mesh(client.terrain_mesh(1, 40, 7, -4, -4, 0, 0)), FatalError);
    // A width that is NaN means no skirt, which leaves the 11 by 11 grid.
    EXPECT_EQ(client.terrain_mesh(1, 40, 7, NAN, 0, 0, 0).vertex_count(), 11u * 11);
}

}  // namespace
}  // namespace brisvane
