// What every datagram shares. One datagram is one message: a tag byte, then its fields, little-endian.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <span>
#include <vector>

#include "base/numbers.h"

namespace brisvane {

using Bytes = std::vector<u8>;
using ByteView = std::span<const u8>;

using Clock = std::chrono::steady_clock;
using Instant = Clock::time_point;

/// 0 when `now` is the earlier one.
inline Clock::duration elapsed(Instant since, Instant now) { return std::max(now - since, Clock::duration::zero()); }

template <std::floating_point Float>
Float seconds_since(Instant since, Instant now) {
    return std::chrono::duration<Float>(elapsed(since, now)).count();
}

enum class Tag : u8 {
    // To the server.
    Hello = 1,
    Input = 2,
    Fire = 4,
    Cmd = 5,
    Loading = 6,
    SkillsQuery = 10,
    Edit = 11,
    Gear = 12,
    LobbyQuery = 13,
    Prefs = 14,
    Say = 15,
    Party = 16,
    Chunk = 30,
    // To the client.
    Welcome = 129,
    Snapshot = 130,
    Reject = 132,
    ScorePage = 133,
    SkillState = 138,
    Profile = 139,
    MapEntry = 140,
    PartyState = 141,
    HeardList = 142,
    Ack = 158,
};

namespace protocol {

inline constexpr u16 VERSION = 12;
inline constexpr int SERVER_TICKS_PER_S = 30;
inline constexpr size_t MAX_DATAGRAM_BYTES = 2048;

using ReceiveBuffer = std::array<u8, MAX_DATAGRAM_BYTES>;

/// The client clock that stamps inputs and shots.
inline u64 now_us(Instant start, Instant now) {
    return static_cast<u64>(elapsed(start, now) / std::chrono::microseconds(1));
}

}  // namespace protocol

/// A record that lists its wire fields once, in order: `static auto fields(auto& m) { return std::tie(m.a, m.b); }`.
/// `Reader::read` and `Writer::write` then take it like a number.
template <class T>
concept WireRecord = requires(T& record) {
    T::fields(record);
};

/// A value that travels as its own bytes.
template <class T>
concept WireNumber = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

}  // namespace brisvane
