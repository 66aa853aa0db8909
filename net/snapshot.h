// The core of a snapshot: header, entities, shots and the player's own state. Then come its blocks, in
// this order: content and leader (net/content.h), kit (net/kit.h), mode and play (net/play.h).
#pragma once

#include "net/reader.h"
#include "net/units.h"
#include "sim/movement.h"

namespace brisvane {

struct MatchValues {
    u8 value_1 = 0;
    u16 value_2 = 0;
    u8 value_3 = 0;
    u8 value_4 = 0;
    u8 team = 0;
    u8 value_6 = 0;

    static auto fields(auto& m) { return std::tie(m.value_1, m.value_2, m.value_3, m.value_4, m.team, m.value_6); }
};

struct SnapshotHeader : Decodable<SnapshotHeader> {
    u32 header_word = 0;
    u32 server_tick = 0;
    u64 header_value = 0;
    /// The newest input that the server has applied, and that input's time stamp (0 for none).
    u32 acked_input_seq = 0;
    u64 acked_input_time_us = 0;
    u32 judged_shot_seq = 0;
    u8 shot_verdict = 0;
    u32 hits = 0;
    MatchValues match_values;
    /// Two bits for each of 32 zones.
    u64 zone_bits = 0;
    u8 entity_count = 0;

    static auto fields(auto& m) {
        return std::tie(m.header_word, m.server_tick, m.header_value, m.acked_input_seq, m.acked_input_time_us,
                        m.judged_shot_seq, m.shot_verdict, m.hits, m.match_values, m.zone_bits, m.entity_count);
    }
};

struct Ent {
    Vec3 pos;
    f32 yaw = 0;
    u16 id = 0;
    u8 entity_byte = 0;
    u8 flags = 0;
};

struct Shot {
    u16 entity_id = 0;
    bool flag = false;
};

/// Replaces `entities`. A record that is cut short keeps its id, with 0 for each field that does not fit.
void read_entities(Reader& in, u8 count, std::vector<Ent>& entities);

/// Appends the records that are whole.
void read_shots(Reader& in, std::vector<Shot>& shots);

/// Reads a block whose marker has to come next. The marker's byte is consumed, whatever it is.
template <class Block>
std::optional<Block> decode_marked(Reader& in) {
    return in.next<u8>() == Block::MARKER ? in.next<Block>() : std::nullopt;
}

/// A block that is present only when its marker comes next. If it is then cut short, what was read stays consumed.
template <class Block, u8 Marker>
struct OptionalBlock {
    static constexpr u8 MARKER = Marker;

    static std::optional<Block> decode(Reader& in) {
        return in.peek() == MARKER ? decode_marked<Block>(in) : std::nullopt;
    }
};

/// The server's authoritative state of the player's soldier.
struct OwnState {
    static constexpr u8 MARKER = 0xA7;
    enum Flag { ON_GROUND, CROUCHED, JUMP_HELD, ALIVE };

    Vec3 pos;
    Vec3 vel;
    f32 air_time = 0;
    f32 jump_buffer = 0;
    f32 mantle_target = 0;
    /// Base movement speed, m/s.
    f32 speed = 0;
    u8 flags = 0;

    static auto fields(auto& m) {
        return std::tie(m.pos.x, m.pos.y, m.pos.z, m.vel.x, m.vel.y, m.vel.z, m.air_time, m.jump_buffer,
                        m.mantle_target, m.speed, m.flags);
    }

    static std::optional<OwnState> decode(Reader& in) { return decode_marked<OwnState>(in); }

    MoveState to_move() const;
    bool alive() const { return bit(flags, ALIVE); }
};

}  // namespace brisvane
