#include "support/fake_network.h"

#include <sys/socket.h>

#include <cerrno>
#include <deque>

namespace brisvane::fake_network {
namespace {

std::deque<ByteView> waiting;

}  // namespace

void arrive(ByteView datagram) { waiting.push_back(datagram); }

// The linker puts these in the place of the system's calls.

extern "C" ssize_t __wrap_send(int, const void*, size_t size, int) { return static_cast<ssize_t>(size); }

extern "C" ssize_t __wrap_recvfrom(int, void* buffer, size_t room, int, sockaddr*, socklen_t*) {
    if (waiting.empty()) {
        errno = EAGAIN;
        return -1;
    }
    const ByteView datagram = waiting.front().first(std::min(waiting.front().size(), room));
    waiting.pop_front();
    std::ranges::copy(datagram, static_cast<u8*>(buffer));
    return std::ssize(datagram);
}

}  // namespace brisvane::fake_network
