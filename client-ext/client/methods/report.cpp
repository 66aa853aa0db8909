// Packing a problem report, and following its upload.
#include "client/net_client.h"
#include "client/report_job.h"

namespace brisvane {

Bytes NetClient::report_pack(std::span<const std::string> fields, ByteView shot, ByteView log) const {
    Payload payload{.screenshot = shot, .log = log};
    // The strings are taken in pairs, and a last one without a partner is dropped: five strings
    // give two fields. Testing i + 1 also keeps an empty span from wrapping below zero.
    for (size_t i = 0; i + 1 < fields.size(); i += 2) payload.fields.emplace_back(fields[i], fields[i + 1]);
    return payload.encode();
}

i64 NetClient::report_max_bytes() const { return report::MAX_PAYLOAD_BYTES; }

bool NetClient::report_send(Text server, Text name, ByteView payload) {
    return report::start_upload(server, name, payload);
}

FixedInts<3> NetClient::report_status() const {
    // One copy serves all three values, so they belong to the same moment. report_message takes a
    // copy of its own, which may already be newer.
    const report::Job job = report::current_job();
    return {job.state, job.generation, job.detail};
}

std::string NetClient::report_message() const { return report::current_job().message; }

}  // namespace brisvane
