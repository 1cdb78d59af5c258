/*
 * Builds a hexagonal navigation grid from a record, answers which cell holds a point or adjoins
 * another, and writes the grid back to a record. FromGridXml is the one way cells come about: Load
 * feeds it a file, Generate a flat record. Cells copy their measures from the grid's radius and
 * write their state into its two navigation maps, so radius and maps must be in place before the
 * cells. The queries work on the built table.
 */
#include "gameplay/hex/Grid.h"

#include "gameplay/hex/DebugLines.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "protocol/world/HexLayout.h"

#include <algorithm>

namespace qv::Hex {
namespace {

/// √3/2 as the navigation grid has it everywhere: in the layout, containment, the first guess and the outline.
constexpr float kHalfSqrt3 = 0.8660254f;
constexpr HexLayout::Layout kLayout{kHalfSqrt3};

// Drawn a little smaller than the cell, so the outlines of adjoining cells stay apart.
constexpr float kOutlineShare = 0.95f;
constexpr Color kOutlineColor{0, 1, 0, 1};

// Consecutive pairs are edges: entries 1 and 2 are both corner 1, and entry 11 gives 12 / 2 % 6 =
// 0, which closes the ring. The even entries are thus the six corners, once each.
std::array<vec3, 12> UnitHexagonEdges() {
    const std::array<vec3, 6> corners{{{-0.5f, 0, kHalfSqrt3},
                                       {0.5f, 0, kHalfSqrt3},
                                       {1, 0, 0},
                                       {0.5f, 0, -kHalfSqrt3},
                                       {-0.5f, 0, -kHalfSqrt3},
                                       {-1, 0, 0}}};
    std::array<vec3, 12> ends;
    for (std::size_t i = 0; i < ends.size(); ++i)
        ends[i] = corners[(i + 1) / 2 % corners.size()];
    return ends;
}

/// √3 as the doubled √3/2; doubling a float is exact.
constexpr float kSqrt3 = 2 * kHalfSqrt3;
static_assert(kSqrt3 == 1.7320508f);

/// The row's start √3 R j first, then half a row √3/2 R for an odd column, in that order; R √3/2 (2j + 1) differs in
/// the last bit for about a quarter of the odd columns' rows.
vec3 CentreAt(float radius, int x, int y, float height) {
    // With radius 1, column 1 and row 2, the row starts at 3.4641 and the odd column adds 0.8660,
    // so z is 4.3301.
    const float rowStart = kSqrt3 * radius * float(y);
    return {HexLayout::kColumnSpacing * radius * float(x), height,
            x % 2 == 1 ? rowStart + kHalfSqrt3 * radius : rowStart};
}

// The table is const but its pointers lead to mutable cells, which lets Generate and RecalcHeight
// change them through the visitor.
template <class Visit>
void ForEachCell(const Grid::CellTable& cells, Visit visit) {
    for (const auto& column : cells) {
        for (const CellPtr& cell : column)
            visit(*cell);
    }
}

} // namespace

Cell::Cell(Grid& grid, int x, int y, float height)
    : m_vCenter(CentreAt(grid.m_fRadius, x, y, height)),
      m_fHorizontal(kLayout.HorizontalOf(grid.m_fRadius)),
      m_fVertival(HexLayout::VerticalOf(grid.m_fRadius)),
      m_iX(x),
      m_iY(y),
      m_parentGrid(grid) {}

vec3 Cell::WorldPos() const {
    return m_parentGrid->Object().Position() + m_vCenter;
}

// Needs both maps, so it must not be called on a grid that has been cleared.
void Cell::SetType(EType type) {
    m_eType = type;
    m_parentGrid->StaticNavMap()->SetState(m_iX, m_iY, IsFree());
    m_parentGrid->DynamicNavMap()->SetState(m_iX, m_iY, IsFree());
}

bool Cell::IsInside(vec3 vPoint) const {
    // The hexagon is symmetric about both axes, so absolute distances reduce the test to one
    // quarter of it.
    const vec3 d = glm::abs(vPoint - WorldPos());
    return HexLayout::Contains(d.x, d.z, m_fHorizontal, m_fVertival);
}

void Cell::Lock() {
    m_bLocked = true;
    UpdateDynamicMap();
}

void Cell::UnLock() {
    m_bLocked = false;
    UpdateDynamicMap();
}

void Cell::UpdateDynamicMap() {
    // Locking touches this map alone; the static map follows the type.
    m_parentGrid->DynamicNavMap()->SetState(m_iX, m_iY, IsFree() || m_bLocked);
}

ivec2 Grid::BuiltSize() const {
    // Measured on the table itself, because m_iWidth and m_iHeight are open to change before the
    // next build.
    return Cells().empty() ? ivec2(0) : ivec2(Cells().size(), Cells().front().size());
}

CellPtr Grid::GetCell(vec3 vPoint) const {
    const vec3 offset = vPoint - Object().Position();
    const auto guess = kLayout.GuessCell({offset.x, offset.z}, m_fRadius, BuiltSize().x, BuiltSize().y);
    if (!guess)
        return nullptr;

    const CellPtr& guessed = Cells()[guess->x][guess->y];
    if (guessed->IsInside(vPoint))
        return guessed;
    // The guess can miss near an edge, so the cells around it are tried as well. Cells overlap
    // along x, and the first match in neighbour order wins.
    const auto holders =
        GetNeighboringCells(guessed->X(), guessed->Y(), [&](const Cell& cell) { return cell.IsInside(vPoint); });
    return holders.empty() ? nullptr : holders.front();
}

std::vector<CellId> Grid::GetNeighboringCellsIndex(int x, int y, int iWidth, int iHeight) {
    std::vector<CellId> neighbours;
    for (const ivec2& index : HexLayout::NeighboursOf(x, y, iWidth, iHeight))
        neighbours.push_back({index.x, index.y});
    return neighbours;
}

std::vector<CellPtr> Grid::GetNeighboringCells(int x, int y, const Predicate& isValidCell) const {
    std::vector<CellPtr> neighbours;
    for (const auto [i, j] : GetNeighboringCellsIndex(x, y, BuiltSize().x, BuiltSize().y)) {
        if (const CellPtr& cell = Cells()[i][j]; !isValidCell || isValidCell(*cell))
            neighbours.push_back(cell);
    }
    return neighbours;
}

CellPtr Grid::GetNearNeighboringCell(vec3 vPoint, int x, int y, const Predicate& isValidCell) const {
    // The distance counts height too, unlike IsInside, so a steep step can make a neighbour lose
    // to a flatter one.
    return HexLayout::NearestOf(GetNeighboringCells(x, y, isValidCell),
                                [&](const CellPtr& cell) { return glm::distance(cell->WorldPos(), vPoint); });
}

CellPtr Grid::GetDirectedNeighboringCell(const Cell& source, vec3 vDir) const {
    // vDir is taken at its own length: a unit vector puts the aim point one radius from the
    // centre.
    return GetNearNeighboringCell(source.WorldPos() + vDir * m_fRadius, source.X(), source.Y());
}

bool Grid::IsNeighboring(const Cell& first, const Cell& second) const {
    // Compares addresses, so `second` must belong to the present table; a cell kept from an
    // earlier build never matches.
    return !GetNeighboringCells(first.X(), first.Y(), [&](const Cell& cell) { return &cell == &second; }).empty();
}

std::filesystem::path Grid::File() const {
    return m_dataFolder / (Scenes::CurrentName() + ".xml");
}

std::optional<GridXml> Grid::Load() {
    try {
        GridXml xml = GridXml::Load(File());
        FromGridXml(xml);
        return xml;
    } catch (const Failure& failure) {
        Log::Error("Cannot load the grid {}: {}", File().string(), failure.what());
        // The previous grid goes as well, even if the file could not be read at all.
        Clear();
        return std::nullopt;
    }
}

void Grid::Save() const {
    ToGridXml().Save(File());
}

void Grid::Clear() {
    // Replaces the table instead of emptying it, since others may still hold the old one through
    // SharedCells.
    m_arCells = std::make_shared<CellTable>();
    m_staticNavMap = nullptr;
    m_dymanicNavMap = nullptr;
}

GridXml Grid::ToGridXml() const {
    return {BuiltSize().x, BuiltSize().y, m_fRadius,
            HexLayout::RowByRow(Cells(), BuiltSize().y, [](const Cell& cell) { return cell.ToCellXml(); })};
}

void Grid::FromGridXml(const GridXml& xml) {
    // Checked before any member changes, so a short list leaves the present grid whole. Surplus
    // records are ignored.
    if (xml.m_arCells.size() < xml.CheckedCellCount())
        throw Failure("The grid lists fewer cells than its size needs");
    m_iWidth = xml.m_iWidth;
    m_iHeight = xml.m_iHeight;
    m_fRadius = xml.m_fRadius;
    // The new maps must stand before the loop, because SetType writes to them through the grid as
    // each cell is made.
    m_staticNavMap = std::make_shared<QMXAstar::GridMap>(m_iWidth, m_iHeight);
    m_dymanicNavMap = std::make_shared<QMXAstar::GridMap>(m_iWidth, m_iHeight);

    auto cells = std::make_shared<CellTable>(m_iWidth);
    for (int i = 0; i < m_iWidth; ++i) {
        for (int j = 0; j < m_iHeight; ++j) {
            const CellXml& record = xml.m_arCells[HexLayout::RecordIndex(i, j, m_iWidth)];
            (*cells)[i].emplace_back(std::make_shared<Cell>(*this, i, j, record.h))->SetType(EType(record.t));
        }
    }
    // Swapped in only when complete; until then Cells() gives the old table.
    m_arCells = std::move(cells);
}

void Grid::Generate() {
    GridXml flat{m_iWidth, m_iHeight, m_fRadius, {}};
    flat.m_arCells.resize(flat.CheckedCellCount());
    FromGridXml(flat);
    ForEachCell(Cells(), [this](Cell& cell) {
        bool blocked = IsObstructed(cell.WorldPos());
        // Steps by two to take each corner once, as the start of its edge. A zero corner is
        // skipped because it would only repeat the test at the centre.
        for (std::size_t edge = 0; !blocked && edge < m_vDebugHexLines.size(); edge += 2)
            blocked = m_vDebugHexLines[edge] != vec3(0) && IsObstructed(cell.WorldPos() + m_vDebugHexLines[edge]);
        if (blocked)
            cell.SetType(EType::NOT_PASS);
    });
}

bool Grid::IsObstructed(vec3 position) const {
    constexpr float kAbove = 1000;
    constexpr float kBelow = 500;
    // Tests a vertical line from 1000 above to 500 below. Colliders on the grid's own object do
    // not count, nor do those outside its hierarchy.
    return std::ranges::any_of(Physics::CollidersOnLine(position + kUp * kAbove, position - kUp * kBelow),
                               [this](const Collider* collider) {
                                   return &collider->Object() != &Object() && collider->Object().IsInside(Object());
                               });
}

void Grid::RecalcHeight() {
    constexpr float kReach = 10;
    ForEachCell(Cells(), [this](Cell& cell) {
        // With the grid at y = 2 and a cell at world y = 5, the ray runs from 15 down to -5; a hit
        // at 4 gives the height 2. A cell without a hit keeps its height.
        if (const auto hit = Physics::CastRay(cell.WorldPos() + kUp * kReach, -kUp, 2 * kReach))
            cell.SetHeight(hit->point.y - Object().Position().y);
    });
}

void Grid::EachFrame() {
    if (!m_bDebugDraw)
        return;
    // The outline and its corner table are made together on the first drawn frame.
    if (!m_outline) {
        m_outline = Object().Add<DebugLines>(kOutlineColor);
        m_vDebugHexLines = UnitHexagonEdges();
    }
    const float radius = kOutlineShare * m_fRadius;
    // DebugLines forgets its lines after a frame, so they are added anew in each one.
    ForEachCell(Cells(), [&](const Cell& cell) {
        for (std::size_t edge = 0; cell.IsFree() && edge < m_vDebugHexLines.size(); edge += 2)
            m_outline->Add(cell.WorldPos() + m_vDebugHexLines[edge] * radius,
                           cell.WorldPos() + m_vDebugHexLines[edge + 1] * radius);
    });
}

} // namespace qv::Hex
