/*
 * Gathers the client's state objects behind one class of plain calls for scripts. Setters store
 * the input, send_input turns it into a message and a predicted step, and fire sends a shot aimed
 * with that same input. In the other direction, poll drains the match socket, and each datagram
 * goes by its tag to the object that keeps that part of the state, from which the getters then
 * answer. Menu replies can also come over a socket of their own, through menu_poll. Most sends
 * wait until the connection has been welcomed.
 */
#pragma once

#include <functional>

#include "client/commands.h"
#include "client/fire_state.h"
#include "client/flat.h"
#include "client/held_weapon.h"
#include "client/input_state.h"
#include "client/kit_state.h"
#include "client/lobby_state.h"
#include "client/match_state.h"
#include "client/squad_state.h"
#include "client/terrain_arrays.h"

namespace brisvane {

/// The class that scripts see, in plain C++ types. The state objects keep the rules; a method asks one of them and
/// lays out the answer. docs/methods.md describes each method, and each heading below names its file in methods/.
/// Main thread only. A text that a method answers as a view is valid until the next call.
class NetClient {
public:
    /// Tests pass a clock of their own.
    explicit NetClient(std::function<Instant()> time_source = Clock::now) : clock(std::move(time_source)) {}

    // connect.cpp
    bool connect_to(Text server, Text name);
    bool is_connected() const;
    Text reject_message() const;
    i64 protocol_version() const;
    void start_loading_heartbeat() const;
    void stop_loading_heartbeat() const;
    i32 server_mode() const;
    i64 server_seed() const;
    i32 my_soldier() const;
    f64 rtt_ms() const;
    f64 kbps() const;

    // receive.cpp
    i32 poll();
    // True when at least one reply was accepted by the kit, lobby or squad state, so a menu knows
    // that there is something to redraw. Without a menu socket the answer is false.
    bool menu_poll();

    // move.cpp
    void set_input(f32 move_x, f32 move_y, f32 yaw, f32 pitch, bool jump, bool sprint, bool crouch, bool use_pressed);
    // The three held switches keep their value until they are set again, so a script has to report
    // the release as well as the press.
    void set_ads(bool on);
    void set_give_up(bool on);
    void set_gadget_held(bool on);
    // Meant to be called once per movement tick. Each call advances the prediction and the weapon
    // by MOVE_TICK_S, however much time has really passed, so extra calls would run the player
    // ahead of the server.
    void send_input();
    // Not const, because on foot it also fades the correction offset by dt. A second call in the
    // same frame would fade it twice.
    Vec3 predicted_pos(f32 dt);
    f32 prediction_error() const;
    FixedFloats<3> move_info() const;
    f32 eye_height() const;
    // Not const, because the answer is taken out: a second call gives 0 until another landing is
    // predicted.
    f32 take_land_impact();
    i32 my_vehicle() const;

    // shoot.cpp
    u32 fire();
    void set_view_tick(f64 tick, f64 clock_tick);
    f64 oldest_view_tick(f64 clock_tick) const;
    f32 aim_spread() const;
    Vec3 last_shot_dir() const;
    FixedFloats<4> recoil_kick(i32 n) const;
    FixedFloats<7> class_weapon(i32 team, i32 class_code) const;
    FixedFloats<5> hmg_weapon() const;
    Floats kit_weapon() const;

    // command.cpp
    void send_cmd(i32 kind, f32 a, f32 b);
    void set_class(i32 class_code);
    void set_callsign(Text name);
    void set_spawn(i32 kind, i32 id);
    void spot(f32 yaw, f32 pitch);
    void drop_gadget(f32 yaw, f32 pitch);
    void fire_rocket(f32 yaw, f32 pitch);
    void use_gear(i32 slot, bool detonate, f32 yaw, f32 pitch);

    // match.cpp
    i32 server_tick() const;
    i32 hits() const;
    i32 last_verdict() const;
    i32 last_shot_seq() const;
    FixedInts<6> match_state() const;
    i32 zone_state(i32 i) const;
    i32 entity_count() const;
    FixedFloats<11> entity(i32 i) const;
    Ints shots() const;
    FixedInts<11> mode_state() const;
    FixedInts<2> stage_state() const;
    i32 zone_progress(i32 i) const;
    Floats escorts() const;
    std::string bot_label() const;

    // content.cpp
    FixedInts<23> content_info() const;
    Ints take_awards();
    Ints take_kill_feed();
    Floats take_blasts();
    FixedFloats<3> hurt_from() const;
    FixedFloats<2> death_cause() const;
    FixedFloats<3> enemy_uav() const;
    Floats strikes() const;
    Floats grenades_flying() const;
    Floats spots() const;
    Floats apcs() const;
    Floats vehicles() const;

    // play.cpp
    f32 suppression() const;
    FixedFloats<4> killer() const;
    Floats spotted() const;
    Floats gadgets() const;
    Floats spawn_choices() const;
    FixedInts<5> gadget_state() const;

    // score.cpp
    Ints scoreboard() const;
    Text score_name(i32 id) const;
    i32 my_squad() const;
    FixedInts<3> rank_info(i32 xp) const;
    Text rank_name(i32 level) const;
    Text reason_name(i32 code) const;

    // lead.cpp
    FixedInts<14> lead_info() const;
    Floats assets() const;
    Ints take_lead_feed();
    Text asset_name(i32 kind) const;
    FixedFloats<3> asset_footprint(i32 kind) const;
    Text power_name(i32 code) const;
    FixedFloats<5> lead_rules() const;
    FixedFloats<13> explosive_rules() const;

    // map.cpp
    void set_map(i32 sectors, f32 sector_m, i64 seed);
    f32 terrain_height(f32 x, f32 y) const;
    FixedFloats<2> ray_hit(f32 ax, f32 ay, f32 az, f32 bx, f32 by, f32 bz) const;
    TerrainGrid terrain_grid(i32 sectors, f32 sector_m, i64 seed) const;
    TerrainMesh terrain_mesh(i32 sectors, f32 sector_m, i64 seed, f32 skirt, f32 coarse, f32 far_h, f32 ease) const;
    Floats map_info(i32 sectors, f32 sector_m, i64 seed) const;
    Floats map_obstacles(i32 sectors, f32 sector_m, i64 seed) const;
    Floats map_obstacles_v2(i32 sectors, f32 sector_m, i64 seed) const;
    Floats map_ladders(i32 sectors, f32 sector_m, i64 seed) const;
    Floats map_features(i32 sectors, f32 sector_m, i64 seed) const;
    Floats map_assets(i32 sectors, f32 sector_m, i64 seed) const;
    Floats map_zones(i32 sectors, f32 sector_m, i64 seed) const;
    Floats map_zones_mode(i32 sectors, f32 sector_m, i64 seed, i32 mode) const;
    Floats map_mode_spawns(i32 sectors, f32 sector_m, i64 seed, i32 mode) const;
    Ints map_stages(i32 sectors, f32 sector_m, i64 seed, i32 mode) const;
    Ints map_zone_roles(i32 sectors, f32 sector_m, i64 seed, i32 mode) const;
    Texts map_zone_labels(i32 sectors, f32 sector_m, i64 seed, i32 mode) const;
    Floats map_stage_bunkers(i32 sectors, f32 sector_m, i64 seed) const;
    Floats map_camps(i32 sectors, f32 sector_m, i64 seed, i32 mode) const;

    // catalogue.cpp
    i32 skill_count() const;
    Ints skill_meta(i32 i) const;
    Texts skill_text(i32 i) const;
    Text branch_name(i32 b) const;
    Text item_name(i32 kind, i32 i) const;
    Text item_desc(i32 kind, i32 i) const;
    i32 item_unlock_skill(i32 kind, i32 i) const;
    i32 points_for_level(i32 level) const;

    // kit.cpp
    FixedInts<5> class_preset(i32 c) const;
    i32 loadout_class(IntView l) const;
    Ints loadout_fixed(IntView l, i32 skills_lo, i32 skills_hi) const;
    Floats loadout_stats(IntView l, i32 skills_lo, i32 skills_hi, i32 team) const;
    void skills_query(Text server, Text name);
    void skill_edit(Text server, Text name, i32 op, i32 arg, IntView l);
    FixedInts<24> prog_info() const;
    bool beta_unlocked() const;
    Text prog_message() const;
    i32 skill_status(i32 i) const;
    FixedInts<17> kit_info() const;
    Floats deploys() const;

    // lobby.cpp
    void lobby_query(Text server, Text name);
    void set_favourite(Text server, Text name, i32 fav);
    void set_preferred_maps(Text server, Text name, IntView map_seeds);
    Ints profile_info() const;
    FixedInts<7> map_list_info() const;
    Ints map_entry(i32 i) const;
    std::string map_entry_name(i32 i) const;
    std::string map_name_for_seed(i64 seed) const;
    i32 map_votes_for(i64 seed, i32 mode) const;
    Floats map_shape(i32 i) const;
    Text tier_name(i32 sectors) const;
    Text tier_label(i32 tier, i32 sectors) const;

    // squad.cpp
    void party_op(Text server, Text name, i32 op, Text arg);
    Ints party_info() const;
    Text party_code() const;
    Text party_member(i32 i) const;
    Text party_message() const;
    void say(i32 scope, Text text);
    void commo(i32 kind, f32 x, f32 y);
    // Starts a new batch. The index for heard_name and heard_text counts within the batch that was
    // taken last.
    Ints take_heard();
    Text heard_name(i32 i) const;
    Text heard_text(i32 i) const;
    f32 dm_to_m(i32 v) const;

    // report.cpp
    Bytes report_pack(std::span<const std::string> fields, ByteView shot, ByteView log) const;
    i64 report_max_bytes() const;
    // False means that no upload was started, either because one is still running or because no
    // thread could be made. True only means started; the outcome shows in report_status.
    bool report_send(Text server, Text name, ByteView payload);
    FixedInts<3> report_status() const;
    std::string report_message() const;

private:
    // Declared here and defined beside poll, since only the receiving methods use it.
    struct Drain;

    // Reads the tag and lets one object take the rest. A tag that is not part of the match goes on
    // to take_menu_reply, so menu replies work over the match socket too.
    void take_datagram(ByteView datagram, Drain& drain);
    // Reads in the order of the wire: header, entities, shots, then the own state and its blocks.
    // The first snapshot of a poll clears the shots and later ones add to them, so none is lost
    // when several arrive together.
    void take_snapshot(Reader& in, size_t datagram_size, Drain& drain);
    // The blocks are read one after the other from the same reader, so their order is fixed:
    // content, lead, kit, mode, play. The lead block is only tried after a content block was
    // taken.
    void take_blocks(Reader& in, const SnapshotHeader& header);
    // Asks the lobby first, and the squad only if the lobby declines. False means that nobody took
    // the packet.
    bool take_menu_reply(Tag tag, Reader& in);

    /// The way of every menu request: twice over the match socket in a match, otherwise once over the menu socket.
    void kit_send(Text server, ByteView request);
    // The shared end of say and commo. It does nothing before the welcome.
    void say_raw(u8 scope, u8 kind, Vec2 pos, Text text);

    // Has to stay the first member: members are initialised in the order of declaration, and
    // connection calls the clock while it is being built.
    std::function<Instant()> clock;
    // Has to come before prediction, firing and commands, which all take their start from
    // connection.start_time and so share one origin of time.
    Connection connection{clock()};
    // What the snapshots and score pages said last. Movement, firing and most getters read it, and
    // the receiving methods write it.
    MatchState match;
    InputState input;
    Prediction prediction{connection.start_time};
    HeldWeapon held;
    FireState firing{connection.start_time};
    Commands commands{connection.start_time};
    // Holds the menu socket as well, apart from the match socket in connection, so menus can be
    // served without a match.
    KitState kit;
    LobbyState lobby;
    SquadState squad;
};

}  // namespace brisvane
