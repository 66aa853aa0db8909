/*
 * A detached thread sends one unchanging datagram until a shared counter no longer equals the
 * number that the thread was started with, so nobody has to keep a handle to it.
 */
#include "client/heartbeat.h"

#include <atomic>
#include <system_error>
#include <thread>

#include "net/requests.h"

namespace brisvane::heartbeat {
namespace {

constexpr int MAX_BEATS = 180;

/// A heartbeat runs only while this still holds the value that its start produced.
std::atomic<u32> LOADING_GEN = 0;

void beat(const UdpSocket& socket, const Bytes& datagram, u32 generation, Clock::duration interval) {
    for (int beats = 0; beats < MAX_BEATS && LOADING_GEN == generation; ++beats) {
        socket.send(datagram);
        std::this_thread::sleep_for(interval);
    }
}

}  // namespace

void start(const UdpSocket& socket, u16 client_id, Clock::duration interval) {
    std::optional<UdpSocket> copy = socket.duplicate();
    if (!copy) return;
    try {
        // The increment retires older threads and numbers this one: with the counter at 4, `beat`
        // receives 5. The thread owns the moved copy and the datagram, so it uses nothing of the
        // caller's.
        std::thread(beat, std::move(*copy), protocol::encode_loading(client_id), ++LOADING_GEN, interval).detach();
    } catch (const std::system_error&) {
        throw FatalError("failed to spawn thread");
    }
}

void stop() { ++LOADING_GEN; }

}  // namespace brisvane::heartbeat
