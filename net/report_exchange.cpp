/*
 * Uploads a report over lossy datagrams by sending everything once and then repairing the gaps.
 * Each round sends the offer, waits for an `Ack` and resends the chunks it lists as missing. Acks
 * are read both between rounds and in the pauses of a burst, and both paths go through one
 * function that updates the shared `seen_ack` and `verdict`. Those two decide how long the loop
 * goes on and which outcome the caller gets.
 */
#include "net/report_exchange.h"

#include <numeric>
#include <thread>

#include "base/text.h"

namespace brisvane::report {
namespace {

// A full report of 400 chunks pauses 16 times, which adds about 48 ms at the default pause of 3
// ms.
constexpr int SENDS_BETWEEN_PAUSES = 24;
// With the default wait of 700 ms, 4 silent rounds last about 2.8 s, and 8 last about 5.6 s.
constexpr int SILENT_ROUNDS_BEFORE_ANY_ACK = 4;
constexpr int SILENT_ROUNDS_AFTER_AN_ACK = 8;
constexpr u8 TOO_BIG = 2;

UploadOutcome outcome_of(const Ack& verdict) {
    switch (verdict.status) {
        case Ack::SAVED: return {UploadOutcome::Saved, verdict.text};
        case Ack::BUSY: return {UploadOutcome::NotSent, verdict.text.empty() ? "The server is busy." : verdict.text};
        default: return {UploadOutcome::Refused, verdict.text, verdict.status};
    }
}

struct Exchange {
    const UdpSocket& socket;
    const Timing& timing;
    u32 report_id;
    Chunks chunks;
    // Initialised from `timing`, so it has to be declared after it. The time starts once the
    // chunks are encoded.
    Instant deadline = Clock::now() + timing.deadline;
    bool seen_ack = false;
    /// The `Ack` that ends the exchange.
    std::optional<Ack> verdict;

    UploadOutcome run() {
        std::vector<u16> every_chunk(chunks.data.size());
        std::iota(every_chunk.begin(), every_chunk.end(), u16{0});
        send_burst(every_chunk);

        int silent_rounds = 0;
        while (!verdict && in_time() && silent_rounds < patience()) {
            // On a slow link the burst has just filled the socket's buffer, and a lost offer would idle a whole round.
            socket.send_by(chunks.offer, deadline);
            const std::optional<Ack> ack = await_ack();
            silent_rounds = ack ? 0 : silent_rounds + 1;
            // A verdict ends the exchange, so its list is not resent. An `Ack` that lists nothing
            // sends nothing, and the next round offers again.
            if (ack && !verdict) send_burst(ack->missing);
        }
        if (verdict) return outcome_of(*verdict);
        return {UploadOutcome::NotSent, seen_ack ? "The server stopped answering." : "The server did not answer."};
    }

    bool in_time() const { return Clock::now() <= deadline; }

    int patience() const { return seen_ack ? SILENT_ROUNDS_AFTER_AN_ACK : SILENT_ROUNDS_BEFORE_ANY_ACK; }

    /// Ends early when a verdict turns up during a pause.
    void send_burst(std::span<const u16> indexes) {
        int sent = 0;
        for (const u16 index : indexes) {
            // The list comes from the network, so an index past the end is skipped. It does not
            // count towards the next pause.
            if (index >= chunks.data.size()) continue;
            socket.send(chunks.data[index]);
            if (++sent % SENDS_BETWEEN_PAUSES != 0) continue;
            std::this_thread::sleep_for(timing.burst_pause);
            drain_acks();
            if (verdict) return;
        }
    }

    /// Stops at the deadline too, because the server may send them faster than they are read.
    void drain_acks() {
        // The missing lists read here are dropped, because the burst is still under way and the
        // next offer asks for a fresh one. With nothing waiting, `receive` gives an empty
        // datagram, which is no `Ack` and ends the loop.
        protocol::ReceiveBuffer buffer;
        while (take_ack(socket.receive(buffer).datagram) && !verdict && in_time()) continue;
    }

    std::optional<Ack> await_ack() {
        protocol::ReceiveBuffer buffer;
        // Fixed once per round, so that unrelated datagrams cannot prolong the wait.
        const Instant end = Clock::now() + timing.ack_wait;
        while (socket.wait_until(end)) {
            const auto [status, datagram] = socket.receive(buffer);
            // The error arrives at once, so without this pause the silent rounds would be used up
            // almost immediately.
            if (status == Received::PeerUnreachable) std::this_thread::sleep_for(timing.unreachable_pause);
            if (status == Received::PeerUnreachable || status == Received::Failed) break;
            if (auto ack = take_ack(datagram)) return ack;
        }
        return std::nullopt;
    }

    /// None for anything but an `Ack` for this report.
    std::optional<Ack> take_ack(ByteView datagram) {
        Reader in(datagram);
        const std::optional<Ack> ack = in.next<Tag>() == Tag::Ack ? Ack::decode(in) : std::nullopt;
        if (!ack || ack->report_id != report_id) return std::nullopt;
        seen_ack = true;
        if (ack->status != Ack::MISSING) verdict = ack;
        return ack;
    }
};

}  // namespace

UploadOutcome send(const UdpSocket& socket, u32 report_id, std::string_view name, ByteView payload,
                   const Timing& timing) {
    // Checked before the split. It keeps the count at 400 or less, so no chunk index can reach
    // `OFFER`.
    if (payload.size() > MAX_PAYLOAD_BYTES) {
        // Rounds up, so a payload one byte over the limit reads as 401 KB and not as the limit
        // itself.
        const auto kilobytes = [](size_t bytes) { return (bytes + 1023) / 1024; };
        return {UploadOutcome::Refused,
                concat("The report is too big (", kilobytes(payload.size()), " KB, the limit is ",
                       kilobytes(MAX_PAYLOAD_BYTES), " KB)."),
                TOO_BIG};
    }
    return Exchange{socket, timing, report_id, chunks(report_id, name, payload)}.run();
}

}  // namespace brisvane::report
