/*
 * Wraps non-blocking UDP sockets and the addresses they use. An address is kept as the raw bytes
 * of the system's structure, so it can go straight into system calls, and the family field at its
 * start tells how many of them count. System calls report failure through `errno`, which is turned
 * into a text, a status or a retry before another call can overwrite it. Waiting is separate from
 * sending and receiving, and takes an absolute end time.
 */
#include "net/udp_socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "base/parse_number.h"

namespace brisvane {
namespace {

// A signal can interrupt a call before it has done anything, which is no failure of the socket.
// The callable runs again from the start, so it can work out its arguments afresh.
template <class Call>
auto retry_if_interrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

std::string last_error() { return std::system_category().message(errno); }

template <class Storage>
auto* as_sockaddr(Storage& storage) {
    // The storage must hold the larger of the two structures, and `connect`, `bind` and `recvfrom`
    // rely on that size.
    static_assert(sizeof storage == sizeof(sockaddr_in6));
    return reinterpret_cast<std::conditional_t<std::is_const_v<Storage>, const sockaddr, sockaddr>*>(storage.data());
}

/// The family and the port stand in the same places for both families.
sockaddr_in head_of(std::span<const u8> storage) {
    sockaddr_in head;
    // Copied out, because reading the bytes through a `sockaddr_in` pointer would break the
    // aliasing rules.
    std::memcpy(&head, storage.data(), sizeof head);
    return head;
}

socklen_t length_of(const Address& address) {
    return address.family() == Address::V6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

Received::Status status_of(int error) {
    switch (error) {
        case EAGAIN: return Received::NothingWaiting;
        case ECONNREFUSED:
        case ECONNRESET: return Received::PeerUnreachable;
        case ESHUTDOWN: return Received::Datagram;  // an empty one
        default: return Received::Failed;
    }
}

/// False only when the socket's buffer has no room for the datagram.
bool try_send(int handle, ByteView datagram) {
    const ssize_t size =
        retry_if_interrupted([&] { return send(handle, datagram.data(), datagram.size(), MSG_NOSIGNAL); });
    // Any other error counts as done. The datagram is lost, and waiting for room would not help.
    return size >= 0 || errno != EAGAIN;
}

/// True as soon as the socket has the event or an error; false once `end` has passed.
bool wait_for(int handle, short event, Instant end) {
    pollfd watched{.fd = handle, .events = event};
    const int ready = retry_if_interrupted([&] {
        // Worked out again after each interruption, so signals cannot stretch the wait. Rounding
        // up turns 0.4 ms into 1 ms. Rounding down would give 0 and end the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
        return left.count() > 0 ? poll(&watched, 1, static_cast<int>(left.count())) : 0;
    });
    // `poll` also reports errors that were not asked for, so a refused send wakes a reader, who
    // then gets the error from `receive`.
    return ready > 0;
}

}  // namespace

std::optional<Address> Address::resolve(std::string_view server) {
    // The last colon, because an IPv6 host has colons of its own: "[::1]:7000" splits into "[::1]"
    // and 7000, and the brackets come off below.
    const size_t colon = server.rfind(':');
    // The resolver would stop at a NUL, and so look up some other host.
    if (colon == std::string_view::npos || server.find('\0') != std::string_view::npos) return std::nullopt;
    const std::optional<u16> port = parse_unsigned<u16>(server.substr(colon + 1));
    std::string_view host = server.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    if (!port || host.empty()) return std::nullopt;

    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(std::string(host).c_str(), std::to_string(*port).c_str(), &hints, &found) != 0) return std::nullopt;
    Address address;
    // The rest of the storage stays zero. Equality compares all 28 bytes, so an IPv4 address needs
    // its unused tail to be the same each time.
    std::memcpy(address.storage.data(), found->ai_addr, std::min<size_t>(found->ai_addrlen, address.storage.size()));
    freeaddrinfo(found);
    return address;
}

Address Address::any(Family family) {
    // Setting the family is enough, since the wildcard address is all zeros in both families and
    // port 0 lets the system choose.
    const sockaddr_in head{.sin_family = family == V6 ? sa_family_t{AF_INET6} : sa_family_t{AF_INET}};
    Address address;
    std::memcpy(address.storage.data(), &head, sizeof head);
    return address;
}

Address::Family Address::family() const { return head_of(storage).sin_family == AF_INET6 ? V6 : V4; }

u16 Address::port() const { return ntohs(head_of(storage).sin_port); }

Result<UdpSocket> UdpSocket::bind(const Address& local) {
    UdpSocket opened(socket(head_of(local.storage).sin_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (opened.handle < 0 || ::bind(opened.handle, as_sockaddr(local.storage), length_of(local)) != 0) {
        // The text is made before `opened` is destroyed, because closing the handle could change
        // `errno`.
        return Failure{last_error()};
    }
    return opened;
}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    // Takes the new handle first and leaves the old one to the destructor of `taken`. Assigning a
    // socket to itself thereby gets its own handle back.
    UdpSocket taken(std::move(other));
    std::swap(handle, taken.handle);
    return *this;
}

UdpSocket::~UdpSocket() {
    if (handle >= 0) close(handle);
}

std::optional<std::string> UdpSocket::connect(const Address& peer) const {
    const int result =
        retry_if_interrupted([&] { return ::connect(handle, as_sockaddr(peer.storage), length_of(peer)); });
    return result == 0 ? std::nullopt : std::optional(last_error());
}

std::optional<UdpSocket> UdpSocket::duplicate() const {
    // Both descriptors share one socket, so the copy is already connected and non-blocking if this
    // one is. The close-on-exec flag belongs to the descriptor and has to be asked for again.
    const int copy = fcntl(handle, F_DUPFD_CLOEXEC, 0);
    return copy >= 0 ? std::optional(UdpSocket(copy)) : std::nullopt;
}

Address UdpSocket::local_address() const {
    Address address;
    socklen_t length = sizeof address.storage;
    getsockname(handle, as_sockaddr(address.storage), &length);
    return address;
}

void UdpSocket::send(ByteView datagram) const { try_send(handle, datagram); }

void UdpSocket::send_to(ByteView datagram, const Address& peer) const {
    retry_if_interrupted([&] {
        return sendto(handle, datagram.data(), datagram.size(), MSG_NOSIGNAL, as_sockaddr(peer.storage),
                      length_of(peer));
    });
}

// Tries again after each wait, because the room may be gone by then or still be too small. Once
// `end` has passed, the datagram is dropped.
void UdpSocket::send_by(ByteView datagram, Instant end) const {
    while (!try_send(handle, datagram) && wait_for(handle, POLLOUT, end)) continue;
}

Received UdpSocket::receive(protocol::ReceiveBuffer& buffer, Address* sender) const {
    socklen_t length = sizeof(Address::storage);
    sockaddr* from = sender ? as_sockaddr(sender->storage) : nullptr;
    const ssize_t size = retry_if_interrupted(
        [&] { return recvfrom(handle, buffer.data(), buffer.size(), 0, from, from ? &length : nullptr); });
    // An error from an earlier send can surface here, so a failure need not concern this read.
    if (size < 0) return {status_of(errno)};
    // A size of 0 is a valid empty datagram, not the end of a stream.
    return {Received::Datagram, ByteView(buffer).first(static_cast<size_t>(size))};
}

bool UdpSocket::wait_until(Instant end) const { return wait_for(handle, POLLIN, end); }

}  // namespace brisvane
