/*
 * Numbers and sends the player's commands, and repeats the sticky choices under new numbers.
 */
#include "client/commands.h"

namespace brisvane {

void Commands::send_cmd_raw(const Connection& connection, CmdMsg::Kind kind, f32 a, f32 b, std::string text) {
    if (!connection.welcomed) return;
    // The number is raised once, before encoding, so both copies share it. After 65535 it wraps to
    // 0.
    connection.send_twice(CmdMsg{connection.client_id, ++cmd_seq, kind, a, b, std::move(text)}.encode());
}

void Commands::sync_state(const Connection& connection) {
    if (class_choice) send_cmd_raw(connection, CmdMsg::Kind::Class, *class_choice, 0);
    if (!callsign.empty()) send_cmd_raw(connection, CmdMsg::Kind::Callsign, 0, 0, callsign);
    if (spawn_choice) send_cmd_raw(connection, CmdMsg::Kind::Spawn, spawn_choice->kind, spawn_choice->id);
}

void Commands::sync_if_due(const Connection& connection, Instant now) {
    constexpr std::chrono::seconds SYNC_PERIOD{2};
    if (now - last_sync_time <= SYNC_PERIOD) return;
    // Set even before the `Welcome`, when the commands are dropped.
    last_sync_time = now;
    sync_state(connection);
}

}  // namespace brisvane
