#pragma once

#include "client/prediction.h"
#include "net/kit.h"
#include "net/udp_socket.h"
#include "sim/skills/perks.h"

namespace brisvane {

/// The player's kit and progression. It predicts stamina, so that sprint ends here at the tick it ends on the server.
struct KitState {
    struct PerksKey {
        u64 skills_mask;
        LoadoutBytes loadout;
        u8 team;

        bool operator==(const PerksKey&) const = default;
    };

    /// One predicted tick, and the stamina after it.
    struct StaminaEntry {
        u32 seq = 0;
        bool sprint = false;
        bool moving = false;
        f32 stamina = 0;
    };

    KitBlock last_block;
    bool has_block = false;
    SkillState skills;
    bool has_skills = false;
    /// Grows with every change of `skills`.
    u32 version = 0;
    Perks perks = skills::perks();
    /// What `perks` was computed for.
    std::optional<PerksKey> perks_key;
    /// Seconds of sprint; negative while exhausted.
    f32 stamina = 0;
    Ring<StaminaEntry, HISTORY_TICKS> stamina_history;
    /// Carries the menus' requests outside a match. It stays with the first server that it was opened to.
    std::optional<UdpSocket> menu_socket;
    u16 gear_seq = 0;

    /// Predicts the tick of input `seq`, and answers whether it may sprint.
    bool step(u32 seq, bool sprint, bool moving);

    /// Answers whether the skills, the loadout or the team differ from the previous block's.
    bool on_block(KitBlock block, u32 acked_seq, u8 team);

    void on_skills(SkillState record);

    /// A fresh gun for the last block's loadout; none when that is not a valid one.
    std::optional<WeaponState> weapon(u8 team) const;

private:
    bool update_perks(const PerksKey& key);
    void reconcile_stamina(f32 server_stamina, u32 acked_seq);
    void update_progress(const Progress& progress);
};

}  // namespace brisvane
