/*
 * Turns path requests into tasks for a shared set of worker threads. FindPath makes an unfinished
 * Path and a SeekerTask, and queues the task; the worker searches, stores the cells and then marks
 * the path complete. That last mark hands the result over to the thread that polls it.
 */
#include "gameplay/hex/Seeker.h"

#include "platform/core/RunLocal.h"

namespace qv::Hex {
namespace {

RunLocal<std::array<ThreadedJob, Seeker::kWorkerCount>> s_thread;
RunLocal<std::size_t> s_taskCount;

} // namespace

SeekerTask::SeekerTask(PathPtr path, const Grid& grid, bool withDynamic)
    : m_path(std::move(path)),
      m_cells(grid.SharedCells()),
      m_map(withDynamic ? grid.DynamicNavMap() : grid.StaticNavMap()),
      m_iFromX(m_path->From()->X()),
      m_iFromY(m_path->From()->Y()),
      m_iToX(m_path->RealTo()->X()),
      m_iToY(m_path->RealTo()->Y()) {
    m_iNeedProcess = 1;
    m_proc = [this] {
        // What is thrown here would end a worker that every seeker needs.
        Guarded([this] { Search(); });
        // A failed search, a missing map and an exception all leave the cells empty, so this one
        // test covers them. The error must be set before the completion mark, whose release store
        // makes the cells and the error visible to the reader.
        m_path->SetError(m_path->Cells().empty());
        m_path->SetComplite(true);
    };
}

void SeekerTask::Search() const {
    const auto nodes =
        m_map ? QMXAstar::NativeAStar::FindPath({m_iFromX, m_iFromY}, {m_iToX, m_iToY}, *m_map) : std::nullopt;
    if (!nodes)
        return;
    // Collected locally, so that if at() throws on an index outside the table, the path keeps no
    // partial result.
    std::vector<CellPtr> cells;
    for (const auto [i, j] : *nodes)
        cells.push_back(m_cells->at(i).at(j));
    m_path->SetCells(std::move(cells));
}

Seeker::Seeker(Grid& grid) : m_grid(grid) {
    Workers();
}

std::array<ThreadedJob, Seeker::kWorkerCount>& Seeker::Workers() {
    return *s_thread;
}

PathPtr Seeker::FindPath(const CellPtr& from, const CellPtr& to, bool bWithDinamic) {
    if (!from || !to)
        throw Failure("A path needs a cell at each end");
    if (m_currentPath && m_currentPath->From() == from && m_currentPath->To() == to && !m_currentPath->Complite())
        return m_currentPath;
    // Clears the flag on the previous task only; its Path stays with whoever holds it.
    if (m_task)
        m_task->m_iNeedProcess = 0;

    auto path = std::make_shared<Path>(from, to, to);
    m_task = std::make_shared<SeekerTask>(path, *m_grid, bWithDinamic);
    m_currentPath = path;
    // The counter is shared by all seekers, so requests go to workers 0, 1, 2, 3 and then 0 again,
    // whichever seeker makes them.
    Workers()[(*s_taskCount)++ % kWorkerCount].PushTask(m_task);
    return path;
}

} // namespace qv::Hex
