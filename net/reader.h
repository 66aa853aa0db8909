#pragma once

#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>

#include "base/unicode.h"
#include "net/protocol.h"

namespace brisvane {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are");

/// A cursor over one received datagram. It never looks outside it, and a read that does not fit moves nothing.
class Reader {
public:
    explicit Reader(ByteView datagram) : data(datagram) {}

    size_t remaining() const { return data.size() - pos; }

    std::optional<ByteView> take(size_t count) {
        if (count > remaining()) return std::nullopt;
        pos += count;
        return data.subspan(pos - count, count);
    }

    std::optional<u8> peek() const { return remaining() > 0 ? std::optional(data[pos]) : std::nullopt; }

    /// Reads the fields in order, and stops at the first one that does not fit.
    template <class... Fields>
    bool read(Fields&... fields) {
        return (read_field(*this, fields) && ...);
    }

    /// The next value, if the whole of it fits.
    template <class T>
    std::optional<T> next() {
        T value{};
        if (!read(value)) return std::nullopt;
        return value;
    }

private:
    ByteView data;
    size_t pos = 0;
};

// How each kind of field is read. A message with a format of its own adds an overload.

template <WireNumber T>
bool read_field(Reader& in, T& number) {
    const auto bytes = in.take(sizeof number);
    if (bytes) std::memcpy(&number, bytes->data(), sizeof number);
    return bytes.has_value();
}

/// A byte; any value but 0 is true.
inline bool read_field(Reader& in, bool& flag) {
    const auto byte = in.next<u8>();
    flag = byte.value_or(0) != 0;
    return byte.has_value();
}

/// A length byte, then UTF-8 that is decoded lossily.
inline bool read_field(Reader& in, std::string& text) {
    const auto length = in.next<u8>();
    const auto bytes = length ? in.take(*length) : std::nullopt;
    if (bytes) text = lossy_utf8({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    return bytes.has_value();
}

template <WireRecord T>
bool read_field(Reader& in, T& record) {
    return std::apply([&in](auto&... fields) { return in.read(fields...); }, T::fields(record));
}

template <class Elements>
bool read_each(Reader& in, Elements& elements) {
    return std::all_of(elements.begin(), elements.end(), [&in](auto& element) { return in.read(element); });
}

template <class T, size_t N>
bool read_field(Reader& in, std::array<T, N>& elements) {
    return read_each(in, elements);
}

/// A count byte, then that many elements.
template <class T>
bool read_field(Reader& in, std::vector<T>& elements) {
    const auto count = in.next<u8>();
    elements.resize(count.value_or(0));
    return count && read_each(in, elements);
}

/// Gives a record that the client receives its `decode`. The reader stands after the tag.
template <class Message>
struct Decodable {
    static std::optional<Message> decode(Reader& in) { return in.next<Message>(); }
};

}  // namespace brisvane
