/*
 * Tests the path library through its exported functions, against a breadth-first search on the
 * same hex board. PathLibrary resolves the functions and wraps the sequence of find, read and
 * clear; Board keeps its own copy of the walls and judges the answers. The first test searches
 * from four threads while the main thread alters and then removes a second map. The other passes
 * sizes, nodes and pointers that the library has to refuse.
 */
#include "gameplay/hex/Grid.h"
#include "platform/core/Random.h"
#include "platform/services/SharedLibrary.h"
#include "support/EngineTest.h"

#include <atomic>
#include <deque>
#include <thread>

namespace qv::Hex {
namespace {

using qmx::Heuristic;
using qmx::NodeIndex;

/// The library as the game loads it, called directly, so that every search method is tried and not only the game's.
struct PathLibrary {
    // Comes first because the pointers below are initialised from it in declaration order, and it
    // outlives them on destruction.
    platform::SharedLibrary library{"qmxastar"};
    decltype(&QMXAstarCreateGridMap) create = library.Find<decltype(QMXAstarCreateGridMap)>("QMXAstarCreateGridMap");
    decltype(&QMXAstarDeleteGridMap) remove = library.Find<decltype(QMXAstarDeleteGridMap)>("QMXAstarDeleteGridMap");
    decltype(&QMXAstarSetCellState) set = library.Find<decltype(QMXAstarSetCellState)>("QMXAstarSetCellState");
    decltype(&QMXAstarGetCellState) get = library.Find<decltype(QMXAstarGetCellState)>("QMXAstarGetCellState");
    decltype(&QMXAstarFindPath) find = library.Find<decltype(QMXAstarFindPath)>("QMXAstarFindPath");
    decltype(&QMXAstarGetPath) read = library.Find<decltype(QMXAstarGetPath)>("QMXAstarGetPath");
    decltype(&QMXAstarClearPath) clear = library.Find<decltype(QMXAstarClearPath)>("QMXAstarClearPath");

    /// Empty when the library finds no way.
    std::vector<NodeIndex> Search(int map, NodeIndex from, NodeIndex to, Heuristic heuristic) const {
        std::int32_t count = 0;
        void* handle = nullptr;
        // On failure the handle is neither read nor cleared. After a success it is read into a
        // buffer of count nodes and then given back with clear.
        if (find(&count, &handle, &from, &to, map, std::int32_t(heuristic)) != qmx::kOk)
            return {};
        std::vector<NodeIndex> nodes(static_cast<std::size_t>(count));
        NodeIndex* buffer = nodes.data();
        read(handle, &buffer);
        clear(handle);
        return nodes;
    }
};

/// A width × height board with walls, kept beside the library's copy of it.
struct Board {
    int width;
    int height;
    // Stored row by row: node {2, 1} on a board 31 wide is entry 2 + 1 * 31 = 33. The search
    // threads share the board and only read it.
    std::vector<bool> free;

    bool IsFree(NodeIndex node) const {
        return node.i >= 0 && node.i < width && node.j >= 0 && node.j < height && free[node.i + node.j * width];
    }
    bool AreNeighbours(NodeIndex a, NodeIndex b) const {
        const auto around = Grid::GetNeighboringCellsIndex(a.i, a.j, width, height);
        return std::ranges::any_of(around, [&](CellId cell) { return cell.i == b.i && cell.j == b.j; });
    }
    /// Nodes on a shortest way, both ends counted, by the grid's own neighbourhood; 0 when there is none.
    std::size_t BreadthFirst(NodeIndex from, NodeIndex to) const {
        if (!IsFree(from) || !IsFree(to))
            return 0;
        // Zero marks a cell not yet reached, which is why the start counts as 1; a goal left at
        // zero has no way to it.
        std::vector<std::size_t> lengths(free.size(), 0);
        lengths[from.i + from.j * width] = 1;
        for (std::deque<NodeIndex> queue{from}; !queue.empty(); queue.pop_front()) {
            const NodeIndex at = queue.front();
            for (const CellId next : Grid::GetNeighboringCellsIndex(at.i, at.j, width, height)) {
                std::size_t& length = lengths[next.i + next.j * width];
                // The queue hands out cells in order of length, so the first length written is the
                // shortest and is not overwritten.
                if (IsFree({next.i, next.j}) && length == 0) {
                    length = lengths[at.i + at.j * width] + 1;
                    queue.push_back({next.i, next.j});
                }
            }
        }
        return lengths[to.i + to.j * width];
    }
    /// Starts and ends where asked, walks only free cells and never jumps.
    bool IsWalk(const std::vector<NodeIndex>& nodes, NodeIndex from, NodeIndex to) const {
        if (nodes.empty() || nodes.front() != from || nodes.back() != to)
            return false;
        for (std::size_t k = 0; k < nodes.size(); ++k)
            if (!IsFree(nodes[k]) || (k > 0 && !AreNeighbours(nodes[k - 1], nodes[k])))
                return false;
        return true;
    }
};

/// The exact methods match the breadth-first length; the weighted one stays within twice it; the greedy one only walks.
bool IsAsShortAsPromised(const Board& board, const std::vector<NodeIndex>& nodes, NodeIndex from, NodeIndex to,
                         std::size_t shortest, Heuristic heuristic) {
    // Lengths count nodes, not steps. With a shortest way of 5 nodes the weighted method may
    // return up to 10, and with no way the answer must be empty.
    if (shortest == 0)
        return nodes.empty();
    if (!board.IsWalk(nodes, from, to))
        return false;
    switch (heuristic) {
    case Heuristic::EUCLIDEAN_SQUARED: return true;
    case Heuristic::BALANCE_G_H: return nodes.size() <= 2 * shortest;
    default: return nodes.size() == shortest;
    }
}

struct PathLibraryTest : EngineTest {};

TEST_F(PathLibraryTest, EveryMethodFindsAWayAsShortAsItPromisesOnFourThreads) {
    const PathLibrary library;
    // A fixed seed repeats the same walls on each run, with roughly a third of the cells blocked.
    Random random(21);
    Board board{31, 23, {}};
    for (int cell = 0; cell < board.width * board.height; ++cell)
        board.free.push_back(random.Range(0, 100) >= 35);
    const int map = library.create(board.width, board.height);
    ASSERT_GT(map, 0);
    for (int j = 0; j < board.height; ++j)
        for (int i = 0; i < board.width; ++i) {
            const NodeIndex node{i, j};
            library.set(map, &node, board.IsFree(node) ? qmx::kFree : qmx::kBlocked);
        }

    // A second map that changes under the searches all the while, and finally goes away beneath them.
    const int changing = library.create(40, 40);
    std::atomic<bool> changed = false;
    std::atomic<int> wrong = 0;
    std::atomic<int> found = 0;
    std::vector<std::thread> searchers;
    for (int thread = 0; thread < 4; ++thread)
        searchers.emplace_back([&, thread] {
            Random own(std::uint32_t(thread + 1));
            const auto anyNode = [&] { return NodeIndex{own.Range(0, board.width), own.Range(0, board.height)}; };
            for (int round = 0; round < 150; ++round) {
                const NodeIndex from = anyNode();
                const NodeIndex to = anyNode();
                const std::size_t shortest = board.BreadthFirst(from, to);
                for (int method = 1; method <= 6; ++method) {
                    const auto nodes = library.Search(map, from, to, Heuristic(method));
                    // Threads add to atomic counters instead of asserting, and the main thread
                    // checks the totals after joining them.
                    wrong += !IsAsShortAsPromised(board, nodes, from, to, shortest, Heuristic(method));
                    found += shortest > 0;
                }
                const auto across = library.Search(changing, {0, 0}, {39, 39}, Heuristic::MANHATTAN);
                // Walls change while this search runs, so only the two ends can be checked and an
                // empty answer is allowed.
                wrong += !across.empty() && (across.front() != NodeIndex{0, 0} || across.back() != NodeIndex{39, 39});
            }
            // Keeps searches running until the changes are done, so that remove can meet one still
            // under way.
            while (!changed)
                library.Search(changing, {0, 0}, {39, 39}, Heuristic::DIJKSTRA);
        });
    for (int change = 0; change < 20000; ++change) {
        // The column starts at 1, so the start of the searches, {0, 0}, keeps its state.
        const NodeIndex node{random.Range(1, 39), random.Range(0, 40)};
        library.set(changing, &node, random.Range(0, 2));
    }
    changed = true;
    // Removed before the joins, while threads may still be searching it; the map that the board is
    // compared with goes only after them.
    EXPECT_EQ(library.remove(changing), qmx::kOk);
    for (std::thread& searcher : searchers)
        searcher.join();

    EXPECT_EQ(wrong, 0);
    // At least 4 * 150 * 6 / 3 = 1200 of the 3600 searches must have a way; otherwise both sides
    // could agree on empty answers and prove little.
    EXPECT_GT(found, 4 * 150 * 6 / 3);
    EXPECT_EQ(library.remove(map), qmx::kOk);
}

TEST_F(PathLibraryTest, BadMapsNodesAndHandlesAreRefused) {
    const PathLibrary library;
    // The last pair multiplies to 2^31, one more than a signed 32-bit integer holds, so a plain
    // 32-bit product would overflow.
    for (const auto& [width, height] : {std::pair{-1, 4}, {4, -1}, {1 << 13, 1 << 13}, {std::int32_t(1) << 30, 2}})
        EXPECT_EQ(library.create(width, height), qmx::kFailed) << width << " x " << height;

    const int map = library.create(3, 2);
    // A board of no cells is accepted and gets an id, yet has no node to search from.
    const int empty = library.create(0, 0);
    ASSERT_GT(empty, map);
    for (const NodeIndex outside : {NodeIndex{-1, 0}, NodeIndex{3, 0}, NodeIndex{0, 2}}) {
        EXPECT_EQ(library.set(map, &outside, qmx::kFree), qmx::kFailed);
        EXPECT_EQ(library.get(map, &outside), qmx::kBlocked);
        EXPECT_TRUE(library.Search(map, outside, {0, 0}, Heuristic::MANHATTAN).empty());
    }
    const NodeIndex wall{1, 0};
    library.set(map, &wall, qmx::kBlocked);
    EXPECT_TRUE(library.Search(map, {1, 0}, {2, 1}, Heuristic::MANHATTAN).empty());
    // Start and goal in one cell make a way of one node, not an empty one.
    EXPECT_EQ(library.Search(map, {2, 1}, {2, 1}, Heuristic::MANHATTAN), (std::vector<NodeIndex>{{2, 1}}));
    EXPECT_TRUE(library.Search(empty, {0, 0}, {0, 0}, Heuristic::MANHATTAN).empty());

    std::int32_t count = 0;
    void* handle = nullptr;
    const NodeIndex corner{0, 0};
    EXPECT_EQ(library.find(nullptr, &handle, &corner, &corner, map, 6), qmx::kFailed);
    EXPECT_EQ(library.find(&count, &handle, nullptr, &corner, map, 6), qmx::kFailed);
    EXPECT_EQ(library.read(nullptr, nullptr), qmx::kFailed);

    EXPECT_EQ(library.remove(map), qmx::kOk);
    EXPECT_EQ(library.remove(map), qmx::kFailed);
    EXPECT_EQ(library.find(&count, &handle, &corner, &corner, map, 6), qmx::kFailed);
    // A removed map reads as blocked, the same answer as for a node off the board.
    EXPECT_EQ(library.get(map, &corner), qmx::kBlocked);
    library.remove(empty);
}

} // namespace
} // namespace qv::Hex
