// A small stand-in for the game server, for tests and the example. None of it is linked into the library.
#pragma once

#include "stand_in/match.h"
#include "stand_in/menus.h"
#include "stand_in/report_desk.h"

namespace brisvane::stand_in {

struct Options {
    /// 0 takes a free one.
    u16 port = 0;
    MatchOptions match;
    LinkQuality link;
    u64 link_seed = 1;
};

/// Listens on 127.0.0.1 only. It has no thread and no clock of its own, so a test can run a minute in no time.
class Server {
public:
    /// A port that is taken, or a map that cannot be built, is a `FatalError`.
    explicit Server(const Options& options);

    /// As `connect_to` takes it.
    std::string address() const;

    /// Does everything that is due at `now`.
    void update(Instant now);

    /// Sleeps until a datagram comes, or for a millisecond, and then updates by the real clock.
    void wait_and_update();

    LinkQuality link;
    Match match;
    ReportDesk reports;

private:
    std::vector<Packet> answer(const Packet& request);
    void post(const std::vector<Packet>& packets, Instant now);

    UdpSocket socket;
    Link incoming;
    Link outgoing;
    Menus menus;
    std::optional<Instant> next_tick;
};

}  // namespace brisvane::stand_in
