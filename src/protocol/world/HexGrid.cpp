/*
 * Lays out hexagonal cells in the x-z plane, finds the cell that holds a point and converts the
 * grid to and from its file form. FromSerialize builds the cell table and sets the size and radius
 * on which the lookups rely. The table is indexed by column, then row, whereas the records run row
 * by row. Lookups return pointers to cells that the grid owns, valid until the next FromSerialize
 * replaces them.
 */
#include "protocol/world/HexGrid.h"

#include "platform/core/Failure.h"

#include <algorithm>

namespace qv::MMO::Common::World::Hex {
namespace {

constexpr int kMaxSide = 1 << 16;
constexpr HexLayout::FileForm kFileForm{"GridSerializeWrapper", "width", "height", "radius", "cells",
                                        "CellSerializeWrapper"};
/// √3/2 as the servers' grid has always had it, one float step below the nearest one.
constexpr HexLayout::Layout kLayout{0.8660253f};

} // namespace

// The center is relative to the grid; the world position adds the grid's position once, here. The
// index holds the column in X and the row in Z.
Cell::Cell(const Vec3& center, float horizontal, float vertical, int column, int row, ECellType type,
           const Vec3& gridPos)
    : m_fHorizontal(horizontal),
      m_fVertival(vertical),
      m_center(center),
      m_worldPos(gridPos + center),
      m_index{column, 0, row},
      m_type(type) {}

// Absolute offsets fold the point into one quadrant, which is enough because the hexagon is
// symmetric. Height is ignored.
bool Cell::IsInside(const Vec3& vPoint) const {
    return HexLayout::Contains(std::abs(vPoint.x - m_worldPos.x), std::abs(vPoint.z - m_worldPos.z), m_fHorizontal,
                               m_fVertival);
}

std::vector<Vector> Grid::GetNeighboringCellsIndex(int x, int y, int iWidth, int iHeight) {
    std::vector<Vector> indices;
    for (const ivec2& index : HexLayout::NeighboursOf(x, y, iWidth, iHeight))
        indices.push_back({index.x, 0, index.y});
    return indices;
}

std::vector<const ICell*> Grid::GetNeighboringCells(int x, int y, const CellTest& isValidCell) const {
    std::vector<const ICell*> cells;
    for (const Vector& index : GetNeighboringCellsIndex(x, y, m_width, m_height)) {
        const ICell& cell = *m_arCells[index.X][index.Z];
        // An empty test accepts every neighbour.
        if (!isValidCell || isValidCell(cell))
            cells.push_back(&cell);
    }
    return cells;
}

const ICell* Grid::GetNearNeighboringCell(const Vec3& vPoint, int x, int y, const CellTest& isValidCell) const {
    return HexLayout::NearestOf(GetNeighboringCells(x, y, isValidCell),
                                [&](const ICell* cell) { return Vec3::Distance(vPoint, cell->WorldPos()); });
}

const ICell* Grid::GetDirectedNeighboringCell(const ICell& source, const Vec3& vDir) const {
    // Aims at a point beside the source and takes the neighbour nearest to it; a unit vDir reaches
    // one m_cellSize away.
    return GetNearNeighboringCell(source.WorldPos() + vDir * m_cellSize, source.Index().X, source.Index().Z);
}

const ICell* Grid::GetCell(const Vec3& vPoint) const {
    const auto guess = kLayout.GuessCell({vPoint.x - m_pos.x, vPoint.z - m_pos.z}, m_cellSize, m_width, m_height);
    if (!guess)
        return nullptr;
    if (const ICell* cell = m_arCells[guess->x][guess->y].get(); cell->IsInside(vPoint))
        return cell;
    // The guess can miss near a cell border, so its neighbours are tried too. If several hold the
    // point, the first in neighbour order wins.
    const auto holders =
        GetNeighboringCells(guess->x, guess->y, [&](const ICell& cell) { return cell.IsInside(vPoint); });
    return holders.empty() ? nullptr : holders.front();
}

bool Grid::IsNeighboring(const ICell& first, const ICell& second) const {
    // Compares addresses, so `second` must be this grid's own cell; an equal copy does not count.
    return std::ranges::count(GetNeighboringCells(first.Index().X, first.Index().Z), &second) > 0;
}

bool Grid::Save(const std::string& strFileName) const {
    HexLayout::Write(strFileName, ToSerialize(), kFileForm);
    return true;
}

bool Grid::Load(const std::string& strFileName) {
    FromSerialize(HexLayout::Read(strFileName, kFileForm));
    return true;
}

GridSerializeWrapper Grid::ToSerialize() const {
    const auto record = [](const ICell& cell) {
        // Only type and height are recorded, since x and z follow from the index and the radius.
        return CellSerializeWrapper{static_cast<int32_t>(cell.Type()), cell.Center().y};
    };
    return {m_width, m_height, m_cellSize, HexLayout::RowByRow(m_arCells, m_height, record)};
}

void Grid::FromSerialize(const GridSerializeWrapper& wrapper) {
    // With a height of 0 the cell count check below passes for any width, so this limit alone
    // bounds the column table.
    if (std::min(wrapper.width, wrapper.height) < 0 || std::max(wrapper.width, wrapper.height) > kMaxSide)
        throw Failure("The size of the grid is out of range");
    // The product needs 64 bits: 65536 by 65536 is 2^32. Surplus cells are ignored.
    if (int64_t{wrapper.width} * wrapper.height > std::ssize(wrapper.cells))
        throw Failure("The grid lists fewer cells than its size needs");

    // The centres come from a running point that steps along the columns and rows, as the servers lay the grid out:
    // far from the origin its sums part from a product in the last bits.
    const float a = wrapper.radius;
    const float b = kLayout.HorizontalOf(a);
    // Starts one step before the first cell, because each loop steps before it places. Column 0
    // gets z = 0, 2b, 4b; column 1 is shifted by b and gets b, 3b, 5b.
    Vec3 point(-HexLayout::kColumnSpacing * a, 0, -2 * b);
    CellTable cells(wrapper.width);
    for (int i = 0; i < wrapper.width; ++i) {
        point.x += HexLayout::kColumnSpacing * a;
        if (i % 2 == 1)
            point.z += b;
        for (int j = 0; j < wrapper.height; ++j) {
            point.z += 2 * b;
            const auto [type, height] = wrapper.cells[HexLayout::RecordIndex(i, j, wrapper.width)];
            cells[i].push_back(std::make_unique<Cell>(Vec3(point.x, height, point.z), b, HexLayout::VerticalOf(a), i, j,
                                                      static_cast<ECellType>(type), m_pos));
        }
        point.z = -2 * b;
    }
    // Members change only after every cell is built, so an exception above leaves the old grid
    // intact.
    m_arCells = std::move(cells);
    m_width = wrapper.width;
    m_height = wrapper.height;
    m_cellSize = a;
}

} // namespace qv::MMO::Common::World::Hex
