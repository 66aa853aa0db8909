// The last snapshot's header, entities and shots, and its mode block.
#include "client/net_client.h"
#include "sim/bot_skill.h"

namespace brisvane {

// Reads what the last snapshot left in the match state, without changing it, so the calls can come
// in any order and be repeated. Entities are fetched by count and index, while shots and escorts
// come as one flat list. Packed flags are split into separate columns on the way out.
i32 NetClient::server_tick() const { return static_cast<i32>(match.snapshot_tick); }

i32 NetClient::hits() const { return static_cast<i32>(match.hit_count); }

i32 NetClient::last_verdict() const { return match.shot_verdict; }

i32 NetClient::last_shot_seq() const { return static_cast<i32>(match.judged_shot_seq); }

FixedInts<6> NetClient::match_state() const {
    const MatchValues& v = match.match_values;
    return ints(v.value_1, v.value_2, v.value_3, v.value_4, v.team, v.value_6);
}

// Each zone takes two bits, so zone 5 sits in bits 10 and 11. The limit of 32 zones keeps the
// shift within 64 bits, and other indices read as 0.
i32 NetClient::zone_state(i32 i) const { return i >= 0 && i < 32 ? bits(match.zone_bits, 2 * i, 2) : 0; }

i32 NetClient::entity_count() const { return static_cast<i32>(match.entities.size()); }

FixedFloats<11> NetClient::entity(i32 i) const {
    if (i < 0 || i >= entity_count()) return {};
    const auto& [pos, yaw, id, entity_byte, flags] = match.entities[i];
    // Bits 1 and 2 form one number, so flags of 5 give 1 for bit 0 and 2 for the pair.
    return floats(id, pos, yaw, entity_byte, bit(flags, 0), bits(flags, 1, 2), bit(flags, 3), bit(flags, 4),
                  bit(flags, 5));
}

Ints NetClient::shots() const {
    return records(match.shots, [](const Shot& shot) { return ints(shot.entity_id, shot.flag); });
}

FixedInts<11> NetClient::mode_state() const {
    const ModeBlock& b = match.mode_block;
    return ints(b.value_1, b.values_2_to_4, b.values_5_to_7, b.values_8_to_9, b.values_10_to_11);
}

FixedInts<2> NetClient::stage_state() const { return ints(match.mode_block.stage_values); }

i32 NetClient::zone_progress(i32 i) const {
    const u8* progress = item_at(match.mode_block.zone_progress, i);
    // An index outside the list reads as 0, just like a zone without progress.
    return progress ? *progress : 0;
}

Floats NetClient::escorts() const {
    return records(match.mode_block.escorts,
                   [](const EscortNet& e) { return floats(e.pos, content::yaw(e.yaw), e.bytes); });
}

// A mix that has no label gives an empty text.
std::string NetClient::bot_label() const { return bot_skill::Mix::label_of(match.mode_block.bot_mix).value_or(""); }

}  // namespace brisvane
