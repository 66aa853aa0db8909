// Parties and chat.
#pragma once

#include "net/reader.h"
#include "net/units.h"

namespace brisvane {

/// What `op` and `arg` mean is the server's business.
struct PartyMsg {
    std::string name;
    u8 op = 0;
    std::string arg;

    Bytes encode() const;
};

struct SayMsg {
    /// Every other kind is a quick command at (x, y).
    static constexpr u8 CHAT_LINE = 0;

    u16 client_id = 0;
    u16 seq = 0;
    u8 scope = 0;
    u8 kind = CHAT_LINE;
    f32 x = 0;
    f32 y = 0;
    std::string text;

    Bytes encode() const;
};

struct PartyMember {
    std::string name;
    u8 byte_1 = 0;
    u8 byte_2 = 0;

    static auto fields(auto& m) { return std::tie(m.name, m.byte_1, m.byte_2); }

    bool operator==(const PartyMember&) const = default;
};

struct PartyState : Decodable<PartyState> {
    std::string text;
    std::string code;
    std::array<u8, 2> bytes_1_to_2{};
    u16 value = 0;
    u8 byte_3 = 0;
    u8 byte_4 = 0;
    std::vector<PartyMember> members;
    std::string message;

    static auto fields(auto& m) {
        return std::tie(m.text, m.code, m.bytes_1_to_2, m.value, m.byte_3, m.byte_4, m.members, m.message);
    }

    bool operator==(const PartyState& other) const { return fields(*this) == fields(other); }
};

/// A chat line or quick command that the player hears.
struct Heard {
    u32 id = 0;
    u8 scope = 0;
    u8 kind = 0;
    /// 0xFFFF for none.
    u16 source = 0;
    WirePos2 pos;
    std::string name;
    std::string text;

    static auto fields(auto& m) { return std::tie(m.id, m.scope, m.kind, m.source, m.pos, m.name, m.text); }
};

namespace squad {

inline std::optional<std::vector<Heard>> decode_heard(Reader& in) { return in.next<std::vector<Heard>>(); }

/// A chat line with spaces for its control characters, trimmed, and at most 120 characters long.
std::string clean_text(std::string_view text);

}  // namespace squad
}  // namespace brisvane
