#pragma once

#include <map>

#include "net/udp_socket.h"
#include "sim/rng.h"

namespace brisvane::stand_in {

struct Packet {
    Address peer;
    Bytes bytes;
};

/// What happens to datagrams in each direction. The shares are 0..1.
struct LinkQuality {
    std::chrono::milliseconds delay{0};
    f32 loss = 0;
    f32 duplication = 0;
    /// These come late, after some that were sent later.
    f32 reordering = 0;
};

/// One direction of a bad network. The same seed spoils the same datagrams.
class Link {
public:
    explicit Link(u64 seed) : rng(seed) {}

    void put(const Packet& packet, const LinkQuality& quality, Instant now) {
        constexpr std::chrono::milliseconds DETOUR{50};
        if (happens(quality.loss)) return;
        for (int copies = happens(quality.duplication) ? 2 : 1; copies > 0; --copies) {
            under_way.emplace(now + quality.delay + DETOUR * happens(quality.reordering), packet);
        }
    }

    std::optional<Packet> take_arrived(Instant now) {
        if (under_way.empty() || under_way.begin()->first > now) return std::nullopt;
        return std::move(under_way.extract(under_way.begin()).mapped());
    }

private:
    bool happens(f32 share) { return rng.f32() < share; }

    Rng rng;
    /// By the time of arrival.
    std::multimap<Instant, Packet> under_way;
};

}  // namespace brisvane::stand_in
