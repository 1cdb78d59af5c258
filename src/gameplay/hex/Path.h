#pragma once

#include "gameplay/hex/Grid.h"

#include <atomic>
#include <span>

namespace qv::Hex {

/// The answer to one request of a Seeker. A worker fills it: poll Complite() and read nothing else of the result
/// before that is true. From then on it belongs to the main thread.
class Path {
public:
    Path(CellPtr from, CellPtr to, CellPtr realTo);

    bool Complite() const { return m_bComplite.load(std::memory_order_acquire); }
    void SetComplite(bool complete) { m_bComplite.store(complete, std::memory_order_release); }
    /// There is no way.
    bool Error() const { return m_bError; }
    void SetError(bool error) { m_bError = error; }

    const CellPtr& From() const { return m_from; }
    const CellPtr& To() const { return m_to; }
    /// The cell that the search was made for.
    const CellPtr& RealTo() const { return m_realTo; }

    /// In walking order.
    const std::vector<CellPtr>& Cells() const { return m_cells; }
    void SetCells(std::vector<CellPtr> cells);
    /// The cells' world positions as they were when first read.
    const std::vector<vec3>& Way() const;
    void SetNewWay(std::vector<vec3> way, std::vector<CellPtr> cells);
    /// Puts `path` in the place of everything up to and including `iIndex`. Always answers 1.
    int Merge(const Path& path, int iIndex);

    /// Samples the Bézier curve that has all the points as its control points, `smoothness` times for each.
    static std::vector<vec3> MakeSmoothCurve(std::span<const vec3> arrayToCurve, float smoothness);
    static vec3 CalculateBezierPoint(float t, vec3 p0, vec3 p1, vec3 p2, vec3 p3);

private:
    std::atomic<bool> m_bError = false;
    CellPtr m_from;
    CellPtr m_to;
    CellPtr m_realTo;
    mutable std::optional<std::vector<vec3>> m_way;
    std::vector<CellPtr> m_cells;
    std::atomic<bool> m_bComplite = false;
};

using PathPtr = std::shared_ptr<Path>;

} // namespace qv::Hex
