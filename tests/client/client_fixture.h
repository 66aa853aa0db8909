#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "client/log.h"
#include "client/net_client.h"
#include "net/writer.h"
#include "support/peer.h"
#include "support/samples.h"

namespace brisvane {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// A `NetClient` with a clock that only the test moves, a peer in the server's place, and a log that can be read.
class ClientTest : public testing::Test {
protected:
    ClientTest() {
        log::set_sink([](log::Level, const std::string& text, const log::Place&) {
            const std::lock_guard lock(log_mutex);
            lines.push_back(text);
        });
        logged();
    }
    ~ClientTest() override { log::set_sink(nullptr); }

    /// The lines since the last call.
    static std::vector<std::string> logged() {
        const std::lock_guard lock(log_mutex);
        return std::exchange(lines, {});
    }

    void connect() {
        ASSERT_TRUE(client.connect_to(server.address(), "Ann"));
        server.received();
    }

    void join() {
        connect();
        deliver(sample::WELCOME);
        logged();
    }

    /// Answers what one `poll` of them answers.
    template <class... Datagrams>
    i32 deliver(const Datagrams&... datagrams) {
        (server.reply(datagrams), ...);
        return client.poll();
    }

    /// A snapshot without entities, of a living player who stands at (10, 20, 5).
    template <class... Blocks>
    static Bytes snapshot(const SnapshotHeader& header, const Blocks&... blocks) {
        Writer out(protocol::MAX_DATAGRAM_BYTES);
        const OwnState own{.pos = {10, 20, 5}, .mantle_target = -1, .speed = 4.7f, .flags = 0x09};
        out.write(Tag::Snapshot, header, u8{0}, own.MARKER, own);
        (out.write(blocks.MARKER, blocks), ...);
        return std::move(out).finish();
    }

    static std::vector<Bytes> twice(const Bytes& datagram) { return {datagram, datagram}; }

    Instant now;
    NetClient client{[this] { return now; }};
    Peer server;

private:
    static inline std::mutex log_mutex;
    static inline std::vector<std::string> lines;
};

/// Nothing can start a thread while this lives.
class NoMoreThreads {
public:
    NoMoreThreads() {
        pthread_getattr_default_np(&usual);
        pthread_attr_t impossible = usual;
        pthread_attr_setstacksize(&impossible, size_t{1} << 60);
        pthread_setattr_default_np(&impossible);
    }
    ~NoMoreThreads() { pthread_setattr_default_np(&usual); }

private:
    pthread_attr_t usual;
};

}  // namespace brisvane
