/*
 * Decoded packets replace the profile or fill one slot of the map list, and each accepted one
 * raises the version that scripts watch.
 */
#include "client/lobby_state.h"

#include "client/hand_over.h"

namespace brisvane {

bool LobbyState::on_packet(Tag tag, Reader& in) {
    if (tag == Tag::Profile) return hand_over(Profile::decode(in), *this, &LobbyState::on_profile);
    if (tag == Tag::MapEntry) return hand_over(MapEntry::decode(in), *this, &LobbyState::on_entry);
    return false;
}

void LobbyState::anticipate(const Prefs& prefs) {
    if (!has_profile) return;
    // A field that the request leaves unchanged keeps its present value.
    if (prefs.favourite != Prefs::UNCHANGED) profile.favourite = prefs.favourite;
    if (prefs.map_seeds) profile.preferred_maps = *prefs.map_seeds;
    ++lobby_version;
}

void LobbyState::on_profile(Profile received) {
    profile = std::move(received);
    has_profile = true;
    ++lobby_version;
}

void LobbyState::on_entry(MapEntry entry) {
    // Another length means another list.
    if (entry.slots != map_list.size()) map_list.assign(entry.slots, std::nullopt);
    // Every filled slot takes the newest `list_bytes`, so whichever entry `any` returns has the
    // current value.
    for (std::optional<MapEntry>& slot : map_list) {
        if (slot) slot->list_bytes = entry.list_bytes;
    }
    // A list of 3 slots takes slots 0 to 2; an entry with a higher number is not stored.
    if (const u8 slot = entry.slot; slot < map_list.size()) map_list[slot] = std::move(entry);
    ++lobby_version;
}

}  // namespace brisvane
