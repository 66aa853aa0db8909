// A player's problem report, and the datagrams that carry it.
#pragma once

#include "net/reader.h"

namespace brisvane {

struct Payload {
    /// Keys and values.
    std::vector<std::pair<std::string, std::string>> fields;
    ByteView screenshot;
    ByteView log;

    Bytes encode() const;
};

struct Chunk {
    static constexpr size_t DATA_BYTES = 1024;
    /// The index of a chunk without data that asks the server for an `Ack`.
    static constexpr u16 OFFER = 0xFFFF;

    u32 report_id = 0;
    u16 index = 0;
    u16 count = 0;
    u32 total_bytes = 0;
    std::string name;
    ByteView data;

    Bytes encode() const;
};

struct Ack {
    /// Every other status refuses the report.
    enum Status : u8 { MISSING = 0, SAVED = 1, BUSY = 5 };
    static constexpr u16 MAX_MISSING = 200;

    u32 report_id = 0;
    u8 status = MISSING;
    std::array<u16, 2> values{};
    std::vector<u16> missing;
    /// The saved report's name, or the reason for a refusal.
    std::string text;

    static std::optional<Ack> decode(Reader& in);
};

namespace report {

inline constexpr size_t MAX_PAYLOAD_BYTES = 400 * 1024;

/// Encoded `Chunk` datagrams.
struct Chunks {
    std::vector<Bytes> data;
    Bytes offer;
};

/// An empty payload still has one chunk.
Chunks chunks(u32 report_id, std::string_view name, ByteView payload);

}  // namespace report
}  // namespace brisvane
