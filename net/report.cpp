/*
 * Turns a problem report into bytes in two layers and reads the server's answer to it. The payload
 * becomes one block, which is then cut into numbered datagrams of at most 1024 data bytes, with an
 * offer datagram that has the same header but no data. An answer that breaks off early decodes to
 * nothing.
 */
#include "net/report.h"

#include "net/writer.h"

namespace brisvane {
namespace {

template <class Length>
void write_with_length(Writer& out, ByteView bytes) {
    out.write(static_cast<Length>(bytes.size()));
    out.bytes(bytes);
}

}  // namespace

Bytes Payload::encode() const {
    Writer out(screenshot.size() + log.size() + 64);
    // The count byte and the loop share this cut, so the announced number matches the fields that
    // follow.
    const size_t count = std::min(fields.size(), MAX_COUNT);
    out.bytes(bytes_of("BVR1"));
    out.write(static_cast<u8>(count));
    for (const auto& [key, value] : std::span(fields).first(count)) {
        out.write(byte_cut(key, MAX_COUNT));
        write_with_length<u16>(out, bytes_of(whole_characters(value, 0xFFFF)));
    }
    write_with_length<u32>(out, screenshot);
    write_with_length<u32>(out, log);
    return std::move(out).finish();
}

Bytes Chunk::encode() const {
    constexpr size_t LONGEST_HEADER_BYTES = 40;
    Writer out(LONGEST_HEADER_BYTES + data.size());
    out.write(Tag::Chunk, report_id, index, count, total_bytes, whole_characters(name, 24));
    write_with_length<u16>(out, data);
    return std::move(out).finish();
}

std::optional<Ack> Ack::decode(Reader& in) {
    Ack ack;
    u16 announced = 0;
    if (!in.read(ack.report_id, ack.status, ack.values, announced)) return std::nullopt;
    // Capped before the resize, so an announced 60000 allocates 200 entries.
    ack.missing.resize(std::min(announced, MAX_MISSING));
    if (!read_each(in, ack.missing) || !in.read(ack.text)) return std::nullopt;
    return ack;
}

report::Chunks report::chunks(u32 report_id, std::string_view name, ByteView payload) {
    // Rounds up: 1025 bytes give (1025 + 1023) / 1024 = 2 chunks, the second with 1 byte. An empty
    // payload would give 0, which is raised to 1.
    const size_t count = std::max<size_t>((payload.size() + Chunk::DATA_BYTES - 1) / Chunk::DATA_BYTES, 1);
    Chunk chunk{report_id, Chunk::OFFER, static_cast<u16>(std::min<size_t>(count, 0xFFFF)),
                static_cast<u32>(payload.size()), std::string(name)};
    // Encoded before the loop, which reuses the same chunk and gives it data.
    Chunks encoded{.offer = chunk.encode()};
    for (size_t i = 0; i < count; ++i) {
        const ByteView rest = payload.subspan(i * Chunk::DATA_BYTES);
        chunk.index = static_cast<u16>(i);
        chunk.data = rest.first(std::min(rest.size(), Chunk::DATA_BYTES));
        encoded.data.push_back(chunk.encode());
    }
    return encoded;
}

}  // namespace brisvane
