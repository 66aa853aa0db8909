/*
 * Opens the match socket and keeps the state of the handshake. Connecting sends the first `Hello`
 * and clears the earlier answer; `greet_again` then repeats the stored packet until `on_welcome`
 * or a final `on_reject` sets the flag that stops it.
 */
#include "client/connection.h"

#include "base/text.h"
#include "client/heartbeat.h"
#include "client/log.h"

namespace brisvane {
namespace {

constexpr std::chrono::milliseconds HELLO_PERIOD{500};

}  // namespace

bool Connection::connect_to(const Address& server, std::string_view name, Instant now) {
    Result<UdpSocket> socket = UdpSocket::bind(Address::any(Address::V4));
    if (!socket) {
        log::error("bind: " + socket.error());
        return false;
    }
    if (const auto error = socket->connect(server)) {
        log::error("connect: " + *error);
        return false;
    }

    heartbeat::stop();
    // Both steps that can fail worked on the local socket, so until here the old connection is
    // untouched.
    match_socket = std::move(*socket);
    hello_packet = Hello{std::string(name)}.encode();
    send(hello_packet);
    reject_text.clear();
    rejected = false;
    welcomed = false;
    connect_time = now;
    return true;
}

void Connection::greet_again(Instant now) {
    if (!match_socket || welcomed || rejected) return;
    // Whole periods: 1700 ms gives 3. A late call sends one `Hello`, not one for each period
    // missed.
    const i64 period = elapsed(connect_time, now) / HELLO_PERIOD;
    if (period == hello_period) return;
    hello_period = period;
    send(hello_packet);
}

void Connection::on_welcome(const Welcome& welcome) {
    client_id = welcome.client_id;
    soldier_id = welcome.soldier_id;
    match_mode = welcome.mode;
    map_seed = welcome.map_seed;
    welcome_squad = welcome.squad == Welcome::NO_SQUAD ? -1 : welcome.squad;
    welcomed = true;
    reject_text.clear();
    log::info(concat("NetClient: welcome, client ", client_id, " soldier ", soldier_id, ", mode ", match_mode,
                     ", map seed ", map_seed));
}

void Connection::on_reject(const Reject& reject) {
    // A refusal of a repeated `Hello` must not undo a `Welcome` that has already come.
    if (welcomed) return;
    // The server refuses every repeated Hello, and once is enough for the log.
    if (reject_text.empty()) {
        log::warning(concat("NetClient: server rejected us: ", reject.reason, " (server protocol ",
                            reject.server_protocol, ", ours ", protocol::VERSION, ")"),
                     log::Place("poll"));
    }
    // Any other code lets the greeting go on, so a later `Welcome` can still succeed.
    rejected = reject.code == Reject::FINAL;
    // The substitute keeps the text from being empty, which the log-once test above relies on.
    reject_text = reject.reason.empty() ? "The server turned this game away." : reject.reason;
}

void Connection::send_twice(ByteView datagram) const {
    send(datagram);
    send(datagram);
}

}  // namespace brisvane
