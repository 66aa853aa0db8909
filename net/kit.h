// Skills, loadouts and gear: the requests, the server's record, and the snapshot's kit block.
#pragma once

#include "net/snapshot.h"
#include "sim/skills/loadout.h"

namespace brisvane {
namespace kit {

/// Five bytes at once: with fewer left, none is consumed.
std::optional<LoadoutBytes> lo_in(Reader& in);

/// Asks for the player's `SkillState`.
Bytes encode_query(std::string_view name);

}  // namespace kit

bool read_field(Reader& in, LoadoutBytes& loadout);

/// Asks for a change of the player's record. What `op` and `arg` mean is the server's business.
struct Edit {
    std::string name;
    u8 op = 0;
    u8 arg = 0;
    LoadoutBytes loadout{};

    Bytes encode() const;
};

struct GearMsg {
    u16 client_id = 0;
    u16 seq = 0;
    bool second_slot = false;
    bool detonate = false;
    f32 yaw = 0;
    f32 pitch = 0;

    Bytes encode() const;
};

/// What a `SkillState` and every `KitBlock` both carry.
struct Progress {
    u8 level = 0;
    u64 skills_mask = 0;
    std::array<LoadoutBytes, 3> saved_loadouts{};
    u8 skills_byte = 0;

    bool operator==(const Progress&) const = default;
};

struct SkillState : Decodable<SkillState> {
    std::string name;
    u32 experience = 0;
    Progress progress;
    std::string message;

    static auto fields(auto& m) {
        auto& p = m.progress;
        return std::tie(m.name, m.experience, p.level, p.skills_mask, p.saved_loadouts, p.skills_byte, m.message);
    }
};

/// One of the player's own deployables.
struct DeployNet {
    u16 id = 0;
    std::array<u8, 2> bytes{};
    WirePos3 pos;
    u8 yaw = 0;
    u8 hundredths = 0;

    static auto fields(auto& m) { return std::tie(m.id, m.bytes, m.pos, m.yaw, m.hundredths); }
};

struct KitBlock : OptionalBlock<KitBlock, 0xAA> {
    static constexpr int SECOND_LOADOUT_VALID_BIT = 2;

    Progress progress;
    /// The one in use.
    LoadoutBytes loadout{};
    LoadoutBytes second_loadout{};
    std::array<u8, 2> values_1_to_2{};
    /// Seconds of sprint.
    f32 stamina = 0;
    u8 value_3 = 0;
    u8 flags = 0;
    std::vector<DeployNet> deployables;

    static auto fields(auto& m) {
        auto& p = m.progress;
        return std::tie(p.level, p.skills_mask, m.loadout, m.second_loadout, p.saved_loadouts, p.skills_byte,
                        m.values_1_to_2, m.stamina, m.value_3, m.flags, m.deployables);
    }
};

}  // namespace brisvane
