// The client's own work in a match. The system's send and receive calls are left out.
#include <benchmark/benchmark.h>

#include "client/net_client.h"
#include "murk_front.h"
#include "stand_in/snapshots.h"
#include "support/fake_network.h"
#include "support/samples.h"

namespace brisvane {
namespace {

/// A client on murk-front that has taken in a snapshot of the largest size.
struct FullMatch {
    // Brings the client to the state that the benchmarks start from: the map is set and the
    // connection opened before the `Welcome` and the snapshot arrive, and one `poll` takes in
    // both.
    FullMatch() {
        Rng rng(1);
        stand_in::Player player;
        player.body = MoveState::at(place_in_the_fight(rng));
        snapshot = stand_in::snapshot_for(player, std::vector<const stand_in::Soldier*>(255, &player), 0);
        // Fixes the datagram's length, whatever the 255 soldiers came to.
        snapshot.resize(protocol::MAX_DATAGRAM_BYTES);

        client.set_map(0, 0, MURK_FRONT);
        client.connect_to(fake_network::SERVER, "Ann");
        fake_network::arrive(sample::WELCOME);
        fake_network::arrive(snapshot);
        // Without this check, a client that ignored its datagrams would be timed doing almost
        // nothing.
        if (client.poll() != 1 || client.entity_count() < 150) throw FatalError("the match did not start");
    }

    NetClient client;
    Bytes snapshot;
};

void poll_2048_byte_snapshot(benchmark::State& state) {
    FullMatch match;
    for (auto _ : state) {
        fake_network::arrive(match.snapshot);
        match.client.poll();
    }
}
BENCHMARK(poll_2048_byte_snapshot);

void send_input(benchmark::State& state) {
    FullMatch match;
    int tick = 0;
    for (auto _ : state) {
        // Reverses every 120 ticks: 1 for ticks 0 to 119, -1 for 120 to 239, then 1 again.
        const f32 way = tick++ / 120 % 2 == 0 ? 1 : -1;
        match.client.set_input(way, way / 2, 1, 0, false, true, false, false);
        match.client.send_input();
    }
}
BENCHMARK(send_input);

void reconcile_240_inputs(benchmark::State& state) {
    Rng rng(1);
    Prediction prediction{Instant()};
    prediction.current_map = map_cached(0, 0, MURK_FRONT);
    const OwnState server{.pos = place_in_the_fight(rng), .mantle_target = -1, .speed = 4.7f, .flags = 0x09};
    prediction.reconcile(server, 0, false, {});
    // These numbers start at 2, above the 1 that the timed loop acknowledges, so every predicted
    // input is still open and has to be replayed.
    for (u32 seq = 2; seq < 2 + HISTORY_TICKS; ++seq) {
        prediction.predict(seq, {1, 0.5f, false, true, seq % 90 == 0}, false);
    }

    for (auto _ : state) {
        // Without the reset, ack 1 would be new in the first pass only.
        prediction.reconciled_ack_seq = 0;
        prediction.reconcile(server, 1, false, {});
    }
    // Expects exactly one replay for each timed pass; the untimed `reconcile` above must not have
    // counted as one.
    if (prediction.replay_count != state.iterations()) state.SkipWithError("nothing was replayed");
}
BENCHMARK(reconcile_240_inputs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisvane
