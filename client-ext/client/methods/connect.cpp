// Reaching the server, and what is known of the connection.
#include "base/text.h"
#include "client/heartbeat.h"
#include "client/log.h"
#include "client/net_client.h"

namespace brisvane {

// Opens the connection to a match server and reports on it from the stored connection state. The
// welcomed flag steers the later calls: the loading heartbeat starts only when it is set, and
// kit_send then uses the match connection instead of the menu socket. That menu socket is opened
// on first need and kept in kit for the requests that follow.
bool NetClient::connect_to(Text server, Text name) {
    const std::optional<Address> address = Address::resolve(server);
    if (!address) {
        log::error(concat("NetClient: cannot resolve ", server));
        return false;
    }
    if (!connection.connect_to(*address, name, clock())) return false;
    // kbps divides this count by the time since connecting, so bytes from an earlier match would
    // inflate the rate.
    match.snapshot_bytes = 0;
    return true;
}

bool NetClient::is_connected() const { return connection.welcomed; }

Text NetClient::reject_message() const { return connection.reject_text; }

i64 NetClient::protocol_version() const { return protocol::VERSION; }

void NetClient::start_loading_heartbeat() const {
    // Relies on a welcomed connection having a match socket, which is dereferenced here.
    if (connection.welcomed) heartbeat::start(*connection.match_socket, connection.client_id);
}

void NetClient::stop_loading_heartbeat() const { heartbeat::stop(); }

i32 NetClient::server_mode() const { return connection.match_mode; }

i64 NetClient::server_seed() const { return connection.map_seed; }

i32 NetClient::my_soldier() const { return connection.soldier_id; }

f64 NetClient::rtt_ms() const { return match.smoothed_rtt_ms; }

f64 NetClient::kbps() const {
    // The floor of one millisecond keeps the division finite just after connecting. 125000 bytes
    // over 10 seconds give 100 kbps.
    const f64 seconds = max(seconds_since<f64>(connection.connect_time, clock()), 0.001);
    return static_cast<f64>(match.snapshot_bytes) * 8 / seconds / 1000;
}

void NetClient::kit_send(Text server, ByteView request) {
    if (connection.welcomed) return connection.send_twice(request);
    if (!kit.menu_socket) {
        const std::optional<Address> address = Address::resolve(server);
        if (!address) return log::warning(concat("skills: cannot resolve ", server));
        Result<UdpSocket> socket = UdpSocket::bind(Address::any(Address::V4));
        // A value from connect means failure. The menu socket then stays empty, so the next
        // request tries again from the start.
        if (!socket || socket->connect(*address).has_value()) return;
        kit.menu_socket = std::move(*socket);
    }
    kit.menu_socket->send(request);
}

}  // namespace brisvane
