/*
 * A request looks for its key under a lock, builds the map on a miss and then stores it under the
 * lock again. Maps are shared and const, so threads can read one together.
 */
#include "client/map_cache.h"

#include <bit>
#include <mutex>

namespace brisvane {
namespace {

class MapCache {
public:
    struct Key {
        u64 sectors;
        /// As bits, so that a NaN finds itself.
        u32 sector_m;
        u64 seed;

        bool operator==(const Key&) const = default;
    };

    std::shared_ptr<const MapDef> find(const Key& key) {
        const std::lock_guard lock(mutex);
        const auto found = std::ranges::find(entries, key, &Entry::key);
        return found != entries.end() ? found->map : nullptr;
    }

    void insert(const Key& key, std::shared_ptr<const MapDef> map) {
        const std::lock_guard lock(mutex);
        // Another thread may have built the same map meanwhile.
        std::erase_if(entries, [&key](const Entry& entry) { return entry.key == key; });
        entries.push_back({key, std::move(map)});
        // A fifth map pushes out the oldest. Callers that hold it keep it alive through their own
        // pointer.
        if (entries.size() > CAPACITY) entries.erase(entries.begin());
    }

private:
    static constexpr size_t CAPACITY = 4;

    struct Entry {
        Key key;
        std::shared_ptr<const MapDef> map;
    };

    std::mutex mutex;
    /// Oldest first.
    std::vector<Entry> entries;
};

}  // namespace

std::shared_ptr<const MapDef> map_cached(u64 sectors, f32 sector_m, u64 seed) {
    static MapCache CACHE;
    // Compared as bits, 0.0 and -0.0 are two different keys.
    const MapCache::Key key{sectors, std::bit_cast<u32>(sector_m), seed};
    if (auto cached = CACHE.find(key)) return cached;

    // No lock is held here, so a long build does not hold up other lookups. Two threads may build
    // the same map; each returns its own, and the later insert stays cached.
    auto built = std::make_shared<const MapDef>(MapDef::build(sectors, sector_m, seed));
    CACHE.insert(key, built);
    return built;
}

}  // namespace brisvane
