// While a scene loads, the main thread sends nothing for many seconds. A thread tells the server that we are still
// here.
#pragma once

#include "net/udp_socket.h"

namespace brisvane::heartbeat {

/// Ends any running heartbeat and starts one on a copy of the socket, so that it outlives its caller.
/// It beats at once and then every `interval`, 180 times at most.
void start(const UdpSocket& socket, u16 client_id, Clock::duration interval = std::chrono::seconds(1));

/// Ends every heartbeat of the process before its next beat.
void stop();

}  // namespace brisvane::heartbeat
