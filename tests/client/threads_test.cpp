// Everything that runs beside the main thread. These also run under ThreadSanitizer.
#include <thread>

#include "client/heartbeat.h"
#include "client/map_cache.h"
#include "client/report_job.h"
#include "client_fixture.h"

namespace brisvane {
namespace {

using testing::ThrowsMessage;

// Runs the client's background work against a test server: the heartbeat, the report upload and
// the map cache. Heartbeat and upload each exist once for the whole process, not once for each
// client, so a test must leave none running for the next one. That is why the destructor stops the
// heartbeat, and why upload tests wait for ending(). The tests watch the threads through the
// datagrams that arrive and through the polled status.
class Heartbeat : public ClientTest {
protected:
    ~Heartbeat() override { heartbeat::stop(); }

    /// The socket is closed again before the heartbeat has got far.
    void start(u16 client_id, Clock::duration interval) {
        // The local socket is closed on return while the heartbeat goes on, so the heartbeat
        // cannot depend on this object.
        Result<UdpSocket> socket = UdpSocket::bind(Address::any(Address::V4));
        ASSERT_EQ(socket->connect(Address::resolve(server.address()).value()), std::nullopt);
        heartbeat::start(*socket, client_id, interval);
    }

    int beats_until_silence() {
        int beats = 0;
        while (server.await(300ms)) ++beats;
        // Silence means 300 ms without a datagram, so the interval under test must be well below
        // that.
        return beats;
    }
};

TEST_F(Heartbeat, StartsAtOnceAndEndsAfter180Beats) {
    start(1, 1ms);
    EXPECT_EQ(beats_until_silence(), 180);

    join();
    client.start_loading_heartbeat();
    // A stopped or finished heartbeat can be started again, now with the client id from the
    // welcome.
    EXPECT_EQ(server.await(), hex("06 0201"));
}

TEST_F(Heartbeat, EndsWithAStopAnotherStartOrAnyNewConnection) {
    Peer elsewhere;
    const std::function<void()> enders[] = {
        [&] { client.stop_loading_heartbeat(); },
        [&] { start(2, 1h); },
        [&] { client.connect_to(elsewhere.address(), "Ann"); },
    };
    for (const auto& end : enders) {
        start(1, 20ms);
        // Waits until the heartbeat is really running before it is ended.
        server.await();
        end();
        server.received();
        // One beat may have been under way at the end, and a new heartbeat adds its first. Without
        // an end there would be far more, as 180 beats at 20 ms last 3.6 s.
        EXPECT_LE(beats_until_silence(), 2);
    }
}

TEST_F(Heartbeat, WithoutAThreadTheCallFails) {
    join();
    // Threads cannot be started while this object lives, so it is made only after join().
    const NoMoreThreads exhausted;
    EXPECT_THAT([&] { client.start_loading_heartbeat(); }, ThrowsMessage<FatalError>("failed to spawn thread"));
}

class Upload : public ClientTest {
protected:
    /// The state and the detail.
    FixedInts<2> ending() {
        // State 1 means that the job is running. The limit of 10,000 waits of 1 ms keeps a stuck
        // job from hanging the test.
        for (int waited = 0; waited < 10'000 && client.report_status()[0] == 1; ++waited) {
            std::this_thread::sleep_for(1ms);
        }
        return {client.report_status()[0], client.report_status()[2]};
    }

    void answer(std::string_view status, std::string_view text) {
        const Bytes chunk = server.await().value();
        // The reply repeats bytes 1 to 4 of the chunk, so that the job knows it as its own. The
        // text length is pasted behind a 0 as one hex byte, so texts must be shorter than 10
        // characters.
        server.reply(hex("9e") + Bytes(&chunk[1], &chunk[5]) +
                     hex(concat(status, "0000 0000 0000 0", text.size(), "'", text, "'")));
    }
};

TEST_F(Upload, EachEndHasItsStateTextAndLogLine) {
    const struct {
        std::string status, text;
        FixedInts<2> ending;
        std::string line;
    } cases[] = {
        {"01", "r1", {2, 1}, "report: saved on the server as r1"},
        {"05", "later", {3, 0}, "report: not sent (later)"},
        {"07", "no", {4, 7}, "report: refused (7: no)"},
    };
    for (const auto& c : cases) {
        const i32 generation = client.report_status()[1];
        // Drops chunks left over from the row before; answer() would otherwise reply to one of
        // those.
        server.received();
        // The client that starts the job is gone at the end of the line, yet the job goes on and
        // the other client sees it. While it runs a second start is refused, and the generation
        // rises by only 1.
        EXPECT_TRUE(NetClient().report_send(server.address(), "Ann", {}));
        EXPECT_FALSE(client.report_send(server.address(), "Ann", {}));
        EXPECT_THAT(client.report_status(), ElementsAre(1, generation + 1, 0));
        EXPECT_EQ(client.report_message(), "");

        answer(c.status, c.text);
        EXPECT_EQ(ending(), c.ending);
        EXPECT_EQ(client.report_message(), c.text);
        EXPECT_THAT(logged(), ElementsAre(c.line));
    }
}

TEST_F(Upload, FailsWhenNobodyIsThere) {
    // The server is there but is never made to answer, and the wait of 1 ms makes the job give up
    // quickly.
    report::start_upload(server.address(), "Ann", {}, {.ack_wait = 1ms});
    EXPECT_THAT(ending(), ElementsAre(3, 0));
    EXPECT_THAT(logged(), ElementsAre("report: not sent (The server did not answer.)"));

    // The name is looked up after the call, so the failure shows in the status and the message,
    // but not in the log.
    client.report_send("nowhere", "Ann", {});
    EXPECT_THAT(ending(), ElementsAre(3, 0));
    EXPECT_EQ(client.report_message(), "Cannot find the server nowhere.");
    EXPECT_THAT(logged(), IsEmpty());
}

TEST_F(Upload, WithoutAThreadTheJobStaysAsItWas) {
    const FixedInts<3> before = client.report_status();
    const NoMoreThreads exhausted;
    EXPECT_FALSE(client.report_send(server.address(), "Ann", {}));
    // Even the generation is unchanged, so a script does not see a job that never began.
    EXPECT_EQ(client.report_status(), before);
}

TEST(MapCache, ServesSeveralThreadsAtOnce) {
    // The threads are joined when the vector is destroyed, so all the checks are done before the
    // test ends.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int request = 0; request < 60; ++request) {
                // Six sizes, 50 to 55, come round ten times in each thread, so the threads ask for
                // the same maps at about the same time, both new and already cached.
                const f32 side = static_cast<f32>(50 + request % 6);
                EXPECT_EQ(map_cached(1, side, 7)->size.x, side);
            }
        });
    }
}

}  // namespace
}  // namespace brisvane
