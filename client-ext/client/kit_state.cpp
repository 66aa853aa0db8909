/*
 * Each input predicts stamina and records it under its number. When a block arrives, the entry of
 * the acknowledged input is compared with the server's value, and only a mismatch causes a replay.
 * Perks are recomputed when their key changes, and `version` tells readers when the skills did.
 */
#include "client/kit_state.h"

namespace brisvane {

bool KitState::step(u32 seq, bool sprint, bool moving) {
    const auto [next, sprint_allowed] = skills::stamina_step(stamina, sprint, moving, perks.sprint_s, perks.regen_s);
    stamina = next;
    stamina_history.push({seq, sprint, moving, stamina});
    return sprint_allowed;
}

bool KitState::on_block(KitBlock block, u32 acked_seq, u8 team) {
    // Perks come first, because the replay in `reconcile_stamina` uses their sprint and
    // regeneration values.
    const bool changed = update_perks({block.progress.skills_mask, block.loadout, team});
    reconcile_stamina(block.stamina, acked_seq);
    update_progress(block.progress);
    last_block = std::move(block);
    has_block = true;
    return changed;
}

void KitState::on_skills(SkillState record) {
    skills = std::move(record);
    has_skills = true;
    ++version;
}

std::optional<WeaponState> KitState::weapon(u8 team) const {
    const std::optional<Loadout> loadout = Loadout::from_bytes(last_block.loadout);
    if (!loadout) return std::nullopt;
    const Weapon gun = skills::weapon(faction_of_team(team), *loadout, {last_block.progress.skills_mask});
    return WeaponState(gun, skills::reserve_rounds(gun, perks));
}

bool KitState::update_perks(const PerksKey& key) {
    if (perks_key == key) return false;
    perks_key = key;
    const std::optional<Loadout> loadout = Loadout::from_bytes(key.loadout);
    // An invalid loadout gives the default perks. Its key is already stored, so it is not decoded
    // again here until the key changes.
    perks = loadout ? skills::perks(*loadout, {key.skills_mask}) : skills::perks();
    return true;
}

void KitState::reconcile_stamina(f32 server_stamina, u32 acked_seq) {
    constexpr f32 TOLERANCE_S = 0.02f;
    // This lookup has to precede the drop below, which removes the acknowledged entry too. An
    // input that is not in the history counts as unconfirmed.
    const size_t acked = stamina_history.find([&](const StaminaEntry& entry) { return entry.seq == acked_seq; });
    const bool confirmed =
        acked < stamina_history.size() && std::abs(stamina_history[acked].stamina - server_stamina) < TOLERANCE_S;
    stamina_history.drop_oldest(stamina_history.find([&](const StaminaEntry& entry) { return entry.seq > acked_seq; }));
    if (confirmed) return;

    // With inputs 11 to 14 recorded and 12 acknowledged, stamina restarts from the server's value
    // and 13 and 14 are replayed on it. Their entries are rewritten, so that later
    // acknowledgements compare with the corrected values.
    stamina = server_stamina;
    for (size_t i = 0; i < stamina_history.size(); ++i) {
        StaminaEntry& entry = stamina_history[i];
        stamina = skills::stamina_step(stamina, entry.sprint, entry.moving, perks.sprint_s, perks.regen_s).stamina;
        entry.stamina = stamina;
    }
}

void KitState::update_progress(const Progress& progress) {
    if (has_skills && skills.progress == progress) return;
    skills.progress = progress;
    has_skills = true;
    ++version;
}

}  // namespace brisvane
