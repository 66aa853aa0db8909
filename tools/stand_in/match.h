#pragma once

#include "net/reader.h"
#include "stand_in/link.h"
#include "stand_in/soldiers.h"

namespace brisvane::stand_in {

struct MatchOptions {
    /// A `Welcome` names only the seed, so a client must know the other two of a generated map.
    u64 sectors = 1;
    f32 sector_m = 500;
    u32 map_seed = 1007;
    u16 wanderers = 16;
    /// By default, the attackers' end of the first lane.
    std::optional<Vec2> spawn;
};

/// Soldiers on a map, and no rules: nobody is hurt, and nothing is won.
class Match {
public:
    explicit Match(const MatchOptions& options);

    /// Handles a match request, and answers what to send.
    std::vector<Packet> on_request(const Address& sender, Tag tag, Reader& in);

    /// One server tick, in which every player has this level and these skills.
    std::vector<Packet> advance(const Progress& progress);

    const std::vector<Player>& players() const { return joined; }

private:
    Player* player_at(const Address& address);
    Soldier new_soldier(std::string name, Vec2 near);
    Bytes greet(const Address& sender, Reader& in);
    std::vector<Packet> pass_on_chat(Player& speaker, Reader& in);

    u32 map_seed;
    MapDef map;
    Vec2 spawn;
    Rng rng{1};
    std::vector<Player> joined;
    std::vector<Soldier> wanderers;
    u32 tick = 0;
    u32 messages_heard = 0;
};

}  // namespace brisvane::stand_in
