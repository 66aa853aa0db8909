// Firing, and the figures of the guns.
#include "client/net_client.h"

namespace brisvane {
namespace {

// The class, HMG and kit answers all begin with these five values, so a change of order here moves
// the figures in each of them.
FixedFloats<5> figures_of(const Weapon& gun) {
    return floats(gun.magazine, gun.rate, gun.reload_s, gun.damage_max, gun.range_far);
}

}  // namespace

u32 NetClient::fire() {
    // A result of 0 tells the caller that nothing was fired.
    if (!connection.welcomed) return 0;
    const Instant now = clock();
    // Read once, so that the tick to judge at and the value sent to the server rest on the same
    // round trip.
    const u16 rtt = match.whole_rtt_ms();
    const FireMsg shot{.client_id = connection.client_id,
                       .seq = ++firing.shot_seq,
                       .client_time_us = connection.now_us(now),
                       .aim_yaw = FireMsg::q_yaw(input.view_yaw),
                       .aim_pitch = FireMsg::q_pitch(input.view_pitch),
                       .view_tick = firing.tick_to_judge_at(match.snapshot_tick, rtt, now),
                       .rtt_ms = rtt};
    // The direction is drawn before the weapon fires, because aim_spread reads the held weapon's
    // state. In the other order this shot would be spread by its own effect on the gun.
    firing.draw_direction(shot, connection.soldier_id, aim_spread());
    held.weapon.fire();
    connection.send(shot.encode());
    return shot.seq;
}

void NetClient::set_view_tick(f64 tick, f64 clock_tick) { firing.set_view_tick(tick, clock_tick, clock()); }

f64 NetClient::oldest_view_tick(f64 clock_tick) const {
    return FireMsg::oldest_view_tick(clock_tick, match.whole_rtt_ms());
}

f32 NetClient::aim_spread() const {
    // The spread comes from the predicted body, not from the server's last word, so it follows a
    // jump or a crouch at once. Suppression is handed on times ten: a share of 0.5 becomes 5.
    return weapon::aim_spread(held.weapon, {.speed = prediction.horizontal_speed(),
                                            .airborne = !prediction.predicted_state.on_ground,
                                            .crouched = prediction.predicted_state.crouched,
                                            .sprinting = (input.buttons & button::SPRINT) != 0,
                                            .aiming = input.ads_held,
                                            .suppression = suppression() * 10});
}

Vec3 NetClient::last_shot_dir() const { return to_engine_axes(firing.last_shot_direction); }

FixedFloats<4> NetClient::recoil_kick(i32 n) const { return weapon::recoil_kick(held.weapon.stats, n); }

FixedFloats<7> NetClient::class_weapon(i32 team, i32 class_code) const {
    // A class code out of range is clamped to a valid class, so a script always gets figures and
    // never an error.
    const Class soldier = Class::clamped(class_code);
    const Weapon gun = soldier_class::weapon(faction_of_team(team), soldier);
    return floats(figures_of(gun), soldier_class::reserve_rounds(gun), soldier_class::grenades(soldier));
}

FixedFloats<5> NetClient::hmg_weapon() const { return figures_of(weapon::hmg()); }

Floats NetClient::kit_weapon() const {
    const std::optional<WeaponState> gun = kit.weapon(match.match_values.team);
    // An empty array means that the kit has no gun for this team. growable gives both branches the
    // same type.
    return gun ? growable(floats(figures_of(gun->stats), gun->reserve, kit.perks.zoom)) : Floats();
}

}  // namespace brisvane
