#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "net/protocol.h"

namespace brisvane {

/// The bytes of one outgoing datagram. Appending never fails.
class Writer {
public:
    explicit Writer(size_t capacity) { buffer.reserve(capacity); }

    template <class... Fields>
    void write(const Fields&... fields) {
        (write_field(*this, fields), ...);
    }

    /// Appends the bytes as they are, without a length.
    void bytes(ByteView run) { buffer.insert(buffer.end(), run.begin(), run.end()); }

    ByteView view() const { return buffer; }
    Bytes finish() && { return std::move(buffer); }

private:
    Bytes buffer;
};

inline ByteView bytes_of(std::string_view text) { return {reinterpret_cast<const u8*>(text.data()), text.size()}; }

/// At most `limit` bytes, even if that splits a character. Which fields are cut so, and which with
/// `whole_characters`, is part of each message's format.
inline std::string_view byte_cut(std::string_view text, size_t limit) { return text.substr(0, limit); }

/// The most that a length or count byte can announce.
inline constexpr size_t MAX_COUNT = 255;

// How each kind of field is written.

template <WireNumber T>
void write_field(Writer& out, T number) {
    out.bytes({reinterpret_cast<const u8*>(&number), sizeof number});
}

template <std::same_as<bool> T>
void write_field(Writer& out, T flag) {
    out.write(u8{flag});
}

/// A length byte, then the text.
inline void write_field(Writer& out, std::string_view text) {
    const std::string_view sent = byte_cut(text, MAX_COUNT);
    out.write(static_cast<u8>(sent.size()));
    out.bytes(bytes_of(sent));
}

template <WireRecord T>
void write_field(Writer& out, const T& record) {
    std::apply([&out](const auto&... fields) { out.write(fields...); }, T::fields(record));
}

template <class T, size_t N>
void write_field(Writer& out, const std::array<T, N>& elements) {
    for (const T& element : elements) out.write(element);
}

/// A count byte, then that many elements.
template <class T>
void write_field(Writer& out, const std::vector<T>& elements) {
    const size_t count = std::min(elements.size(), MAX_COUNT);
    out.write(static_cast<u8>(count));
    for (size_t i = 0; i < count; ++i) out.write(elements[i]);
}

/// A whole datagram of these fields.
template <class... Fields>
Bytes datagram_of(Tag tag, const Fields&... fields) {
    constexpr size_t USUAL_BYTES = 48;
    Writer out(USUAL_BYTES);
    out.write(tag, fields...);
    return std::move(out).finish();
}

}  // namespace brisvane
