// The server's half of the match messages.
#pragma once

#include "stand_in/soldiers.h"

namespace brisvane::stand_in {

/// Every block, filled with samples, and as many of the soldiers as the datagram has room for.
/// Each feed has one event in the first tick of every second.
Bytes snapshot_for(const Player& player, std::span<const Soldier* const> soldiers, u32 tick);

std::vector<Bytes> score_pages(std::span<const Soldier* const> soldiers);

}  // namespace brisvane::stand_in
