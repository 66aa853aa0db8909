#pragma once

#include "net/report.h"
#include "net/udp_socket.h"

namespace brisvane {

struct UploadOutcome {
    enum Kind { Saved, NotSent, Refused };

    Kind kind = NotSent;
    std::string text;
    /// Of a refusal.
    u8 code = 0;

    bool operator==(const UploadOutcome&) const = default;
};

namespace report {

/// Only tests change these.
struct Timing {
    std::chrono::milliseconds deadline{45'000};
    /// How long each round waits for an `Ack`.
    std::chrono::milliseconds ack_wait{700};
    /// Paces a burst, so that it floods no buffer on the way.
    std::chrono::milliseconds burst_pause{3};
    std::chrono::milliseconds unreachable_pause{50};
};

/// Uploads the payload over a connected socket: all chunks, then whatever the server says it misses, until it gives
/// a verdict or falls silent. Blocks for up to the deadline and one more wait, so it is not for the main thread.
UploadOutcome send(const UdpSocket& socket, u32 report_id, std::string_view name, ByteView payload,
                   const Timing& timing);

}  // namespace report
}  // namespace brisvane
