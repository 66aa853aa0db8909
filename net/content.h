// A snapshot's content and leader blocks. The meaning of the numbered values is between the server and the scripts.
#pragma once

#include "net/snapshot.h"

namespace brisvane {
namespace content {

/// The receiving player's seat in a vehicle plus one; 0 when he is not aboard.
inline u8 v_seat(u8 vehicle_flags) { return bits(vehicle_flags, 2, 3); }

inline u8 k_weapon(u8 kill_flags) { return bits(kill_flags, 1, 3); }

}  // namespace content

// Four bytes on the wire: a little-endian u16, then two single bytes.
struct Award {
    u16 value_1 = 0;
    u8 value_2 = 0;
    u8 value_3 = 0;

    static auto fields(auto& m) { return std::tie(m.value_1, m.value_2, m.value_3); }
};

struct Strike {
    WirePos2 pos;
    u8 tenths = 0;
    u8 value = 0;

    static auto fields(auto& m) { return std::tie(m.pos, m.tenths, m.value); }
};

struct Blast {
    WirePos3 pos;
    u8 kind = 0;

    static auto fields(auto& m) { return std::tie(m.pos, m.kind); }
};

// One layout for both kinds of position; the three bytes after the position are the same for a
// `Carrier` and a `Vehicle`.
template <class Position>
struct VehicleAt {
    Position pos;
    u8 yaw = 0;
    u8 hundredths = 0;
    u8 flags = 0;

    static auto fields(auto& m) { return std::tie(m.pos, m.yaw, m.hundredths, m.flags); }
};

using Carrier = VehicleAt<WirePos2>;
using Vehicle = VehicleAt<WirePos3>;

// Five bytes on the wire. `content::k_weapon` takes its number out of `flags`.
struct Kill {
    u16 value_1 = 0;
    u16 value_2 = 0;
    u8 flags = 0;

    static auto fields(auto& m) { return std::tie(m.value_1, m.value_2, m.flags); }
};

/// Something of the enemy's, and where it is.
struct Threat {
    u8 kind = 0;
    WirePos2 pos;

    static auto fields(auto& m) { return std::tie(m.kind, m.pos); }
};

// The order in `fields` is the wire format, and nothing on the wire names a field, so moving or
// resizing one there shifts all that follow it. Arrays travel without a count; each vector is led
// by a count byte and so holds at most 255 elements.
struct ContentBlock {
    static constexpr u8 MARKER = 0xA8;

    /// Content value 1.
    u8 soldier_class = 0;
    std::array<u8, 2> values_2_to_3{};
    u32 value_4 = 0;
    std::array<u16, 4> values_5_to_8{};
    u32 value_9 = 0;
    u8 value_10 = 0;
    std::array<u16, 3> values_11_to_13{};
    std::array<u8, 4> values_14_to_17{};
    std::array<u16, 2> values_18_to_19{};
    // With a count byte of 2, for example, 2 * 4 = 8 bytes of awards follow before the count byte
    // of `strikes`.
    std::vector<Award> awards;
    std::vector<Strike> strikes;
    std::vector<Blast> blasts;
    std::vector<WirePos3> grenades;
    std::vector<WirePos2> spots;
    // Stands between lists, so its offset depends on how long the ones before it are.
    u8 value_20 = 0;
    std::array<u16, 2> values_21_to_22{};
    std::vector<Carrier> carriers;
    std::vector<Vehicle> vehicles;
    std::vector<Kill> kill_feed;
    // A single record without a count, so its bytes are there even when there is nothing to tell.
    Threat hurt;
    u8 death_cause = 0;
    u16 death_distance_dm = 0;
    Threat uav;

    static auto fields(auto& m) {
        return std::tie(m.soldier_class, m.values_2_to_3, m.value_4, m.values_5_to_8, m.value_9, m.value_10,
                        m.values_11_to_13, m.values_14_to_17, m.values_18_to_19, m.awards, m.strikes, m.blasts,
                        m.grenades, m.spots, m.value_20, m.values_21_to_22, m.carriers, m.vehicles, m.kill_feed, m.hurt,
                        m.death_cause, m.death_distance_dm, m.uav);
    }

    static std::optional<ContentBlock> decode(Reader& in) { return decode_marked<ContentBlock>(in); }

    /// The receiving player's seat, from 0, in the first vehicle that has him aboard.
    std::optional<u8> my_seat() const {
        for (const Vehicle& vehicle : vehicles) {
            // The flags hold the seat plus one: 3 answers seat 2, and 0 moves on to the next
            // vehicle.
            if (const u8 seat = content::v_seat(vehicle.flags); seat != 0) return seat - 1;
        }
        // Kept apart from 0, which is a real seat.
        return std::nullopt;
    }
};

struct LeadAsset {
    u8 value_1 = 0;
    u8 value_2 = 0;
    WirePos2 pos;
    u8 hundredths = 0;

    static auto fields(auto& m) { return std::tie(m.value_1, m.value_2, m.pos, m.hundredths); }
};

// Four bytes on the wire, so a `feed` of 3 events takes 1 + 3 * 4 = 13 bytes with its count.
struct LeadEvent {
    std::array<u8, 2> values_1_to_2{};
    u16 value_3 = 0;

    static auto fields(auto& m) { return std::tie(m.values_1_to_2, m.value_3); }
};

// The part before the lists has a fixed size of 1 + 2 + 11 = 14 bytes.
struct LeadBlock : OptionalBlock<LeadBlock, 0xA9> {
    u8 value_1 = 0;
    u16 value_2 = 0;
    std::array<u8, 11> values_3_to_13{};
    std::vector<LeadAsset> assets;
    std::vector<LeadEvent> feed;

    static auto fields(auto& m) { return std::tie(m.value_1, m.value_2, m.values_3_to_13, m.assets, m.feed); }
};

}  // namespace brisvane
