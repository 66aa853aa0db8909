#pragma once

#include "base/text.h"
#include "net/udp_socket.h"

namespace brisvane {

/// The other end of a real socket on the loopback interface, where a datagram arrives as it is sent.
class Peer {
public:
    std::string address() const { return concat("127.0.0.1:", socket.local_address().port()); }

    /// Everything that has arrived since the last call.
    std::vector<Bytes> received() {
        std::vector<Bytes> datagrams;
        while (auto datagram = take()) datagrams.push_back(std::move(*datagram));
        return datagrams;
    }

    /// For what another thread sends.
    std::optional<Bytes> await(std::chrono::milliseconds patience = std::chrono::seconds(10)) {
        return socket.wait_until(Clock::now() + patience) ? take() : std::nullopt;
    }

    /// To whoever sent last.
    void reply(ByteView datagram) const { socket.send_to(datagram, sender); }

private:
    std::optional<Bytes> take() {
        protocol::ReceiveBuffer buffer;
        const auto [status, datagram] = socket.receive(buffer, &sender);
        if (status != Received::Datagram) return std::nullopt;
        return Bytes(datagram.begin(), datagram.end());
    }

    UdpSocket socket = std::move(*UdpSocket::bind(Address::resolve("127.0.0.1:0").value()));
    Address sender;
};

}  // namespace brisvane
