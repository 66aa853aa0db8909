// The bodies that the stand-in moves: players by their inputs, and the others at random.
#pragma once

#include "net/kit.h"
#include "net/requests.h"
#include "net/udp_socket.h"
#include "sim/skills/perks.h"

namespace brisvane::stand_in {

inline constexpr f32 WALKING_SPEED = 4.7f;

struct Soldier {
    u16 id = 0;
    std::string name;
    MoveState body;
    /// The last input that was applied.
    InputMsg input;
};

struct Player : Soldier {
    Address address;
    Class soldier_class;
    Progress progress;
    f32 stamina = skills::perks().sprint_s;
    u32 judged_shot_seq = 0;
    u16 say_seq = 0;

    /// Steps stamina and movement as the client predicts them. Repeated and overtaken inputs are dropped.
    void apply(const MapDef& map, const InputMsg& message);
};

/// One movement tick of a soldier who strolls around `home`.
void wander(const MapDef& map, Soldier& soldier, Vec2 home, Rng& rng);

}  // namespace brisvane::stand_in
