#pragma once

#include <optional>
#include <utility>

namespace brisvane {

/// Gives a message to its owner if it decoded, and answers whether it did. One that did not is simply dropped.
template <class Message, class Owner, class Handler>
bool hand_over(std::optional<Message> decoded, Owner& owner, Handler on_message) {
    if (decoded) (owner.*on_message)(std::move(*decoded));
    return decoded.has_value();
}

}  // namespace brisvane
