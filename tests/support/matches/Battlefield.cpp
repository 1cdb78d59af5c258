/*
 * Turns the scenery colliders of the loaded level into a hex grid and answers questions about
 * walking and sight on it. The constructor lays the grid over the area, Survey sets heights and
 * blocks unfit cells, and KeepReachable then narrows the free cells to those joined to the origin.
 * Ground and route queries rest on that result, while sight is tested directly against the
 * colliders.
 */
#include "support/matches/Battlefield.h"

#include "gameplay/Layers.h"
#include "platform/physics/Physics.h"

#include <unordered_set>

namespace qv::test {
namespace {

constexpr float kCellRadius = 1.2f;
/// Half the distance between two cells, so that no wall fits between their probes.
constexpr float kProbeRadius = 1.04f;
constexpr float kProbeHeight = 1.75f;
constexpr float kSky = 80;
constexpr float kDeepestWading = -0.8f;
constexpr float kHighestStep = 1.3f;
constexpr float kEyeHeight = 1.5f;

} // namespace

Battlefield::Battlefield(const Rect& area, vec3 origin) : m_grid(SceneObject::Create("Battlefield").Add<Hex::Grid>()) {
    // It has no file to load at its start.
    m_grid->SetEnabled(false);
    m_grid->Object().SetPosition({area.min.x, 0, area.min.y});
    // Columns lie 1.5 radii apart and rows sqrt(3) radii, so an area of 90 by 90 gives 50 columns
    // of 43 cells; fractions are cut off.
    const ivec2 size = area.Size() / vec2(1.5f, std::sqrt(3.0f)) / kCellRadius;
    m_grid->FromGridXml({size.x, size.y, kCellRadius, std::vector<Hex::CellXml>(size.x * size.y)});
    Survey();
    KeepReachable(origin);
}

Battlefield::~Battlefield() {
    if (m_grid)
        m_grid->Object().Destroy();
}

void Battlefield::Survey() {
    for (const auto& column : m_grid->Cells()) {
        for (const Hex::CellPtr& cell : column) {
            const auto ground = Physics::CastRay(cell->WorldPos() + kUp * kSky, -kUp, 2 * kSky, Layers::kScenery);
            if (ground)
                cell->SetHeight(ground->point.y);
            // The sphere spans 0.71 to 2.79 above the ground, so a low kerb passes while a wall or
            // a low ceiling blocks the cell.
            if (!ground || ground->point.y < kDeepestWading ||
                !Physics::OverlapSphere(ground->point + kUp * kProbeHeight, kProbeRadius, Layers::kScenery).empty())
                cell->SetType(Hex::EType::NOT_PASS);
        }
    }
}

void Battlefield::KeepReachable(vec3 origin) {
    m_reachable = {m_grid->GetCell(origin)};
    std::unordered_set<const Hex::Cell*> reached{m_reachable[0].get()};
    for (std::size_t next = 0; next < m_reachable.size(); ++next) {
        // Refers to the cell and not to the vector's slot, so it outlasts the growth of
        // m_reachable below.
        const Hex::Cell& from = *m_reachable[next];
        for (const Hex::CellPtr& cell : m_grid->GetNeighboringCells(from.X(), from.Y(), &Hex::Cell::IsFree))
            if (std::abs(cell->Height() - from.Height()) < kHighestStep && reached.insert(cell.get()).second)
                m_reachable.push_back(cell);
    }
    for (const auto& column : m_grid->Cells())
        for (const Hex::CellPtr& cell : column)
            cell->SetType(reached.contains(cell.get()) ? Hex::EType::FREE : Hex::EType::NOT_PASS);
}

const Hex::Cell& Battlefield::CellNear(vec3 point) const {
    if (const Hex::CellPtr cell = m_grid->GetCell(point); cell && cell->IsFree())
        return *cell;
    // Cell centres are compared in the grid's own space. There is a minimum to find, as
    // m_reachable holds at least the origin's cell.
    const vec3 local = point - m_grid->Object().Position();
    return **std::ranges::min_element(m_reachable, {},
                                      [&](const Hex::CellPtr& cell) { return GroundDistance(cell->Center(), local); });
}

std::vector<vec3> Battlefield::RouteBack(vec3 from, vec3 to) const {
    const Hex::Cell& start = CellNear(from);
    const Hex::Cell& end = CellNear(to);
    std::vector<vec3> route;
    // The search runs from end to start, so the walker's own cell comes last and is dropped.
    // Without a path the route stays empty.
    if (const auto nodes =
            QMXAstar::NativeAStar::FindPath({end.X(), end.Y()}, {start.X(), start.Y()}, *m_grid->StaticNavMap()))
        for (const auto [i, j] : std::span(*nodes).first(nodes->size() - 1))
            route.push_back(m_grid->Cells()[i][j]->WorldPos());
    return route;
}

bool Battlefield::Sees(vec3 from, vec3 to, float slack) {
    return !Physics::CastRay(from + kUp * kEyeHeight, to - from, glm::distance(from, to) - slack, Layers::kScenery);
}

} // namespace qv::test
