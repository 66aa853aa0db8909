// The scoreboard, ranks and award texts.
#include "sim/score.h"

#include "client/net_client.h"

namespace brisvane {
namespace {

FixedInts<14> score_record(const ScoreEntry& entry) {
    // The flags byte is split into one bit, two pairs and three single bits, which uses all eight.
    // A value of 0x2D gives 1, 2, 1, 1, 0, 0.
    const auto& [soldier_id, flags, squad, byte_1, values, bytes_2_to_3] = entry.row;
    return ints(soldier_id, bit(flags, 0), bits(flags, 1, 2), bits(flags, 3, 2), bit(flags, 5), bit(flags, 6),
                bit(flags, 7), squad, byte_1, values, bytes_2_to_3);
}

}  // namespace

Ints NetClient::scoreboard() const {
    // This only sizes the first allocation, 256 rows of 14 values, and is no limit: a longer board
    // still grows.
    constexpr size_t FULL_MATCH = 256;
    Ints board;
    board.reserve(FULL_MATCH * FixedInts<14>().size());
    for (const std::vector<ScoreEntry>& page : match.score_pages) {
        for (const ScoreEntry& entry : page) append(board, score_record(entry));
    }
    return board;
}

Text NetClient::score_name(i32 id) const {
    const ScoreEntry* entry = match.find_score(id);
    return entry ? entry->name : Text();
}

i32 NetClient::my_squad() const {
    const ScoreEntry* entry = match.find_score(connection.soldier_id);
    // Until a score page lists the player's soldier, the squad from the welcome stands in.
    return entry ? entry->row.squad : connection.welcome_squad;
}

FixedInts<3> NetClient::rank_info(i32 xp) const {
    // A negative xp counts as 0. At the highest level there is no next threshold, so the last
    // value is 0.
    const u32 level = score::level_for_xp(saturate<u32>(xp));
    return ints(level, score::xp_for_level(level), level < score::MAX_LEVEL ? score::xp_for_level(level + 1) : 0);
}

Text NetClient::rank_name(i32 level) const { return score::rank_name(level); }

Text NetClient::reason_name(i32 code) const { return score::reason_name(code); }

}  // namespace brisvane
