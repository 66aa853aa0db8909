#pragma once

namespace brisvane::godot {

/// Makes `NetClient` and its methods known to the engine.
void register_net_client();

void unregister_net_client();

}  // namespace brisvane::godot
