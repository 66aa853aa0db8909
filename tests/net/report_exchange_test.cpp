/*
 * Runs report::send on a thread of its own against a server that the test plays, then checks which
 * chunks went out and which UploadOutcome came back. Mostly a Peer stands for the server: the test
 * reads chunks up to an offer, replies with a literal ack and waits for the future. Timings are
 * passed in, so that silence costs little where it is expected. The server is declared before the
 * future, whose destructor waits for the thread, so the thread never outlives it.
 */
#include "net/report_exchange.h"

#include <gmock/gmock.h>

#include <future>

#include "stand_in/server.h"
#include "support/hex.h"
#include "support/peer.h"

namespace brisvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr u32 ID = 9;
constexpr report::Timing HASTY{.ack_wait = 30ms, .unreachable_pause = 1ms};
/// For a server that answers at once, however slow the machine is.
constexpr report::Timing PATIENT{.ack_wait = 10s};

// The thread works on its own copies of the arguments. ASSERT_EQ would not compile here, because
// the lambda returns a value.
std::future<UploadOutcome> upload(const std::string& server, Bytes payload, report::Timing timing) {
    return std::async(std::launch::async, [=] {
        Result<UdpSocket> socket = UdpSocket::bind(Address::any(Address::V4));
        EXPECT_EQ(socket->connect(Address::resolve(server).value()), std::nullopt);
        return report::send(*socket, ID, "Ann", payload, timing);
    });
}

// The last argument holds a u16 count, that many u16 indexes, and a text after its length byte.
Bytes ack(std::string_view status, std::string_view missing_and_text) {
    return hex(concat("9e 09000000", status, "0000 0000", missing_and_text));
}

// A chunk starts with a kind byte and a four-byte id, so its little-endian index is in bytes 5 and
// 6.
int index_of(const Bytes& chunk) { return chunk.at(5) | chunk.at(6) << 8; }

/// The indexes of the chunks that come before the next offer.
std::vector<int> until_offer(Peer& server) {
    std::vector<int> indexes;
    for (int index; (index = index_of(server.await().value())) != Chunk::OFFER;) indexes.push_back(index);
    return indexes;
}

TEST(ReportExchange, TheLargestPayloadArrivesIntactThroughLoss) {
    // The exact limit, 400 chunks of 1024 bytes.
    Bytes payload(409600);
    Rng rng(1);
    // Random bytes make a misplaced chunk visible, which equal bytes would hide.
    for (u8& byte : payload) byte = static_cast<u8>(rng.next_u64() >> 56);
    stand_in::Server server({.match = {.wanderers = 0}, .link = {.loss = 0.25f}});

    auto outcome = upload(server.address(), payload, {.ack_wait = 100ms});
    while (outcome.wait_for(0s) != std::future_status::ready) server.wait_and_update();
    EXPECT_EQ(outcome.get(), (UploadOutcome{UploadOutcome::Saved, "report-9"}));
    EXPECT_TRUE(server.reports.payload(ID) == payload);
}

TEST(ReportExchange, OnlyMissingChunksAreSentAgainAndAVerdictEndsIt) {
    const std::pair<Bytes, UploadOutcome> verdicts[] = {
        {ack("01", "0000 02 'r1'"), {UploadOutcome::Saved, "r1"}},
        {ack("05", "0000 00"), {UploadOutcome::NotSent, "The server is busy."}},
        {ack("05", "0000 05 'later'"), {UploadOutcome::NotSent, "later"}},
        {ack("07", "0000 02 'no'"), {UploadOutcome::Refused, "no", 7}},
    };
    for (const auto& [verdict, expected] : verdicts) {
        Peer server;
        auto outcome = upload(server.address(), Bytes(4096), PATIENT);
        EXPECT_THAT(until_offer(server), ElementsAre(0, 1, 2, 3));
        // An empty datagram, another kind, a cut ack and a refusal meant for report 8 must all be
        // ignored.
        for (const char* stray : {"", "82", "9e 09", "9e 08000000 07 0000 0000 0000 00"}) server.reply(hex(stray));
        // Names 3, 9 and 1 as missing. 4096 bytes make only chunks 0 to 3, so 9 is skipped and the
        // others follow in the order given.
        server.reply(ack("00", "0300 0300 0900 0100 00"));
        EXPECT_THAT(until_offer(server), ElementsAre(3, 1));
        server.reply(verdict);
        EXPECT_EQ(outcome.get(), expected);
    }
}

TEST(ReportExchange, AVerdictDuringABurstLeavesTheRestUnsent) {
    Peer server;
    auto outcome = upload(server.address(), Bytes(100 * 1024), {.burst_pause = 500ms});
    server.await();
    server.reply(ack("03", "0000 00"));
    EXPECT_EQ(outcome.get().code, 3);
    // Chunks leave in bursts of 24, and one was taken by await(). A slow machine may send several
    // bursts before it sees the verdict, hence the remainder. All 100 chunks and an offer would
    // make 101, which fails.
    EXPECT_EQ((server.received().size() + 1) % 24, 0u);
}

TEST(ReportExchange, SilenceEndsItAfterFourRoundsOrEightOnceTheServerHasAnswered) {
    const UploadOutcome no_answer{UploadOutcome::NotSent, "The server did not answer."};
    Peer silent;
    EXPECT_EQ(upload(silent.address(), {}, HASTY).get(), no_answer);
    // An empty payload is still one chunk, followed by an offer in each of the four rounds.
    EXPECT_EQ(silent.received().size(), 1u + 4);
    EXPECT_EQ(upload(silent.address(), {}, {.deadline = 0ms}).get(), no_answer);
    EXPECT_EQ(silent.received().size(), 1u);

    // The temporary Peer is gone after this line, so nobody listens at its address.
    const std::string absent = Peer().address();
    EXPECT_EQ(upload(absent, {}, HASTY).get(), no_answer);

    Peer tired;
    auto outcome = upload(tired.address(), {}, {.ack_wait = 150ms});
    until_offer(tired);
    until_offer(tired);  // one silent round, which the answer wipes out
    tired.reply(ack("00", "0100 0000 00"));
    EXPECT_EQ(outcome.get(), (UploadOutcome{UploadOutcome::NotSent, "The server stopped answering."}));
    const std::vector<Bytes> later = tired.received();
    // Skips offers sent before the reply arrived. What counts is the chunk that was asked for
    // again and the eight offers after it.
    const auto resent = std::ranges::find(later, 0, index_of);
    EXPECT_EQ(later.end() - resent, 1 + 8);
}

TEST(ReportExchange, AnOversizedPayloadIsNotSent) {
    Peer server;
    // 409601 bytes are just over 400 KB and are reported rounded up, as 401.
    EXPECT_EQ(upload(server.address(), Bytes(409601), HASTY).get(),
              (UploadOutcome{UploadOutcome::Refused, "The report is too big (401 KB, the limit is 400 KB).", 2}));
    EXPECT_TRUE(server.received().empty());
}

}  // namespace
}  // namespace brisvane
