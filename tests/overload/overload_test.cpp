// A network that takes less than is sent, or brings more than can be read. A real socket cannot be made to do either
// at a chosen moment, so these run on the fake one.
#include <gmock/gmock.h>

#include "client/net_client.h"
#include "net/report_exchange.h"
#include "support/fake_network.h"
#include "support/samples.h"

namespace brisvane {
namespace {

using namespace std::chrono_literals;

void flood(const Bytes& datagram, int copies) {
    for (int i = 0; i < copies; ++i) fake_network::arrive(datagram);
}

UploadOutcome upload(size_t chunks, const report::Timing& timing) {
    Result<UdpSocket> socket = UdpSocket::bind(Address::resolve("127.0.0.1:0").value());
    return report::send(*socket, 9, "Ann", Bytes(chunks * 1024), timing);
}

TEST(FullSendBuffer, DropsAChunkButHoldsAnOfferUntilTheDeadline) {
    fake_network::take_sent_count();
    fake_network::refuse_sends(3);
    upload(1, {.ack_wait = 1ms});
    EXPECT_EQ(fake_network::take_sent_count(), 4u) << "all four offers, and not the chunk";

    fake_network::refuse_sends(SIZE_MAX);
    EXPECT_EQ(upload(1, {.deadline = 20ms, .ack_wait = 1ms}).text, "The server did not answer.");
    fake_network::refuse_sends(0);
}

TEST(Flood, AnUploadReadsAcksOnlyUntilItsDeadline) {
    const Bytes nothing_missing = hex("9e 09000000 00 0000 0000 0000 00");
    const Bytes saved = hex("9e 09000000 01 0000 0000 0000 02 'r1'");
    flood(nothing_missing, 1000);
    fake_network::arrive(saved);

    // 24 chunks make one pause, which outlasts this deadline.
    EXPECT_EQ(upload(24, {.deadline = 1ms, .burst_pause = 2ms}),
              (UploadOutcome{UploadOutcome::NotSent, "The server stopped answering."}));
    EXPECT_EQ(upload(24, {}), (UploadOutcome{UploadOutcome::Saved, "r1"})) << "with time, the rest is read";
}

TEST(Flood, OnePollReads4096DatagramsAndLeavesTheRestForTheNext) {
    const Bytes empty;
    NetClient client;
    client.connect_to(fake_network::SERVER, "Ann");
    flood(empty, 96);
    flood(sample::SNAPSHOT, 5000);
    for (const i32 snapshots : {4000, 1000, 0}) EXPECT_EQ(client.poll(), snapshots);

    client.lobby_query(fake_network::SERVER, "Ann");
    flood(empty, 96);
    flood(sample::PROFILE, 5000);
    for (const i32 version : {4000, 5000}) {
        EXPECT_TRUE(client.menu_poll());
        EXPECT_EQ(client.profile_info()[1], version);
    }
}

}  // namespace
}  // namespace brisvane
