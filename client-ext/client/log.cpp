/*
 * Lines from all threads go to one replaceable function. Writers share the lock, and `set_sink`
 * takes it alone.
 */
#include "client/log.h"

#include <mutex>
#include <shared_mutex>

namespace brisvane::log {
namespace {

struct Outlet {
    std::shared_mutex mutex;
    Sink sink = nullptr;
};

/// Never destroyed: an upload may still write while the process exits.
Outlet& outlet = *new Outlet;

void write(Level level, const std::string& text, const Place& place) {
    // Held during the sink's call, so a sink can run on several threads at once and must not call
    // `set_sink`, which would wait for this very lock.
    const std::shared_lock lock(outlet.mutex);
    if (outlet.sink) outlet.sink(level, text, place);
}

}  // namespace

void set_sink(Sink sink) {
    const std::unique_lock lock(outlet.mutex);
    outlet.sink = sink;
}

void info(const std::string& text) { write(Level::Info, text, Place()); }
void warning(const std::string& text, const Place& place) { write(Level::Warning, text, place); }
void error(const std::string& text, const Place& place) { write(Level::Error, text, place); }

}  // namespace brisvane::log
