#pragma once

#include "pathfinder/qmxastar.h"
#include "platform/core/Base.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The game's side of the path-finding library, which is loaded when the first map is made.
namespace qv::QMXAstar {

struct EntryPoints;

/// Owns one map of free and blocked cells in the library. Made on the main thread; searched from any. Without the
/// library, which is logged once, every cell is blocked.
class GridMap {
public:
    GridMap(int iWidth, int iHeight);
    GridMap(const GridMap&) = delete;
    GridMap& operator=(const GridMap&) = delete;
    ~GridMap();

    int Id() const { return m_iId; }
    void SetState(int x, int y, bool bFree);
    bool IsFree(int x, int y) const;

private:
    friend class NativeAStar;

    std::shared_ptr<const EntryPoints> m_library;
    int m_iId = qmx::kFailed;
};

class NativeAStar {
public:
    using SNodeIndex = qmx::NodeIndex;
    using EMethods = qmx::Heuristic;

    /// A shortest path with both its ends, or none. Any thread.
    static std::optional<std::vector<SNodeIndex>> FindPath(SNodeIndex startIndex, SNodeIndex endIndex,
                                                           const GridMap& grid);

    /// May be changed until the first map is made.
    static std::string& LibraryName();
};

} // namespace qv::QMXAstar
