/*
 * Encodes the lobby's requests, and turns map keys and sizes into words for display.
 */
#include "net/lobby.h"

#include "base/text.h"
#include "net/writer.h"
#include "sim/map/size_tier.h"

namespace brisvane {
namespace lobby {
namespace {

std::string_view name_out(std::string_view name) { return byte_cut(name, 32); }

}  // namespace

Bytes encode_query(std::string_view name) { return datagram_of(Tag::LobbyQuery, name_out(name)); }

std::string pretty_name(std::string_view key) {
    std::string title;
    for (const std::string_view words : split(key, '-')) {
        for (std::string_view word : split(words, '_')) {
            // Doubled or trailing separators add no spaces: "a--b_c" becomes "A B C".
            if (word.empty()) continue;
            if (!title.empty()) title += ' ';
            // `take_character` also removes the character from `word`, so the next line appends
            // just the rest.
            title += upper_case(take_character(word));
            title += word;
        }
    }
    return title;
}

std::string_view tier_name(i32 sectors) { return tier_for_sectors(std::max(sectors, 0)).name; }

std::string_view tier_label(i32 tier, i32 sectors) {
    // `std::ssize` is signed, so a negative tier passes the comparison and is then raised to 0.
    return tier < std::ssize(SIZE_TIERS) ? SIZE_TIERS[std::max(tier, 0)].name : tier_name(sectors);
}

}  // namespace lobby

Bytes Prefs::encode() const {
    constexpr size_t MAX_SEEDS = 32;
    // `UNCHANGED` cannot be mistaken for a count, as at most 32 seeds are sent. An empty list is
    // different: it is sent as a list.
    if (!map_seeds) return datagram_of(Tag::Prefs, lobby::name_out(name), favourite, UNCHANGED);
    std::vector<u16> sent = *map_seeds;
    sent.resize(std::min(sent.size(), MAX_SEEDS));
    return datagram_of(Tag::Prefs, lobby::name_out(name), favourite, sent);
}

}  // namespace brisvane
