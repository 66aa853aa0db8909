/*
 * Reads the entity and shot lists of a snapshot and unpacks the player's own flags for the
 * movement code. Both lists tolerate a datagram that ends early, but differently: a cut entity is
 * kept with defaults, a cut shot is dropped.
 */
#include "net/snapshot.h"

namespace brisvane {

void read_entities(Reader& in, u8 count, std::vector<Ent>& entities) {
    entities.clear();
    // The id decides whether a record exists. Once none can be read the loop ends, even if `count`
    // promised more.
    for (u16 id = 0; entities.size() < count && in.read(id);) {
        // Each field on its own: a byte that is too little for one field still serves a later, shorter one.
        const auto x = in.next<u16>();
        const auto y = in.next<u16>();
        const auto z = in.next<u16>();
        Ent& entity = entities.emplace_back();
        entity.id = id;
        entity.pos = {content::dq(x.value_or(0)), content::dq(y.value_or(0)), z ? content::dqz(*z) : 0};
        entity.yaw = content::yaw(in.next<u8>().value_or(0));
        in.read(entity.entity_byte, entity.flags);
    }
}

void read_shots(Reader& in, std::vector<Shot>& shots) {
    // A missing count reads as 0. The count is one byte, so a bad one costs at most 255 failed
    // reads.
    for (u8 left = in.next<u8>().value_or(0); left > 0; --left) {
        const auto id = in.next<u16>();
        const auto flags = in.next<u8>();
        if (id && flags) shots.push_back({*id, bit(*flags, 0)});
    }
}

MoveState OwnState::to_move() const {
    return {.pos = pos,
            .vel = vel,
            .air_time = air_time,
            .jump_buffer = jump_buffer,
            .mantle_target = mantle_target,
            .on_ground = bit(flags, ON_GROUND),
            .crouched = bit(flags, CROUCHED),
            .jump_held = bit(flags, JUMP_HELD)};
}

}  // namespace brisvane
