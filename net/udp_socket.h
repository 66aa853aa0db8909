// The operating system's UDP sockets. Errors are the system's own texts.
#pragma once

#include <optional>
#include <string_view>

#include "base/errors.h"
#include "net/protocol.h"

namespace brisvane {

/// An IPv4 or IPv6 address with a port.
class Address {
public:
    enum Family { V4, V6 };

    /// The first address of "host:port" or "[v6]:port". May wait for the system's resolver.
    static std::optional<Address> resolve(std::string_view server);

    /// The wildcard address of one family, with a port that the system picks.
    static Address any(Family family);

    Family family() const;
    u16 port() const;

    bool operator==(const Address&) const = default;

private:
    friend class UdpSocket;

    /// A `sockaddr_in` or `sockaddr_in6`.
    alignas(8) std::array<u8, 28> storage{};
};

struct Received {
    enum Status {
        Datagram,
        NothingWaiting,
        /// The system's report that an earlier send found nobody.
        PeerUnreachable,
        Failed,
    };

    Status status;
    /// Points into the buffer. Empty unless a datagram came, and then it may still be.
    ByteView datagram;
};

/// Never blocks, except in `send_by` and `wait_until`, and is not inherited by programs that the game starts.
class UdpSocket {
public:
    static Result<UdpSocket> bind(const Address& local);

    UdpSocket(UdpSocket&& other) noexcept : handle(std::exchange(other.handle, -1)) {}
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    ~UdpSocket();

    /// From then on the socket only sends to and hears from `peer`. Answers the error, if there is one.
    [[nodiscard]] std::optional<std::string> connect(const Address& peer) const;

    /// A second handle of the same socket, which stays open when this one closes.
    std::optional<UdpSocket> duplicate() const;

    Address local_address() const;

    /// A datagram can always get lost, so failures are ignored.
    void send(ByteView datagram) const;
    void send_to(ByteView datagram, const Address& peer) const;

    /// Like `send`, but while the socket's buffer is full it waits for room, until `end` at the latest.
    void send_by(ByteView datagram, Instant end) const;

    /// A datagram that is longer than the buffer is cut.
    Received receive(protocol::ReceiveBuffer& buffer, Address* sender = nullptr) const;

    /// True as soon as `receive` has something to report; false once `end` has passed.
    bool wait_until(Instant end) const;

private:
    explicit UdpSocket(int descriptor) : handle(descriptor) {}

    int handle;
};

}  // namespace brisvane
