// In a program that links this, nothing is ever sent, and every socket receives what is put here. The benchmarks then
// measure our code without the system's, and the fuzzer reaches nobody.
#pragma once

#include "net/protocol.h"

namespace brisvane::fake_network {

/// Any address will do; this one stays on the machine.
inline constexpr const char* SERVER = "127.0.0.1:9";

/// The bytes must live until they are received.
void arrive(ByteView datagram);

/// This many of the next sends find the socket's buffer full.
void refuse_sends(size_t count);

/// How many sends have succeeded since the last call.
size_t take_sent_count();

}  // namespace brisvane::fake_network
