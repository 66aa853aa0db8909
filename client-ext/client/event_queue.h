#pragma once

#include <span>
#include <vector>

#include "client/flat.h"

namespace brisvane {

/// Events that wait for the script to take them. A full queue keeps its oldest ones and drops the new.
template <class Event, size_t Limit>
class EventQueue {
public:
    void append(std::span<const Event> arrived) {
        const std::span<const Event> fitting = arrived.first(std::min(arrived.size(), Limit - events.size()));
        events.insert(events.end(), fitting.begin(), fitting.end());
    }

    /// Empties the queue into a flat array, oldest first.
    template <class Layout>
    auto take(Layout lay_out) {
        auto taken = records(events, lay_out);
        events.clear();
        return taken;
    }

private:
    std::vector<Event> events;
};

}  // namespace brisvane
