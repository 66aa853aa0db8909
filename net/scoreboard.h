// A scoreboard of 256 players does not fit one datagram, so it comes in pages.
#pragma once

#include "net/reader.h"

namespace brisvane {

struct ScoreEntry : Decodable<ScoreEntry> {
    static constexpr int NAME_FOLLOWS_BIT = 5;

    /// What every row has.
    struct Row {
        u16 soldier_id = 0;
        u8 flags = 0;
        u8 squad = 0;
        u8 byte_1 = 0;
        std::array<u16, 3> values{};
        std::array<u8, 2> bytes_2_to_3{};

        static auto fields(auto& m) {
            return std::tie(m.soldier_id, m.flags, m.squad, m.byte_1, m.values, m.bytes_2_to_3);
        }
    };

    Row row;
    std::string name;
};

inline bool read_field(Reader& in, ScoreEntry& entry) {
    return in.read(entry.row) && (!bit(entry.row.flags, ScoreEntry::NAME_FOLLOWS_BIT) || in.read(entry.name));
}

struct ScorePage {
    u8 page = 0;
    u8 pages = 0;
    std::vector<ScoreEntry> entries;

    static auto fields(auto& m) { return std::tie(m.page, m.pages, m.entries); }
};

namespace content {

inline std::optional<ScorePage> decode_page(Reader& in) { return in.next<ScorePage>(); }

}  // namespace content
}  // namespace brisvane
