/*
 * Moves soldiers one step per call. `Player::apply` steps a player for each newer input, and
 * `wander` makes up inputs for the others.
 */
#include "stand_in/soldiers.h"

namespace brisvane::stand_in {

void Player::apply(const MapDef& map, const InputMsg& message) {
    if (message.seq <= input.seq) return;
    // Stored first, because the stamina step below reads the new wishes. A gap in the numbers
    // still gives only one step.
    input = message;
    const Perks perks = skills::perks(Loadout::preset(soldier_class), {progress.skills_mask});
    const auto [left, sprint_allowed] =
        skills::stamina_step(stamina, input.wants_sprint(), input.is_moving(), perks.sprint_s, perks.regen_s);
    stamina = left;
    MoveInput move = input.to_move();
    move.sprint = sprint_allowed;
    world::move_step(map, body, move, WALKING_SPEED, MOVE_TICK_S);
}

void wander(const MapDef& map, Soldier& soldier, Vec2 home, Rng& rng) {
    constexpr f32 TURNS_PER_TICK = 0.01f;
    constexpr f32 RANGE_M = 40;
    // About one call in a hundred picks a new heading. Otherwise the last input is repeated, even
    // past the goal, which isn't kept.
    if (rng.f32() < TURNS_PER_TICK) {
        const Vec2 goal = home + Vec2{rng.range(-RANGE_M, RANGE_M), rng.range(-RANGE_M, RANGE_M)};
        // Measured from where the soldier is now, so one who has strayed far turns back towards
        // `home`.
        const Vec2 way = (goal - soldier.body.pos.xy()).normalized();
        soldier.input = {.move_x = InputMsg::q_axis(way.x),
                         .move_y = InputMsg::q_axis(way.y),
                         .yaw = InputMsg::q_yaw(std::atan2(way.y, way.x))};
    }
    world::move_step(map, soldier.body, soldier.input.to_move(), WALKING_SPEED / 2, MOVE_TICK_S);
}

}  // namespace brisvane::stand_in
