#pragma once

#include "net/reader.h"

namespace brisvane {

struct Hello {
    std::string name;
    u8 flag = 1;
    u16 protocol = protocol::VERSION;

    Bytes encode() const;
};

struct Welcome {
    static constexpr u8 NO_SQUAD = 255;

    u16 client_id = 0;
    u16 soldier_id = 0;
    u8 byte_4 = 0;
    u8 byte_5 = 0;
    // An optional tail, taken only as a whole.
    u8 mode = 0;
    u32 map_seed = 0;
    // A second one.
    u8 byte_11 = 0;
    u8 squad = NO_SQUAD;

    static std::optional<Welcome> decode(Reader& in);
};

struct Reject : Decodable<Reject> {
    /// With any other code the client keeps trying.
    static constexpr u8 FINAL = 1;

    u8 code = 0;
    u16 server_protocol = 0;
    std::string reason;

    static auto fields(auto& m) { return std::tie(m.code, m.server_protocol, m.reason); }
};

}  // namespace brisvane
