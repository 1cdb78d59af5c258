#pragma once

#include "pathfinder/qmxastar.h"

#include <atomic>
#include <vector>

namespace qmx {

/// Which cells can be walked on, and the search over them. Any thread, without a lock.
class HexMap {
public:
    HexMap(int width, int height);

    bool Contains(NodeIndex node) const { return node.i >= 0 && node.i < m_width && node.j >= 0 && node.j < m_height; }
    bool IsFree(NodeIndex node) const;
    void SetFree(NodeIndex node, bool free);

    /// From `start` to `end`, both included; empty when there is no way.
    std::vector<NodeIndex> FindPath(NodeIndex start, NodeIndex end, Heuristic heuristic) const;

private:
    int SlotOf(NodeIndex node) const { return node.i + node.j * m_width; }
    NodeIndex NodeAt(int slot) const { return {slot % m_width, slot / m_width}; }

    int m_width;
    int m_height;
    std::vector<std::atomic<bool>> m_blocked;
};

} // namespace qmx
