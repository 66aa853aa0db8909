/*
 * Advances one body by one step: move_step builds a Step from the input and passes it with the
 * shared MoveState through a fixed chain of stages. Climbing a ladder or mantling ends the step
 * early; otherwise the body may jump, gains velocity on the ground or in the air, slides against
 * obstacles, is clamped to the map and settles on the ground. Later stages read what earlier ones
 * set, above all on_ground and mantle_target, so their order matters.
 */
#include "sim/movement.h"

#include "sim/collision.h"

namespace brisvane::world {
namespace {

constexpr f32 GRAVITY = 20;
// With GRAVITY this gives a jump of 6.3 * 6.3 / (2 * 20), just under 1 m.
constexpr f32 JUMP_SPEED = 6.3f;
constexpr f32 JUMP_BUFFER_S = 0.12f;
/// A jump still works this long after walking off a ledge.
constexpr f32 LEDGE_GRACE_S = 0.1f;
constexpr f32 CEILING_TOLERANCE_M = 0.01f;
constexpr f32 MAP_MARGIN_M = 0.01f;

constexpr f32 FRICTION = 6;
/// Below this speed, friction brakes as if the body were this fast.
constexpr f32 CONTROL_SPEED = 2;
constexpr f32 GROUND_ACCELERATION = 10;
constexpr f32 AIR_ACCELERATION = 1.2f;
constexpr f32 CROUCH_FACTOR = 0.5f;
constexpr f32 AIM_FACTOR = 0.7f;
constexpr f32 SPRINT_FACTOR = 1.4f;

/// Lengths of the move vector: from which it has a direction, and from which mantles react to it.
constexpr f32 DIRECTION_THRESHOLD = 0.001f;
constexpr f32 MOVING_THRESHOLD = 0.1f;

constexpr f32 LADDER_AWAY_SPEED = -0.5f;
constexpr f32 LADDER_PUSH = 0.3f;
constexpr f32 LADDER_OFF_GROUND_M = 0.05f;
constexpr f32 LADDER_CLIMB_SPEED = 4;
constexpr f32 LADDER_EXIT_M = 1.2f;
constexpr f32 LADDER_JUMP_BACK_SPEED = -3;
constexpr f32 LADDER_JUMP_UP_SPEED = 1;

constexpr f32 MANTLE_PROBE_M = 0.65f;
constexpr f32 MANTLE_PROBE_HALF_M = 0.05f;
constexpr f32 MANTLE_MAX_HEIGHT_M = 2;
constexpr f32 MANTLE_CLEARANCE_M = 0.01f;
/// A body that rises this fast does not grab a ledge yet.
constexpr f32 MANTLE_MAX_RISING_SPEED = 2.5f;
constexpr f32 MANTLE_RISE_SPEED = 4.5f;
constexpr f32 MANTLE_ACROSS_SPEED = 3.15f;
constexpr f32 MANTLE_DONE_M = 0.001f;
constexpr f32 MANTLE_STUCK_M = 0.0001f;

/// A corner nudge needs a move that points mainly along the blocked axis.
constexpr f32 NUDGE_ALONG = 0.3f;
constexpr f32 NUDGE_ACROSS = 0.35f;

/// What the stages of one step share.
struct Step {
    const MapDef& map;
    const MoveInput& input;
    f32 dt;
    /// The move vector, no longer than 1, with its length and direction.
    Vec2 wish;
    f32 wish_len;
    Vec2 dir;
    bool jump_pressed;

    bool is_moving() const { return wish_len > MOVING_THRESHOLD; }
};

// Must run once per step and before the other stages: it finds a fresh press by comparing the
// input with the jump_held of the step before, and clears landing_speed so that a landing is
// reported for one step only.
Step begin_step(const MapDef& map, MoveState& state, const MoveInput& input, f32 dt) {
    const bool pressed = input.jump && !state.jump_held;
    state.landing_speed = 0;
    state.jump_held = input.jump;
    state.jump_buffer = pressed ? JUMP_BUFFER_S : max(state.jump_buffer - dt, 0.f);

    Vec2 wish{input.move_x, input.move_y};
    // Only longer vectors are scaled: (1, 1) becomes about (0.71, 0.71), while (0.5, 0) keeps its
    // length and so asks for half speed.
    if (wish.len_sq() > 1) wish = wish * (1 / wish.len());
    const f32 len = wish.len();
    return {map, input, dt, wish, len, len > DIRECTION_THRESHOLD ? wish * (1 / len) : Vec2{}, pressed};
}

bool is_mantling(const MoveState& state) { return state.mantle_target >= 0; }

Body body_of(const MoveState& state) { return {state.pos.xy(), state.pos.z, state.body_h()}; }

f32 ground_under(const Step& step, const MoveState& state) {
    return step.map.ground_under(state.pos.x, state.pos.y, BODY_HALF_WIDTH_M, state.pos.z);
}

void stand_on(MoveState& state, f32 ground) {
    state.pos.z = ground;
    state.vel.z = 0;
    state.on_ground = true;
    state.air_time = 0;
}

void leap(MoveState& state, Vec3 vel) {
    state.vel = vel;
    state.air_time = LEDGE_GRACE_S;  // no second jump in the air
    state.on_ground = false;
    // Uses up the press, which could otherwise trigger another jump on a landing within the buffer
    // time.
    state.jump_buffer = 0;
}

/// True when the body is on a ladder, which is all that it does in this step.
bool climb_ladder(const Step& step, MoveState& state) {
    const Ladder* ladder = step.map.ladder_at(state.pos.x, state.pos.y);
    if (!ladder) return false;
    const f32 base = step.map.terrain.height(ladder->pos);
    const f32 push = step.wish.dot(ladder->facing);
    // The ladder takes a body that is not mantling and not leaving faster than 0.5 m/s. Near the
    // base it must also push along the facing, so that walking past the foot does not catch it.
    const bool captured = state.vel.xy().dot(ladder->facing) >= LADDER_AWAY_SPEED && state.mantle_target < 0 &&
                          (state.pos.z > base + LADDER_OFF_GROUND_M || push > LADDER_PUSH);
    if (!captured) return false;
    if (step.jump_pressed) {
        // The backward speed lies past LADDER_AWAY_SPEED, which keeps the ladder from taking hold
        // again while that speed lasts. The answer is false so that the later stages still move
        // the body in this step.
        leap(state, (ladder->facing * LADDER_JUMP_BACK_SPEED).at_z(LADDER_JUMP_UP_SPEED));
        return false;
    }

    // A weak push holds the body in place: 0.2 gives no climb, 0.5 climbs at 4 m/s and -0.5
    // descends at 4 m/s.
    const f32 climb = std::abs(push) > LADDER_PUSH ? std::copysign(LADDER_CLIMB_SPEED, push) : 0;
    state.pos = ladder->pos.at_z(max(state.pos.z + climb * step.dt, base));
    state.vel = {};
    state.air_time = 0;
    state.on_ground = state.pos.z >= ladder->top;
    // At the top the body is put past the ladder along its facing, at the height of the top.
    if (state.on_ground) state.pos = (ladder->pos + ladder->facing * LADDER_EXIT_M).at_z(ladder->top);
    return true;
}

void crouch_or_stand(const Step& step, MoveState& state) {
    const auto [x, y, z] = state.pos;
    if (step.input.crouch) {
        state.crouched = true;
    } else if (state.crouched) {
        // Only the space between the two head heights, 1.2 m to 1.8 m above the feet, has to be
        // free. Under a low roof the body stays crouched and tries again in the next step.
        state.crouched = !step.map.is_free(x, y, BODY_HALF_WIDTH_M, z + MoveState::CROUCHED_HEIGHT_M,
                                           z + MoveState::STANDING_HEIGHT_M);
    }
}

void probe_ground(const Step& step, MoveState& state) {
    // A rising body is left out, or the first steps of a jump, with the feet still within the
    // tolerance, would be pulled back to the ground.
    if (!is_mantling(state) && state.vel.z <= 0) {
        const f32 ground = ground_under(step, state);
        if (ground + GROUND_TOLERANCE_M >= state.pos.z) {
            // Has to come before stand_on, which clears both on_ground and vel.z.
            if (!state.on_ground) state.landing_speed = max(-state.vel.z, 0.f);
            stand_on(state, ground);
            return;
        }
    }
    state.on_ground = false;
    state.air_time += step.dt;
}

// On the ground this takes a fresh press, so holding the button does not mantle at every wall. In
// the air holding is enough, about (6.3 - 2.5) / 20 = 0.19 s after a jump.
bool wants_to_mantle(const Step& step, const MoveState& state) {
    if (is_mantling(state) || !step.is_moving()) return false;
    return state.on_ground ? step.jump_pressed : step.input.jump && state.vel.z < MANTLE_MAX_RISING_SPEED;
}

void start_mantle(const Step& step, MoveState& state) {
    const auto [x, y] = state.pos.xy() + step.dir * MANTLE_PROBE_M;
    const std::optional<f32> ledge = step.map.top_under(x, y, MANTLE_PROBE_HALF_M, state.pos.z + MANTLE_MAX_HEIGHT_M);
    if (!ledge || *ledge <= state.pos.z + STEP_HEIGHT_M) return;
    const f32 crouched_head = *ledge + MoveState::CROUCHED_HEIGHT_M;
    // Room to crouch is enough: for a ledge at 1.5 m, the space from 1.51 m to 2.7 m must be free.
    // The clearance lifts the test off the ledge's own surface.
    if (!step.map.is_free(x, y, BODY_HALF_WIDTH_M, *ledge + MANTLE_CLEARANCE_M, crouched_head)) return;

    // From here until the target is reset to -1, ladders, ground probing, jumps and gravity leave
    // the body alone.
    state.mantle_target = *ledge;
    state.vel = {};
    state.jump_buffer = 0;
    state.on_ground = false;
}

void give_up_mantle(MoveState& state) {
    state.mantle_target = MoveState::NOT_MANTLING;
    state.vel = {};
}

// Moves the body across at the ledge's height, one axis at a time. The mantle is done once the
// ground below is the ledge to within 1 mm. A move of less than 0.1 mm means that something blocks
// the way, and giving up lets the body fall instead of hanging there.
void cross_onto_ledge(const Step& step, MoveState& state) {
    const f32 ledge = state.mantle_target;
    const Vec2 from = state.pos.xy();
    const Vec2 move = step.dir * (step.dt * MANTLE_ACROSS_SPEED);
    Body body{from, ledge, state.body_h()};
    body.pos.x = slide_axis(step.map, body, Axis::X, move.x, false).coord;
    body.pos.y = slide_axis(step.map, body, Axis::Y, move.y, false).coord;
    state.pos = body.pos.at_z(ledge);
    state.vel = (step.dir * MANTLE_ACROSS_SPEED).at_z(0);

    if (ground_under(step, state) >= ledge - MANTLE_DONE_M) {
        state.mantle_target = MoveState::NOT_MANTLING;
        stand_on(state, ledge);
    } else if (std::abs(body.pos.x - from.x) + std::abs(body.pos.y - from.y) < MANTLE_STUCK_M) {
        give_up_mantle(state);
    }
}

// First rises straight up, then moves across for as long as the player pushes; letting go in the
// second phase drops the body. A ledge at 1.5 m takes 1.5 / 4.5 = 0.33 s to rise to, about 20
// ticks.
void continue_mantle(const Step& step, MoveState& state) {
    if (state.pos.z < state.mantle_target) {
        // The min ends the rise exactly on the target, so the comparison above turns false in the
        // next step.
        state.pos.z = min(state.pos.z + MANTLE_RISE_SPEED * step.dt, state.mantle_target);
        state.vel = {0, 0, MANTLE_RISE_SPEED};
    } else if (step.is_moving()) {
        cross_onto_ledge(step, state);
    } else {
        give_up_mantle(state);
    }
}

// Reads the buffer and not the press, so a press up to 0.12 s before landing still counts. A
// crouched body does not jump, but its press stays in the buffer until it runs out.
void jump(MoveState& state) {
    const bool has_footing = state.on_ground || (state.air_time < LEDGE_GRACE_S && state.vel.z <= 0);
    if (has_footing && state.jump_buffer > 0 && !state.crouched) leap(state, state.vel.xy().at_z(JUMP_SPEED));
}

// The factors do not multiply: crouching goes before aiming, and aiming before sprinting.
f32 speed_factor(const MoveInput& input, const MoveState& state) {
    if (state.crouched) return CROUCH_FACTOR;
    if (input.aim) return AIM_FACTOR;
    return input.sprint ? SPRINT_FACTOR : 1;
}

// Adds speed along the wish direction only, at most what is missing there, and never brakes. At a
// wish speed of 5 on the ground, one tick adds up to 5 * 10 / 60 = 0.83 m/s.
Vec2 accelerate(const Step& step, Vec2 vel, f32 wish_speed, f32 acceleration) {
    const f32 missing = wish_speed - vel.dot(step.dir);
    if (!(wish_speed > 0 && missing > 0)) return vel;
    return vel + step.dir * min(wish_speed * acceleration * step.dt, missing);
}

void run(const Step& step, MoveState& state, f32 wish_speed) {
    Vec2 vel = state.vel.xy();
    if (const f32 speed = vel.len(); speed > 0) {
        // In one tick a speed of 5 drops by 5 * 6 / 60 to 4.5, and a speed of 0.1 drops by 2 * 6 /
        // 60 = 0.2, which the max turns into a full stop.
        vel = vel * (max(speed + max(speed, CONTROL_SPEED) * -FRICTION * step.dt, 0.f) / speed);
    }
    // Turning must not add speed.
    const f32 cap = max(vel.len(), wish_speed);
    vel = accelerate(step, vel, wish_speed, GROUND_ACCELERATION);
    // A body at 7 m/s that turns at a right angle with a wish speed of 5 would reach about 7.05;
    // scaling restores 7 and keeps the new direction.
    if (const f32 speed = vel.len(); speed > cap) vel = vel * (cap / speed);
    state.vel.set_xy(vel);
}

void stop_at_ceiling(const Step& step, MoveState& state, f32 from_z) {
    const f32 height = state.body_h();
    const f32 old_head = from_z + height - CEILING_TOLERANCE_M;
    const f32 new_head = state.pos.z + height;
    f32 ceiling = F32_INFINITY;
    step.map.boxes_in_body(state.pos.x, state.pos.y, BODY_HALF_WIDTH_M, old_head, new_head, [&](const Obstacle& box) {
        // A box that begins below the old head is beside the body, not above it. The tolerance
        // still lets in a ceiling that the head already touches.
        if (box.bottom >= old_head) ceiling = min(ceiling, box.bottom);
    });
    if (new_head > ceiling) {
        // The body may lose its rise but is not pushed below the height at which the step began.
        state.pos.z = max(ceiling - height, from_z);
        state.vel.z = min(state.vel.z, 0.f);
    }
}

void fly(const Step& step, MoveState& state, f32 wish_speed) {
    const f32 from_z = state.pos.z;
    const f32 from_vz = state.vel.z;
    state.vel = accelerate(step, state.vel.xy(), wish_speed, AIR_ACCELERATION).at_z(from_vz + -GRAVITY * step.dt);
    // The mean of the old and new speeds is exact under constant gravity, so the height of a jump
    // does not depend on dt.
    state.pos.z = from_z + (from_vz + state.vel.z) * 0.5f * step.dt;
    if (from_vz > 0 || state.vel.z > 0) stop_at_ceiling(step, state, from_z);
}

// For a unit direction, less than 0.35 across already means more than 0.93 along. The test along
// the axis rules out the zero direction of an idle body, whose part across is 0 too.
bool runs_into_corner(const Step& step, Axis axis, const SlideResult& slid) {
    return slid.span && std::abs(along(axis, step.dir)) > NUDGE_ALONG &&
           std::abs(along(across(axis), step.dir)) < NUDGE_ACROSS;
}

void slide(const Step& step, MoveState& state) {
    Body body = body_of(state);
    const SlideResult x = slide_axis(step.map, body, Axis::X, state.vel.x * step.dt, state.on_ground);
    body.pos.x = x.coord;
    // Y starts from the x just found, so swapping the axes would change results at corners, and
    // with them the bits that must agree with the server.
    const SlideResult y = slide_axis(step.map, body, Axis::Y, state.vel.y * step.dt, state.on_ground);
    body.pos.y = y.coord;
    if (x.blocked) state.vel.x = 0;
    if (y.blocked) state.vel.y = 0;

    // At most one corner is nudged in a step, and the shift is on the axis that was not blocked.
    // The span may be read only after this check.
    if (runs_into_corner(step, Axis::X, x)) {
        body.pos.y = corner_nudge(step.map, body, Axis::X, *x.span, step.dt).value_or(body.pos.y);
    } else if (runs_into_corner(step, Axis::Y, y)) {
        body.pos.x = corner_nudge(step.map, body, Axis::Y, *y.span, step.dt).value_or(body.pos.x);
    }
    state.pos.set_xy(body.pos);
}

void keep_on_map(const MapDef& map, MoveState& state) {
    state.pos.x = clamp(state.pos.x, 0.f, map.size.x - MAP_MARGIN_M);
    state.pos.y = clamp(state.pos.y, 0.f, map.size.y - MAP_MARGIN_M);
}

void follow_ground(const Step& step, MoveState& state) {
    const f32 ground = ground_under(step, state);
    // A drop of up to STEP_HEIGHT_M keeps the body on the ground, so it walks down stairs without
    // falling. After a deeper drop it is in the air with air_time still 0, which starts the ledge
    // grace.
    if (state.on_ground) {
        state.on_ground = ground >= state.pos.z - STEP_HEIGHT_M;
        if (state.on_ground) state.pos.z = ground;
    } else if (state.vel.z <= 0 && ground >= state.pos.z) {
        state.landing_speed = -state.vel.z;
        stand_on(state, ground);
    }
}

}  // namespace

MoveState move_step(const MapDef& map, MoveState& state, const MoveInput& input, f32 speed, f32 dt) {
    const Step step = begin_step(map, state, input, dt);
    if (climb_ladder(step, state)) return state;

    crouch_or_stand(step, state);
    probe_ground(step, state);
    if (wants_to_mantle(step, state)) start_mantle(step, state);
    // Asked again after start_mantle, so that a new mantle already moves in this step.
    if (is_mantling(state)) {
        continue_mantle(step, state);
        keep_on_map(map, state);
        return state;
    }

    jump(state);
    const f32 wish_speed = min(step.wish_len, 1.f) * (speed * speed_factor(input, state));
    if (state.on_ground) {
        run(step, state, wish_speed);
    } else {
        fly(step, state, wish_speed);
    }
    slide(step, state);
    // Clamped before follow_ground, which then looks up the ground at a place on the map.
    keep_on_map(map, state);
    follow_ground(step, state);
    return state;
}

}  // namespace brisvane::world
