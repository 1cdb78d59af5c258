#pragma once

#include "framework/update/ThreadedJob.h"
#include "gameplay/hex/Path.h"

namespace qv::Hex {

/// One search, with all that it needs, so that the grid may be rebuilt or destroyed meanwhile.
class SeekerTask : public Task {
public:
    SeekerTask(PathPtr path, const Grid& grid, bool withDynamic);

private:
    void Search() const;

    PathPtr m_path;
    std::shared_ptr<const Grid::CellTable> m_cells;
    Grid::MapPtr m_map;
    int m_iFromX;
    int m_iFromY;
    int m_iToX;
    int m_iToY;
};

/// Asks for paths over a grid; four worker threads, which all seekers share, find them. Main thread only.
class Seeker {
public:
    static constexpr std::size_t kWorkerCount = 4;

    explicit Seeker(Grid& grid);

    /// Returns at once, with a path that is not complete yet. Asking again for the same two cells meanwhile gives the
    /// same path. Any other request cancels the last one, which then never completes unless it had started.
    PathPtr FindPath(const CellPtr& from, const CellPtr& to, bool bWithDinamic);

    /// A mark for the seeker's owner; the seeker does not act on it.
    bool Enabled() const { return m_bEnable; }
    void SetEnabled(bool enabled) { m_bEnable = enabled; }

    /// Requests go to them in turn.
    static std::array<ThreadedJob, kWorkerCount>& Workers();

private:
    bool m_bEnable = true;
    PathPtr m_currentPath;
    std::shared_ptr<SeekerTask> m_task;
    Handle<Grid> m_grid;
};

} // namespace qv::Hex
