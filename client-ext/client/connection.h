#pragma once

#include "net/handshake.h"
#include "net/udp_socket.h"

namespace brisvane {

/// The match socket and its handshake. There is no time-out and no goodbye: a connection lasts until the next one.
struct Connection {
    explicit Connection(Instant now) : start_time(now), connect_time(now) {}

    std::optional<UdpSocket> match_socket;
    /// The origin of the client clock.
    Instant start_time;
    Instant connect_time;
    Bytes hello_packet;
    /// The number of the 500 ms period since `connect_time` in which the `Hello` was last sent again.
    std::optional<i64> hello_period;
    /// Implies a socket.
    bool welcomed = false;
    bool rejected = false;
    std::string reject_text;

    // What the last `Welcome` said.
    u16 client_id = 0;
    u16 soldier_id = 0;
    i32 match_mode = -1;
    u32 map_seed = 0;
    i32 welcome_squad = -1;

    /// Replaces the socket by a new one and greets the server. A failure is logged and changes nothing.
    bool connect_to(const Address& server, std::string_view name, Instant now);

    /// While the server has neither welcomed nor finally refused us, sends the `Hello` once in every period.
    void greet_again(Instant now);

    void on_welcome(const Welcome& welcome);
    void on_reject(const Reject& reject);

    u64 now_us(Instant now) const { return protocol::now_us(start_time, now); }

    // These need a socket.
    void send(ByteView datagram) const { match_socket->send(datagram); }
    /// For what is never sent again: the server drops the second copy by its sequence number.
    void send_twice(ByteView datagram) const;
};

}  // namespace brisvane
