#pragma once

#include <cstdint>

// The path-finding library: A* over maps of flat-topped hexagons whose odd columns lie half a row further. Every
// function may be called from any thread at any time. A search that runs while cells change sees each cell as it was
// at some moment of the search, and a map that is deleted lasts until its searches end.
namespace qmx {

struct NodeIndex {
    std::int32_t i = 0; ///< Column.
    std::int32_t j = 0; ///< Row.

    bool operator==(const NodeIndex&) const = default;
};

/// How a search estimates the way that is left. All but the two marked find a shortest path.
enum class Heuristic : std::int32_t {
    DIJKSTRA = 1,
    CHEBYSHEV,
    EUCLIDEAN,
    EUCLIDEAN_SQUARED, ///< Heads straight for the end.
    BALANCE_G_H,       ///< At most twice as long as the shortest.
    MANHATTAN,
};

inline constexpr std::int32_t kOk = 0;
inline constexpr std::int32_t kFailed = -1;
inline constexpr std::int32_t kBlocked = 0;
inline constexpr std::int32_t kFree = 1;
inline constexpr std::int64_t kMaxCells = 1 << 24;

} // namespace qmx

#pragma GCC visibility push(default)
extern "C" {

/// The id of a new map with every cell free; kFailed for a negative size or more than kMaxCells.
std::int32_t QMXAstarCreateGridMap(std::int32_t width, std::int32_t height);
std::int32_t QMXAstarDeleteGridMap(std::int32_t map);
std::int32_t QMXAstarSetCellState(std::int32_t map, const qmx::NodeIndex* node, std::int32_t state);
/// Whatever is not on a map is blocked.
std::int32_t QMXAstarGetCellState(std::int32_t map, const qmx::NodeIndex* node);

/// On kOk, `path` holds `count` nodes, both ends included, until it is cleared. Both ends must be free.
std::int32_t QMXAstarFindPath(std::int32_t* count, void** path, const qmx::NodeIndex* start, const qmx::NodeIndex* end,
                              std::int32_t map, std::int32_t heuristic);
/// Copies the nodes, from the start on, to the caller's buffer `*nodes`.
std::int32_t QMXAstarGetPath(void* path, qmx::NodeIndex** nodes);
std::int32_t QMXAstarClearPath(void* path);
}
#pragma GCC visibility pop
