// The lobby: the player's profile and preferences, and the list of maps on offer.
#pragma once

#include "net/reader.h"

namespace brisvane {
namespace lobby {

/// Favourites are 0, 1 and 2.
inline constexpr u8 FAVOURITE_COUNT = 3;
inline constexpr u8 NO_FAVOURITE = 0xFE;

/// Asks for the player's `Profile` and for the map list.
Bytes encode_query(std::string_view name);

/// A map key as a title: "Murk Front" for "murk-front".
std::string pretty_name(std::string_view key);

/// The size word for a sector count.
std::string_view tier_name(i32 sectors);

/// The size word of a tier number; past the last tier, the one for the sector count.
std::string_view tier_label(i32 tier, i32 sectors);

}  // namespace lobby

struct Prefs {
    /// In place of the favourite, or of the list's count: leave it as it is.
    static constexpr u8 UNCHANGED = 0xFF;

    std::string name;
    u8 favourite = UNCHANGED;
    std::optional<std::vector<u16>> map_seeds;

    Bytes encode() const;
};

struct Profile : Decodable<Profile> {
    std::string name;
    u8 favourite = lobby::NO_FAVOURITE;
    std::array<u32, 3> words_1_to_3{};
    std::array<u16, 6> values{};
    std::vector<u16> preferred_maps;
    u8 byte_1 = 0;
    u8 byte_2 = lobby::NO_FAVOURITE;
    u32 word_4 = 0;

    static auto fields(auto& m) {
        return std::tie(m.name, m.favourite, m.words_1_to_3, m.values, m.preferred_maps, m.byte_1, m.byte_2, m.word_4);
    }
};

/// One slot of the map list.
struct MapEntry : Decodable<MapEntry> {
    u8 slot = 0;
    u8 slots = 0;
    /// Of the whole list.
    std::array<u8, 4> list_bytes{};
    u16 seed = 0;
    u8 mode = 0;
    u16 value_1 = 0;
    u8 byte_1 = 0;
    u16 votes = 0;
    bool flag = false;
    std::array<u8, 2> bytes_2_to_3{};
    std::string key;
    std::array<u16, 2> values_2_to_3{};
    /// The thumbnail, with coordinates as 255ths.
    std::vector<std::array<u8, 2>> outline;
    std::vector<std::array<u8, 4>> shape_list_2;
    std::vector<std::array<u8, 4>> shape_list_3;

    static auto fields(auto& m) {
        return std::tie(m.slot, m.slots, m.list_bytes, m.seed, m.mode, m.value_1, m.byte_1, m.votes, m.flag,
                        m.bytes_2_to_3, m.key, m.values_2_to_3, m.outline, m.shape_list_2, m.shape_list_3);
    }
};

}  // namespace brisvane
