// The content block, and the events that it brings.
#include "client/net_client.h"

namespace brisvane {
namespace {

// Flattens the match's content block and its event queues into plain rows of numbers. The block
// readers are const and repeat the same values until the match state changes, while the take_
// methods draw from the queues and so alter that state. Both vehicle lists share one record
// builder, which keeps their leading columns alike: position, yaw, percentage, then flag bits 0
// and 1.
template <class Position>
auto vehicle_record(const VehicleAt<Position>& v) {
    return floats(v.pos, content::yaw(v.yaw), content::percent(v.hundredths), bit(v.flags, 0), bit(v.flags, 1));
}

FixedFloats<3> threat_record(const Threat& threat) { return floats(threat.kind, threat.pos); }

}  // namespace

FixedInts<23> NetClient::content_info() const {
    const ContentBlock& b = match.content_block;
    // The first value tells whether a block has been seen. The others are filled in either way, so
    // test it before using them.
    return ints(match.content_block_seen, b.soldier_class, b.values_2_to_3, b.value_4, b.values_5_to_8, b.value_9,
                b.value_10, b.values_11_to_13, b.values_14_to_17, b.values_18_to_19, b.value_20, b.values_21_to_22);
}

Ints NetClient::take_awards() {
    return match.award_queue.take([](const Award& award) { return ints(award.value_1, award.value_2, award.value_3); });
}

Ints NetClient::take_kill_feed() {
    return match.kill_feed_queue.take([](const Kill& k) {
        // The flags are spread over four columns: bit 0, the k_weapon field, bit 4 and bit 5.
        return ints(k.value_1, k.value_2, bit(k.flags, 0), content::k_weapon(k.flags), bit(k.flags, 4),
                    bit(k.flags, 5));
    });
}

Floats NetClient::take_blasts() {
    return match.blast_queue.take([](const Blast& blast) { return floats(blast.pos, blast.kind); });
}

FixedFloats<3> NetClient::hurt_from() const { return threat_record(match.content_block.hurt); }

FixedFloats<2> NetClient::death_cause() const {
    return floats(match.content_block.death_cause, content::dq(match.content_block.death_distance_dm));
}

FixedFloats<3> NetClient::enemy_uav() const { return threat_record(match.content_block.uav); }

Floats NetClient::strikes() const {
    return records(match.content_block.strikes,
                   [](const Strike& s) { return floats(s.pos, content::dq(s.tenths), s.value); });
}

// A row is the bare position, without an id or a kind.
Floats NetClient::grenades_flying() const { return records(match.content_block.grenades, floats<WirePos3>); }

Floats NetClient::spots() const { return records(match.content_block.spots, floats<WirePos2>); }

Floats NetClient::apcs() const { return records(match.content_block.carriers, vehicle_record<WirePos2>); }

Floats NetClient::vehicles() const {
    return records(match.content_block.vehicles, [](const Vehicle& vehicle) {
        // The seat follows the shared columns and is shifted down by one, so a field of 3 is
        // reported as 2.
        return floats(vehicle_record(vehicle), content::v_seat(vehicle.flags) - 1);
    });
}

}  // namespace brisvane
