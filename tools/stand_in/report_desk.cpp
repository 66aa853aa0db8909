/*
 * Collects reports that arrive in chunks, and tells the sender which chunks are still missing.
 * `on_chunk` files data by report and index, and an offer makes `acknowledge` check every index
 * below the offered count against what is filed.
 */
#include "stand_in/report_desk.h"

#include "base/text.h"
#include "net/writer.h"

namespace brisvane::stand_in {

std::vector<Bytes> ReportDesk::on_chunk(Reader& in) {
    Chunk chunk;
    u16 length = 0;
    if (!in.read(chunk.report_id, chunk.index, chunk.count, chunk.total_bytes, chunk.name, length)) return {};
    if (chunk.index == Chunk::OFFER) return {acknowledge(chunk)};
    // Filing by index lets chunks come in any order, and a repeated one replaces itself. If `take`
    // yields nothing, the index stays missing.
    if (const auto data = in.take(length)) chunks[chunk.report_id][chunk.index].assign(data->begin(), data->end());
    return {};
}

Bytes ReportDesk::payload(u32 report_id) const {
    Writer whole(report::MAX_PAYLOAD_BYTES);
    // `at` throws for a report of which nothing was ever seen.
    for (const auto& [index, data] : chunks.at(report_id)) whole.bytes(data);
    return std::move(whole).finish();
}

Bytes ReportDesk::acknowledge(const Chunk& offer) {
    std::vector<u16> missing;
    // With a count of 5 and chunks 0, 1 and 3 filed, this lists 2 and 4. A list cut at
    // `MAX_MISSING` goes on in a later ack, once the first gaps are filled.
    for (u16 index = 0; index < offer.count && missing.size() < Ack::MAX_MISSING; ++index) {
        if (!chunks[offer.report_id].contains(index)) missing.push_back(index);
    }
    Writer out(protocol::MAX_DATAGRAM_BYTES);
    out.write(Tag::Ack, offer.report_id, missing.empty() ? Ack::SAVED : Ack::MISSING, u16{0}, u16{0});
    out.write(static_cast<u16>(missing.size()));
    for (const u16 index : missing) out.write(index);
    out.write(missing.empty() ? concat("report-", offer.report_id) : "");
    return std::move(out).finish();
}

}  // namespace brisvane::stand_in
