/*
 * Offers HexMap through C functions, with numbers standing for maps and opaque pointers for paths.
 * The registry's lock covers only the lookup; the shared pointer it returns keeps the map alive
 * while a call works on it. QMXAstarFindPath allocates a path, QMXAstarGetPath copies it out and
 * QMXAstarClearPath frees it.
 */
#include "pathfinder/qmxastar.h"

#include "pathfinder/HexMap.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

using namespace qmx;

namespace {

using Nodes = std::vector<NodeIndex>;

/// Ids are never used twice, so a stale one finds nothing.
class Registry {
public:
    std::int32_t Add(std::shared_ptr<HexMap> map) {
        const std::lock_guard lock(m_mutex);
        m_maps.emplace(++m_lastId, std::move(map));
        return m_lastId;
    }
    bool Remove(std::int32_t id) {
        const std::lock_guard lock(m_mutex);
        return m_maps.erase(id) > 0;
    }
    std::shared_ptr<HexMap> Find(std::int32_t id) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_maps.find(id);
        return found != m_maps.end() ? found->second : nullptr;
    }

private:
    std::mutex m_mutex;
    std::map<std::int32_t, std::shared_ptr<HexMap>> m_maps;
    std::int32_t m_lastId = 0;
};

Registry s_registry;

} // namespace

std::int32_t QMXAstarCreateGridMap(std::int32_t width, std::int32_t height) try {
    // Multiplied in 64 bits, because 65536 by 65536 would overflow 32. A size of zero passes and
    // gives a map without cells.
    if (width < 0 || height < 0 || std::int64_t(width) * height > kMaxCells)
        return kFailed;
    return s_registry.Add(std::make_shared<HexMap>(width, height));
} catch (const std::bad_alloc&) {
    // An exception must not reach a C caller, so lack of memory becomes a result code.
    return kFailed;
}

std::int32_t QMXAstarDeleteGridMap(std::int32_t map) {
    return s_registry.Remove(map) ? kOk : kFailed;
}

std::int32_t QMXAstarSetCellState(std::int32_t map, const NodeIndex* node, std::int32_t state) {
    const auto found = s_registry.Find(map);
    if (!found || !node || !found->Contains(*node))
        return kFailed;
    // Any state other than kFree blocks the cell, 2 as well as 0.
    found->SetFree(*node, state == kFree);
    return kOk;
}

std::int32_t QMXAstarGetCellState(std::int32_t map, const NodeIndex* node) {
    const auto found = s_registry.Find(map);
    return found && node && found->IsFree(*node) ? kFree : kBlocked;
}

std::int32_t QMXAstarFindPath(std::int32_t* count, void** path, const NodeIndex* start, const NodeIndex* end,
                              std::int32_t map, std::int32_t heuristic) try {
    const auto found = s_registry.Find(map);
    if (!found || !count || !path || !start || !end)
        return kFailed;
    // A heuristic number outside the enumeration estimates 0, as DIJKSTRA does. The unique_ptr
    // owns the nodes until release() hands them to the caller; on failure `count` and `path` stay
    // untouched.
    auto nodes = std::make_unique<Nodes>(found->FindPath(*start, *end, Heuristic(heuristic)));
    if (nodes->empty())
        return kFailed;
    *count = std::int32_t(nodes->size());
    *path = nodes.release();
    return kOk;
} catch (const std::bad_alloc&) {
    return kFailed;
}

std::int32_t QMXAstarGetPath(void* path, NodeIndex** nodes) {
    if (!path || !nodes || !*nodes)
        return kFailed;
    // The buffer must have room for the `count` nodes that QMXAstarFindPath reported; its size is
    // not known here.
    std::ranges::copy(*static_cast<const Nodes*>(path), *nodes);
    return kOk;
}

std::int32_t QMXAstarClearPath(void* path) {
    // Null is accepted, as delete ignores it. Any other path may be cleared only once.
    delete static_cast<Nodes*>(path);
    return kOk;
}
