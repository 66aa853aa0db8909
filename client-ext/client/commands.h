#pragma once

#include "client/connection.h"
#include "net/requests.h"
#include "sim/soldier_class.h"

namespace brisvane {

/// Commands to the match. Three choices are sticky: they are sent again and again, and so survive loss and
/// reconnection.
struct Commands {
    explicit Commands(Instant now) : last_sync_time(now) {}

    struct Spawn {
        u8 kind = 0;
        u16 id = 0;
    };

    u16 cmd_seq = 0;
    Instant last_sync_time;
    std::optional<Class> class_choice;
    std::string callsign;
    std::optional<Spawn> spawn_choice;

    /// Dropped before the `Welcome`.
    void send_cmd_raw(const Connection& connection, CmdMsg::Kind kind, f32 a, f32 b, std::string text = {});

    /// Sends the sticky choices that have been made.
    void sync_state(const Connection& connection);

    /// `sync_state`, every two seconds.
    void sync_if_due(const Connection& connection, Instant now);
};

}  // namespace brisvane
