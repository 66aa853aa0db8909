/*
 * Times map building, soldier movement, ray casts and the filling of a terrain mesh. Random inputs
 * come from a fixed seed and are drawn before the timed loop, so runs are comparable and the
 * drawing is not measured. Results that nothing reads are passed to the benchmark library, or
 * memory is clobbered, so that the compiler cannot drop the work.
 */
#include <benchmark/benchmark.h>

#include "client/net_client.h"
#include "murk_front.h"

namespace brisvane {
namespace {

using benchmark::DoNotOptimize;

void build_generated_8x500(benchmark::State& state) {
    for (auto _ : state) DoNotOptimize(MapDef::build(8, 500, 7));
}
BENCHMARK(build_generated_8x500)->Unit(benchmark::kMillisecond);

void build_embedded(benchmark::State& state) {
    for (auto _ : state) DoNotOptimize(MapDef::build(0, 0, static_cast<u64>(state.range(0))));
}
// Both ends are included, which makes eight separate runs; `MURK_FRONT`, 1006, is one of them.
BENCHMARK(build_embedded)->DenseRange(1000, 1007)->Unit(benchmark::kMillisecond);

/// A full match of soldiers, who run and jump among the scenery.
void move_step(benchmark::State& state) {
    const MapDef& map = murk_front();
    Rng rng(1);
    std::vector<std::pair<MoveState, MoveInput>> soldiers;
    for (int i = 0; i < 256; ++i) {
        soldiers.push_back({MoveState::at(place_in_the_fight(rng)), {rng.range(-1, 1), rng.range(-1, 1)}});
    }
    const auto at_first = soldiers;
    // Each pass counts as 256 iterations, so the reported time is for one soldier's step and not
    // for the whole tick.
    for (size_t tick = 0; state.KeepRunningBatch(std::ssize(soldiers)); ++tick) {
        // Going back to the start keeps the work alike however long the benchmark runs. The copy
        // is timed too, but is spread over 600 * 256 = 153,600 steps.
        if (tick % 600 == 0) soldiers = at_first;
        for (auto& [body, input] : soldiers) {
            // Everyone jumps in the same tick, the first of every 120.
            input.jump = tick % 120 == 0;
            world::move_step(map, body, input, 4.7f, MOVE_TICK_S);
        }
    }
}
BENCHMARK(move_step);

void ray_hit_100m(benchmark::State& state) {
    NetClient client;
    client.set_map(0, 0, MURK_FRONT);
    Rng rng(1);
    std::vector<std::pair<Vec3, Vec3>> rays;
    for (int i = 0; i < 1024; ++i) {
        const Vec3 eye = place_in_the_fight(rng) + Vec3{0, 0, 1.6f};
        // Pitch and spread are 0, so the rays differ only in their eye point and yaw.
        rays.push_back({eye, eye + ballistics::spread_dir(rng.range(0, TAU), 0, 0, rng) * 100});
    }
    while (state.KeepRunningBatch(std::ssize(rays))) {
        for (const auto& [a, b] : rays) DoNotOptimize(client.ray_hit(a.x, a.y, a.z, b.x, b.y, b.z));
    }
}
BENCHMARK(ray_hit_100m);

/// Into the same arrays every time. In the engine the system also has to supply fresh memory, which can cost more.
void fill_terrain_mesh(benchmark::State& state) {
    const TerrainMesh mesh = NetClient().terrain_mesh(0, 0, MURK_FRONT, 400, 50, 0, 200);
    // The arrays are sized from the mesh's own counts and allocated outside the loop, so only the
    // writing is timed.
    std::vector<Vec3> vertices(mesh.vertex_count());
    std::vector<Vec3> normals(mesh.vertex_count());
    std::vector<TerrainMesh::Tangent> tangents(mesh.vertex_count());
    std::vector<Vec2> uvs(mesh.vertex_count());
    std::vector<i32> indices(mesh.index_count());
    for (auto _ : state) {
        mesh.write_to({vertices, normals, tangents, uvs, indices});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fill_terrain_mesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisvane
