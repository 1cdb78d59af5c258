/*
 * Holds the cells of a found path together with the points to walk along, and offers Bézier
 * sampling for smoothing them. The points are either worked out from the cells on first use or
 * supplied by SetNewWay. Merge rebuilds both lists with the same index.
 */
#include "gameplay/hex/Path.h"

#include <algorithm>
#include <cmath>

namespace qv::Hex {
namespace {

template <class T>
std::vector<T> Spliced(std::vector<T> head, const std::vector<T>& rest, int lastDropped) {
    // Widened before adding 1, so the largest int cannot overflow. With five elements, 1 drops two
    // and keeps three, -1 drops none, and 9 is clamped to drop all five.
    const auto dropped = std::clamp<std::ptrdiff_t>(std::ptrdiff_t(lastDropped) + 1, 0, std::ssize(rest));
    head.insert(head.end(), rest.begin() + dropped, rest.end());
    return head;
}

// De Casteljau's algorithm: each pass blends neighbouring points and leaves one fewer, until one
// remains. It overwrites its own copy of the points, and needs at least one, because size() - 1
// would wrap on an empty list.
vec3 BezierPoint(std::vector<vec3> points, float t) {
    for (std::size_t last = points.size() - 1; last > 0; --last) {
        for (std::size_t i = 0; i < last; ++i)
            points[i] = (1 - t) * points[i] + t * points[i + 1];
    }
    return points.front();
}

} // namespace

Path::Path(CellPtr from, CellPtr to, CellPtr realTo)
    : m_from(std::move(from)), m_to(std::move(to)), m_realTo(std::move(realTo)) {}

void Path::SetCells(std::vector<CellPtr> cells) {
    // Drops the cached points, which belong to the old cells; Way() works them out again.
    m_way.reset();
    m_cells = std::move(cells);
}

const std::vector<vec3>& Path::Way() const {
    if (!m_way) {
        std::vector<vec3> way(m_cells.size());
        std::ranges::transform(m_cells, way.begin(), &Cell::WorldPos);
        m_way = std::move(way);
    }
    return *m_way;
}

void Path::SetNewWay(std::vector<vec3> way, std::vector<CellPtr> cells) {
    m_way = std::move(way);
    m_cells = std::move(cells);
}

int Path::Merge(const Path& path, int iIndex) {
    // Both splices are finished before SetNewWay replaces anything, so they read the old points
    // and cells.
    SetNewWay(Spliced(path.Way(), Way(), iIndex), Spliced(path.Cells(), m_cells, iIndex));
    return 1;
}

std::vector<vec3> Path::MakeSmoothCurve(std::span<const vec3> arrayToCurve, float smoothness) {
    const std::size_t count = arrayToCurve.size() * std::size_t(std::lrint(std::max(1.0f, smoothness)));
    std::vector<vec3> samples;
    samples.reserve(count);
    // Four points with smoothness 3 give 12 samples, at t = 0, 1/11 and so on up to 1, so both
    // ends are hit exactly. The special case for k = 0 avoids 0/0 when there is a single sample.
    // No points give no samples.
    for (std::size_t k = 0; k < count; ++k)
        samples.push_back(BezierPoint({arrayToCurve.begin(), arrayToCurve.end()}, k ? float(k) / float(count - 1) : 0));
    return samples;
}

vec3 Path::CalculateBezierPoint(float t, vec3 p0, vec3 p1, vec3 p2, vec3 p3) {
    return BezierPoint({p0, p1, p2, p3}, t);
}

} // namespace qv::Hex
