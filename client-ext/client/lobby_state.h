#pragma once

#include "net/lobby.h"

namespace brisvane {

/// The player's profile and the lobby's map list.
struct LobbyState {
    Profile profile;
    bool has_profile = false;
    /// A slot is empty until its entry arrives.
    std::vector<std::optional<MapEntry>> map_list;
    /// Grows with every change, so that a script compares one number per frame.
    u32 lobby_version = 0;

    /// Takes in a `Profile` or a `MapEntry`. False for any other tag, and for one that does not decode.
    bool on_packet(Tag tag, Reader& in);

    /// Shows a requested change at once, if there is a profile. The server's next `Profile` has the last word.
    void anticipate(const Prefs& prefs);

    /// The entry of the first filled slot that `matches`, or null.
    template <class Predicate>
    const MapEntry* find(Predicate matches) const {
        for (const std::optional<MapEntry>& slot : map_list) {
            if (slot && matches(*slot)) return &*slot;
        }
        return nullptr;
    }

    const MapEntry* any() const {
        return find([](const MapEntry&) { return true; });
    }

private:
    void on_profile(Profile received);
    void on_entry(MapEntry entry);
};

}  // namespace brisvane
