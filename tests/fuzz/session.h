// A fuzzer's input is a session: steps that each start with a byte. That is one of the two below, or else the number
// of a script method, followed by its arguments as wire fields.
#pragma once

#include "base/numbers.h"

namespace brisvane::session {

/// Followed by a u16 length and the bytes.
inline constexpr u8 DATAGRAM = 255;
/// Followed by a u16 count of milliseconds.
inline constexpr u8 WAIT = 254;

}  // namespace brisvane::session
