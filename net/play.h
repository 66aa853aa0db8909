// A snapshot's mode and play blocks. The meaning of the numbered values is between the server and the scripts.
#pragma once

#include "net/snapshot.h"

namespace brisvane {

// The position is followed by three single bytes.
struct EscortNet {
    WirePos2 pos;
    u8 yaw = 0;
    std::array<u8, 2> bytes{};

    static auto fields(auto& m) { return std::tie(m.pos, m.yaw, m.bytes); }
};

// The first three fields take 1 + 6 + 3 = 10 bytes; after them comes the count byte of
// `zone_progress`. The fields behind the two lists have no fixed offset, so they can be reached
// only by reading in order.
struct ModeBlock : OptionalBlock<ModeBlock, 0xAB> {
    u8 value_1 = 0;
    std::array<u16, 3> values_2_to_4{};
    std::array<u8, 3> values_5_to_7{};
    std::vector<u8> zone_progress;
    std::vector<EscortNet> escorts;
    std::array<u16, 2> values_8_to_9{};
    std::array<u8, 2> values_10_to_11{};
    std::array<u8, 2> stage_values{};
    u8 bot_mix = 0;

    static auto fields(auto& m) {
        return std::tie(m.value_1, m.values_2_to_4, m.values_5_to_7, m.zone_progress, m.escorts, m.values_8_to_9,
                        m.values_10_to_11, m.stage_values, m.bot_mix);
    }
};

// Serves both as the single `killer` and as an element of `spotted`, so a change to its fields
// alters the wire format in both places.
struct Sighting {
    u16 id = 0;
    WirePos3 pos;

    static auto fields(auto& m) { return std::tie(m.id, m.pos); }
};

struct Gadget {
    u8 kind = 0;
    u8 flags = 0;
    WirePos3 pos;

    static auto fields(auto& m) { return std::tie(m.kind, m.flags, m.pos); }
};

/// Its kind and id are what a spawn command sends back.
struct SpawnChoice {
    u8 kind = 0;
    u16 id = 0;
    WirePos2 pos;
    u16 extra = 0;

    static auto fields(auto& m) { return std::tie(m.kind, m.id, m.pos, m.extra); }
};

// As in the other blocks, `fields` sets the wire order, and the three lists each bring their own
// count byte.
struct PlayBlock : OptionalBlock<PlayBlock, 0xAC> {
    // `killer` is a plain record that is read every time, so having none needs a value of its own.
    static constexpr u16 NO_KILLER = 0xFFFF;

    u8 suppression = 0;
    Sighting killer;
    std::vector<Sighting> spotted;
    std::vector<Gadget> gadgets;
    std::vector<SpawnChoice> spawn_choices;
    u8 selected_choice = 0;
    // Two bytes without a count, unlike the lists above.
    std::array<u8, 2> gadget_values{};
    u8 gadget_flags = 0;

    static auto fields(auto& m) {
        return std::tie(m.suppression, m.killer, m.spotted, m.gadgets, m.spawn_choices, m.selected_choice,
                        m.gadget_values, m.gadget_flags);
    }
};

}  // namespace brisvane
