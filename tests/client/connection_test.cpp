/*
 * Tests how a client gets, keeps and loses its connection: the repeated hello, the welcome, the
 * reject, and reconnecting. The peer answers with handmade datagrams, and time passes only where a
 * test moves the clock.
 */
#include "client_fixture.h"

namespace brisvane {
namespace {

using testing::StartsWith;
using Connecting = ClientTest;

// The name follows its length, and the last two bytes are protocol 12, low byte first.
const Bytes HELLO = hex("01 03 'Ann' 01 0c00");

TEST_F(Connecting, TheHelloIsRepeatedOncePerPeriodUntilTheWelcome) {
    client.send_input();
    ASSERT_TRUE(client.connect_to(server.address(), "Ann"));
    EXPECT_THAT(server.received(), ElementsAre(HELLO));
    // The period is 500 ms: nothing goes out at 499 ms, one hello a millisecond later. A gap of
    // 5000 ms still gives one, so missed periods are not made up for.
    for (const auto& [step, hellos] : {std::pair(0ms, 1), {499ms, 0}, {1ms, 1}, {0ms, 0}, {5000ms, 1}}) {
        now += step;
        client.send_input();
        EXPECT_EQ(server.received(), std::vector<Bytes>(hellos, HELLO));
    }
    EXPECT_EQ(client.server_mode(), -1);

    EXPECT_EQ(deliver(sample::WELCOME), 0);
    EXPECT_TRUE(client.is_connected());
    EXPECT_THAT(ints(client.my_soldier(), client.server_mode(), client.server_seed(), client.my_squad()),
                ElementsAre(7, 2, 1007, 3));
    EXPECT_THAT(logged(), ElementsAre("NetClient: welcome, client 258 soldier 7, mode 2, map seed 1007"));
}

TEST_F(Connecting, AWelcomeThatIsTooShortChangesNothing) {
    connect();
    deliver(cut(sample::WELCOME, 6));
    EXPECT_FALSE(client.is_connected());
    // The short welcome now follows a whole one and must not overwrite the soldier.
    deliver(sample::WELCOME, hex("81 0900 09"));
    EXPECT_EQ(client.my_soldier(), 7);
}

TEST_F(Connecting, OnlyAFinalRejectEndsTheHellosAndOnlyTheFirstIsLogged) {
    connect();
    deliver(hex("84 01 0b00 04 'full'"));
    client.send_input();
    EXPECT_THAT(server.received(), IsEmpty());
    EXPECT_EQ(client.reject_message(), "full");

    // The byte after the tag is 0 here, so the reject is not final and the hellos go on. Its empty
    // text gets a default message.
    deliver(hex("84 00 0b00 00"));
    client.send_input();
    EXPECT_THAT(server.received(), ElementsAre(HELLO));
    EXPECT_EQ(client.reject_message(), "The server turned this game away.");
    EXPECT_THAT(logged(), ElementsAre("NetClient: server rejected us: full (server protocol 11, ours 12)"));

    // Once welcomed, the client ignores even a final reject.
    deliver(sample::WELCOME, hex("84 01 0b00 04 'late'"));
    EXPECT_EQ(client.reject_message(), "");
}

TEST_F(Connecting, ANewConnectionForgetsAFinalReject) {
    connect();
    deliver(hex("84 01 0b00 04 'full'"));
    connect();
    client.send_input();
    EXPECT_THAT(server.received(), ElementsAre(HELLO));
    EXPECT_EQ(client.reject_message(), "");
}

TEST_F(Connecting, AFailedConnectKeepsTheConnection) {
    join();
    // This address lacks a port and fails to resolve; the next one gets as far as connecting.
    EXPECT_FALSE(client.connect_to("127.0.0.1", "Ann"));
    EXPECT_FALSE(client.connect_to("[::1]:9", "Ann"));
    EXPECT_THAT(logged(), ElementsAre("NetClient: cannot resolve 127.0.0.1", StartsWith("connect: ")));
    EXPECT_TRUE(client.is_connected());
    EXPECT_EQ(deliver(sample::SNAPSHOT), 1);
}

TEST_F(Connecting, ANewConnectionKeepsTheMatchButMeasuresItsOwnRate) {
    join();
    deliver(cut(sample::SNAPSHOT, 1000));
    now += 2s;
    // 1000 bytes in 2 s are 4 kbit/s.
    EXPECT_EQ(client.kbps(), 4);

    connect();
    EXPECT_FALSE(client.is_connected());
    EXPECT_EQ(client.kbps(), 0);
    EXPECT_EQ(client.entity_count(), 2);
}

TEST_F(Connecting, AnUnreachablePeerDoesNotEndTheDrain) {
    Result<UdpSocket> vanishing = UdpSocket::bind(Address::resolve("127.0.0.1:0").value());
    client.connect_to(concat("127.0.0.1:", vanishing->local_address().port()), "Ann");
    protocol::ReceiveBuffer buffer;
    Address sender;
    // The hello is received only to learn the client's address.
    vanishing->receive(buffer, &sender);
    for (const Bytes& datagram : {sample::SNAPSHOT, Bytes(), hex("83 00"), sample::SNAPSHOT}) {
        vanishing->send_to(datagram, sender);
    }
    // Closing the socket makes the client's next send fail, while the datagrams sent before stay
    // queued. Only the two snapshots among them count.
    vanishing = Failure{};

    client.send_input();  // finds nobody, which the next receive reports first
    EXPECT_EQ(client.poll(), 2);
}

}  // namespace
}  // namespace brisvane
