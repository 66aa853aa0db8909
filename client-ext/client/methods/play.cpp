// The play block: the player's own situation.
#include "client/net_client.h"

namespace brisvane {
namespace {

FixedFloats<4> sighting_record(const Sighting& sighting) { return floats(sighting.id, sighting.pos); }

}  // namespace

f32 NetClient::suppression() const { return content::share(match.play_block.suppression); }

FixedFloats<4> NetClient::killer() const {
    // Until a play block has arrived its killer means nothing, so that case is answered like
    // NO_KILLER: id -1 and a zero position.
    const bool known = match.play_block_seen && match.play_block.killer.id != PlayBlock::NO_KILLER;
    return known ? sighting_record(match.play_block.killer) : floats(-1, Vec3{});
}

Floats NetClient::spotted() const { return records(match.play_block.spotted, sighting_record); }

Floats NetClient::gadgets() const {
    // The two lowest flag bits become values of their own, so scripts need no bit arithmetic.
    return records(match.play_block.gadgets,
                   [](const Gadget& g) { return floats(g.kind, bit(g.flags, 0), bit(g.flags, 1), g.pos); });
}

Floats NetClient::spawn_choices() const {
    int index = 0;
    return records(match.play_block.spawn_choices, [&](const SpawnChoice& choice) {
        // The server names the selected choice by its place in the list, so index has to advance
        // once for each record, in list order. With selected_choice 2, only the third record ends
        // in 1.
        return floats(choice.kind, choice.id, choice.pos, choice.extra, index++ == match.play_block.selected_choice);
    });
}

FixedInts<5> NetClient::gadget_state() const {
    const u8 flags = match.play_block.gadget_flags;
    return ints(match.play_block.gadget_values, bit(flags, 0), bit(flags, 1), bit(flags, 2));
}

}  // namespace brisvane
