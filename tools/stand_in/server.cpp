/*
 * Joins a UDP socket to the match, the menus and the report desk, with a simulated link in each
 * direction. `update` queues what the socket received, answers what the incoming link releases,
 * runs the ticks that are due, and last sends what the outgoing link releases. Replies and tick
 * packets both go through `post`, so both meet the same link quality.
 */
#include "stand_in/server.h"

#include "base/text.h"

namespace brisvane::stand_in {
namespace {

constexpr Clock::duration TICK = Clock::duration(std::chrono::seconds(1)) / protocol::SERVER_TICKS_PER_S;

std::string loopback(u16 port) { return concat("127.0.0.1:", port); }

UdpSocket listen_on(u16 port) {
    Result<UdpSocket> socket = UdpSocket::bind(Address::resolve(loopback(port)).value());
    if (!socket) throw FatalError(concat("cannot listen on ", loopback(port), ": ", socket.error()));
    return std::move(*socket);
}

}  // namespace

// The complement gives the two directions different seeds, both fixed by the one option.
Server::Server(const Options& options)
    : link(options.link),
      match(options.match),
      socket(listen_on(options.port)),
      incoming(options.link_seed),
      outgoing(~options.link_seed) {}

// Asks the socket and not the options, since port 0 becomes a real one only on binding.
std::string Server::address() const { return loopback(socket.local_address().port()); }

void Server::update(Instant now) {
    protocol::ReceiveBuffer buffer;
    for (Address sender;;) {
        const auto [status, datagram] = socket.receive(buffer, &sender);
        if (status != Received::Datagram) break;
        incoming.put({sender, {datagram.begin(), datagram.end()}}, link, now);
    }
    while (const auto request = incoming.take_arrived(now)) post(answer(*request), now);
    // The first call ticks at once and sets the rhythm. Later calls catch up: 3.5 ticks after the
    // first one, three more run, and the next is due at 4.
    for (next_tick = next_tick.value_or(now); *next_tick <= now; *next_tick += TICK) {
        post(match.advance(menus.progress()), now);
    }
    while (const auto reply = outgoing.take_arrived(now)) socket.send_to(reply->bytes, reply->peer);
}

void Server::wait_and_update() {
    socket.wait_until(Clock::now() + std::chrono::milliseconds(1));
    update(Clock::now());
}

std::vector<Packet> Server::answer(const Packet& request) {
    Reader in(request.bytes);
    const std::optional<Tag> tag = in.next<Tag>();
    if (!tag) return {};
    // Each of the three leaves alone what is not its own.
    std::vector<Packet> replies = match.on_request(request.peer, *tag, in);
    for (Bytes& reply : *tag == Tag::Chunk ? reports.on_chunk(in) : menus.on_request(*tag, in)) {
        replies.push_back({request.peer, std::move(reply)});
    }
    return replies;
}

void Server::post(const std::vector<Packet>& packets, Instant now) {
    // `link` is read at each put, so a change to the public field affects the packets posted after
    // it.
    for (const Packet& packet : packets) outgoing.put(packet, link, now);
}

}  // namespace brisvane::stand_in
