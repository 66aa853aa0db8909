/*
 * Answers send and recvfrom from a queue and two counters that the calling program fills and
 * reads. There is no lock, so one thread has to do both. Datagrams come out in the order in which
 * they arrived, and an empty queue or a refused send reports EAGAIN, as a non-blocking socket
 * does.
 */
#include "support/fake_network.h"

#include <sys/socket.h>

#include <cerrno>
#include <deque>
#include <utility>

namespace brisvane::fake_network {
namespace {

std::deque<ByteView> waiting;
size_t refusals_left = 0;
size_t sent_count = 0;

}  // namespace

void arrive(ByteView datagram) { waiting.push_back(datagram); }

void refuse_sends(size_t count) { refusals_left = count; }

size_t take_sent_count() { return std::exchange(sent_count, 0); }

// The linker puts these in the place of the system's calls.

extern "C" ssize_t __wrap_send(int, const void*, size_t size, int) {
    if (refusals_left > 0) {
        --refusals_left;
        errno = EAGAIN;
        return -1;
    }
    ++sent_count;
    return static_cast<ssize_t>(size);
}

extern "C" ssize_t __wrap_recvfrom(int, void* buffer, size_t room, int, sockaddr*, socklen_t*) {
    if (waiting.empty()) {
        errno = EAGAIN;
        return -1;
    }
    // Whatever does not fit into the buffer is lost with the datagram, as with UDP.
    const ByteView datagram = waiting.front().first(std::min(waiting.front().size(), room));
    waiting.pop_front();
    std::ranges::copy(datagram, static_cast<u8*>(buffer));
    return std::ssize(datagram);
}

}  // namespace brisvane::fake_network
