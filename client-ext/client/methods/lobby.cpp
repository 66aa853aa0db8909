// The player's profile and preferences, and the list of maps on offer.
#include "client/net_client.h"

namespace brisvane {
namespace lobby {
namespace {

/// Drops what no map seed can be.
std::vector<u16> seeds(std::span<const i32> entries) {
    std::vector<u16> kept;
    for (const i32 entry : entries) {
        // The test comes before the cast, so 70000 is dropped and not wrapped to 4464, which could
        // be another map's seed. Order and duplicates are kept.
        if (std::in_range<u16>(entry)) kept.push_back(static_cast<u16>(entry));
    }
    return kept;
}

}  // namespace
}  // namespace lobby

namespace {

bool is_favourite(i32 value) { return value >= 0 && value < lobby::FAVOURITE_COUNT; }

// A byte cannot be negative, so it is the upper bound that turns values from FAVOURITE_COUNT
// onwards into -1.
i32 favourite_or_minus_one(u8 value) { return is_favourite(value) ? value : -1; }

const MapEntry* entry_at(const LobbyState& state, i32 i) {
    // Two things can be absent: the index may lie outside the list, or the slot may be empty. Both
    // give null, so callers need a single test.
    const std::optional<MapEntry>* slot = item_at(state.map_list, i);
    // The first star reaches the optional and the second the entry inside it. The pointer leads
    // into map_list, so it must not be kept across a change of that list.
    return slot && *slot ? &**slot : nullptr;
}

std::string name_of(const MapEntry* entry) { return entry ? lobby::pretty_name(entry->key) : ""; }

// Writes the length of the list and then its coordinates, so that several lists can share one flat
// array. Two elements of two bytes take five floats, the first of them 2, and an empty list still
// writes its 0.
template <size_t N>
void append_shape_list(Floats& out, const std::vector<std::array<u8, N>>& list) {
    out.push_back(static_cast<f32>(list.size()));
    for (const std::array<u8, N>& element : list) {
        for (const u8 coordinate : element) out.push_back(content::share(coordinate));
    }
}

}  // namespace

void NetClient::lobby_query(Text server, Text name) { kit_send(server, lobby::encode_query(name)); }

void NetClient::set_favourite(Text server, Text name, i32 fav) {
    // Only the favourite is set here. The preferred maps keep the default of Prefs, just as the
    // favourite does in set_preferred_maps.
    const Prefs prefs{.name = std::string(name),
                      .favourite = is_favourite(fav) ? static_cast<u8>(fav) : lobby::NO_FAVOURITE};
    // The local state gets the same preferences that are encoded below, and gets them before
    // anything is sent.
    lobby.anticipate(prefs);
    kit_send(server, prefs.encode());
}

void NetClient::set_preferred_maps(Text server, Text name, IntView map_seeds) {
    // Unusable seeds are dropped before both uses, so the local list and the one sent agree.
    const Prefs prefs{.name = std::string(name), .map_seeds = lobby::seeds(map_seeds)};
    lobby.anticipate(prefs);
    kit_send(server, prefs.encode());
}

Ints NetClient::profile_info() const {
    const Profile& p = lobby.profile;
    // The head ends with the number of preferred maps, which tells a reader how many seeds follow.
    const auto head = ints(lobby.has_profile, lobby.lobby_version, favourite_or_minus_one(p.favourite), p.words_1_to_3,
                           p.values, p.byte_1, favourite_or_minus_one(p.byte_2), p.word_4, p.preferred_maps.size());
    return records_after(head, p.preferred_maps, ints<u16>);
}

FixedInts<7> NetClient::map_list_info() const {
    const MapEntry* entry = lobby.any();
    // With no entry to read from, the row keeps its seven columns: the slot count, zero filled
    // slots, fixed values for the four list bytes, and the version.
    if (!entry) return ints(lobby.map_list.size(), 0, -1, -1, 1, 0, lobby.lobby_version);
    // Slots can be empty, so the size and the filled count are separate columns: 8 slots with 3
    // entries give 8 and 3.
    const auto filled = std::ranges::count_if(lobby.map_list, [](const auto& slot) { return slot.has_value(); });
    // One entry stands for the whole list here, and its list_bytes supply the list's values.
    const auto [first, second, third, fourth] = entry->list_bytes;
    return ints(lobby.map_list.size(), filled, first, none_as_minus_one(second), third, fourth, lobby.lobby_version);
}

Ints NetClient::map_entry(i32 i) const {
    const MapEntry* e = entry_at(lobby, i);
    // The first value tells whether there is an entry: a lone 0 if not, otherwise 1 with the
    // fields behind it.
    if (!e) return {0};
    return growable(
        ints(1, e->seed, e->mode, e->value_1, e->byte_1, e->votes, e->flag, e->values_2_to_3, e->bytes_2_to_3));
}

std::string NetClient::map_entry_name(i32 i) const { return name_of(entry_at(lobby, i)); }

std::string NetClient::map_name_for_seed(i64 seed) const {
    // The seed is compared at its full width, without a cast, so a value too large for a map finds
    // nothing.
    return name_of(lobby.find([seed](const MapEntry& entry) { return entry.seed == seed; }));
}

i32 NetClient::map_votes_for(i64 seed, i32 mode) const {
    const MapEntry* found = lobby.find([=](const MapEntry& entry) { return entry.seed == seed && entry.mode == mode; });
    // -1 sets a map that is not on offer in this mode apart from one that has no votes yet.
    return found ? found->votes : -1;
}

Floats NetClient::map_shape(i32 i) const {
    Floats shape;
    // A missing entry gives an empty result, while an existing one gives at least the three list
    // lengths.
    if (const MapEntry* entry = entry_at(lobby, i)) {
        append_shape_list(shape, entry->outline);
        append_shape_list(shape, entry->shape_list_2);
        append_shape_list(shape, entry->shape_list_3);
    }
    return shape;
}

Text NetClient::tier_name(i32 sectors) const { return lobby::tier_name(sectors); }

Text NetClient::tier_label(i32 tier, i32 sectors) const { return lobby::tier_label(tier, sectors); }

}  // namespace brisvane
