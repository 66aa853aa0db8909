// What the player asks of the match, other than moving and shooting.
#include "client/net_client.h"

namespace brisvane {

// Turns the player's requests into messages for the connection, along two main paths. Class,
// callsign and spawn are stored in commands first and then passed on by sync_state, while single
// actions go straight out with two floats, such as yaw and pitch. Gear use builds its own numbered
// message and needs a welcomed connection.
void NetClient::send_cmd(i32 kind, f32 a, f32 b) {
    commands.send_cmd_raw(connection, CmdMsg::Kind{static_cast<u8>(kind)}, a, b);
}

void NetClient::set_class(i32 class_code) {
    commands.class_choice = Class::clamped(class_code);
    commands.sync_state(connection);
}

void NetClient::set_callsign(Text name) {
    commands.callsign = name;
    commands.sync_state(connection);
}

void NetClient::set_spawn(i32 kind, i32 id) {
    constexpr u8 LAST_SPAWN_KIND = 5;
    // Both values are clamped, so a kind of 9 is stored as 5 and a negative kind as 0.
    commands.spawn_choice = Commands::Spawn{std::min(saturate<u8>(kind), LAST_SPAWN_KIND), saturate<u16>(id)};
    commands.sync_state(connection);
}

void NetClient::spot(f32 yaw, f32 pitch) { commands.send_cmd_raw(connection, CmdMsg::Kind::Spot, yaw, pitch); }

void NetClient::drop_gadget(f32 yaw, f32 pitch) {
    commands.send_cmd_raw(connection, CmdMsg::Kind::DropGadget, yaw, pitch);
}

void NetClient::fire_rocket(f32 yaw, f32 pitch) {
    commands.send_cmd_raw(connection, CmdMsg::Kind::FireRocket, yaw, pitch);
}

void NetClient::use_gear(i32 slot, bool detonate, f32 yaw, f32 pitch) {
    if (!connection.welcomed) return;
    // The counter rises before the message is encoded, so one use has one number and the next use
    // a higher one.
    connection.send_twice(GearMsg{connection.client_id, ++kit.gear_seq, slot > 0, detonate, yaw, pitch}.encode());
}

}  // namespace brisvane
