#pragma once

#include <map>

#include "net/report.h"

namespace brisvane::stand_in {

/// Receives reports, and keeps them in memory.
class ReportDesk {
public:
    /// Stores a data chunk, or answers an offer with an `Ack`.
    std::vector<Bytes> on_chunk(Reader& in);

    /// What has arrived of a report, in order.
    Bytes payload(u32 report_id) const;

private:
    Bytes acknowledge(const Chunk& offer);

    /// By report, and then by index.
    std::map<u32, std::map<u16, Bytes>> chunks;
};

}  // namespace brisvane::stand_in
