/*
 * Encodes the client's `Hello` and decodes the server's `Welcome`, which may end before its
 * optional fields.
 */
#include "net/handshake.h"

#include "net/writer.h"

namespace brisvane {
namespace {

// Reads into a local pair first, so that a tail cut short leaves both fields at their defaults
// instead of setting just one.
template <class First, class Second>
void read_tail(Reader& in, First& first, Second& second) {
    std::pair<First, Second> tail;
    if (in.read(tail.first, tail.second)) std::tie(first, second) = tail;
}

}  // namespace

Bytes Hello::encode() const { return datagram_of(Tag::Hello, byte_cut(name, 64), flag, protocol); }

std::optional<Welcome> Welcome::decode(Reader& in) {
    Welcome welcome;
    if (!in.read(welcome.client_id, welcome.soldier_id, welcome.byte_4, welcome.byte_5)) return std::nullopt;
    read_tail(in, welcome.mode, welcome.map_seed);
    read_tail(in, welcome.byte_11, welcome.squad);
    return welcome;
}

}  // namespace brisvane
