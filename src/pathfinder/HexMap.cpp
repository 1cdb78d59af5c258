#include "pathfinder/HexMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>

namespace qmx {
namespace {

std::array<NodeIndex, 6> Neighbours(NodeIndex node) {
    const auto [i, j] = node;
    const int low = j - 1 + i % 2;
    return {{{i - 1, low}, {i - 1, low + 1}, {i, j - 1}, {i, j + 1}, {i + 1, low}, {i + 1, low + 1}}};
}

/// In steps. Along the grid's three axes, whose offsets add up to zero, half their absolute sum and the largest of
/// them are the same number: the length of the way on an empty map.
double Estimate(NodeIndex from, NodeIndex to, Heuristic heuristic) {
    const double q = to.i - from.i;
    // Every other column is shifted by half a row; whole halves, so the division is meant to truncate.
    const int toRow = to.j - to.i / 2;
    const int fromRow = from.j - from.i / 2;
    const double r = toRow - fromRow;
    const double steps = (std::abs(q) + std::abs(r) + std::abs(q + r)) / 2;
    const double squared = q * q + q * r + r * r;
    switch (heuristic) {
    case Heuristic::CHEBYSHEV:
    case Heuristic::MANHATTAN: return steps;
    case Heuristic::EUCLIDEAN: return std::sqrt(squared);
    case Heuristic::EUCLIDEAN_SQUARED: return squared;
    case Heuristic::BALANCE_G_H: return 2 * steps;
    case Heuristic::DIJKSTRA: break;
    }
    return 0;
}

struct Visit {
    int steps = std::numeric_limits<int>::max();
    int cameFrom = -1;
};

struct Candidate {
    double total;
    int steps;
    int slot;

    /// The queue takes the greatest first. Of equal totals the one further along wins, which keeps open ground cheap.
    bool operator<(const Candidate& other) const {
        return total != other.total ? total > other.total : steps < other.steps;
    }
};

} // namespace

HexMap::HexMap(int width, int height)
    : m_width(width), m_height(height), m_blocked(std::size_t(width) * std::size_t(height)) {}

bool HexMap::IsFree(NodeIndex node) const {
    return Contains(node) && !m_blocked[SlotOf(node)].load(std::memory_order_relaxed);
}

void HexMap::SetFree(NodeIndex node, bool free) {
    if (Contains(node))
        m_blocked[SlotOf(node)].store(!free, std::memory_order_relaxed);
}

std::vector<NodeIndex> HexMap::FindPath(NodeIndex start, NodeIndex end, Heuristic heuristic) const {
    if (!IsFree(start) || !IsFree(end))
        return {};

    std::vector<Visit> visits(m_blocked.size());
    std::priority_queue<Candidate> open;
    visits[SlotOf(start)].steps = 0;
    open.push({0, 0, SlotOf(start)});
    while (!open.empty() && open.top().slot != SlotOf(end)) {
        const Candidate current = open.top();
        open.pop();
        if (current.steps > visits[current.slot].steps)
            continue;
        const int steps = current.steps + 1;
        for (const NodeIndex next : Neighbours(NodeAt(current.slot))) {
            if (!IsFree(next) || steps >= visits[SlotOf(next)].steps)
                continue;
            visits[SlotOf(next)] = {steps, current.slot};
            open.push({steps + Estimate(next, end, heuristic), steps, SlotOf(next)});
        }
    }
    if (open.empty())
        return {};

    std::vector<NodeIndex> path;
    for (int slot = SlotOf(end); slot >= 0; slot = visits[slot].cameFrom)
        path.push_back(NodeAt(slot));
    std::ranges::reverse(path);
    return path;
}

} // namespace qmx
