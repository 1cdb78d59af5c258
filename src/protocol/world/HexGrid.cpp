#include "protocol/world/HexGrid.h"

#include "platform/core/Failure.h"
#include "platform/services/Xml.h"

#include <algorithm>

namespace qv::MMO::Common::World::Hex {
namespace {

constexpr float kHalfSqrt3 = 0.8660253F;
constexpr float kColumnSpacing = 1.5F;
constexpr float kFarthestNeighbor = 9999999;
constexpr int kMaxSide = 1 << 16;
constexpr const char* kGridElement = "GridSerializeWrapper";
constexpr const char* kCellElement = "CellSerializeWrapper";

/// The quotient truncated toward zero, or -1 when that is no index below `count`.
int IndexOf(float quotient, int count) {
    return quotient > -1 && quotient < static_cast<float>(count) && count > 0 ? static_cast<int>(quotient) : -1;
}

} // namespace

Cell::Cell(const Vec3& center, float horizontal, float vertical, int column, int row, ECellType type,
           const Vec3& gridPos)
    : m_fHorizontal(horizontal),
      m_fVertival(vertical),
      m_center(center),
      m_worldPos(gridPos + center),
      m_index{column, 0, row},
      m_type(type) {}

bool Cell::IsInside(const Vec3& vPoint) const {
    const float dx = std::abs(vPoint.x - m_worldPos.x);
    const float dz = std::abs(vPoint.z - m_worldPos.z);
    return dz <= 2 * m_fVertival && 2 * m_fVertival * m_fHorizontal - dx * m_fVertival - dz * m_fHorizontal >= 0;
}

std::vector<Vector> Grid::GetNeighboringCellsIndex(int x, int y, int iWidth, int iHeight) {
    const int low = x % 2 == 1 ? y : y - 1;
    std::vector<Vector> indices{{x - 1, 0, low}, {x - 1, 0, low + 1}, {x, 0, y - 1},
                                {x, 0, y + 1},   {x + 1, 0, low},     {x + 1, 0, low + 1}};
    const BoundingBox grid{.Max = {iWidth - 1, 0, iHeight - 1}, .Min = {}};
    std::erase_if(indices, [&](const Vector& index) { return !grid.Contains(index); });
    return indices;
}

std::vector<const ICell*> Grid::GetNeighboringCells(int x, int y, const CellTest& isValidCell) const {
    std::vector<const ICell*> cells;
    for (const Vector& index : GetNeighboringCellsIndex(x, y, m_width, m_height)) {
        const ICell& cell = *m_arCells[index.X][index.Z];
        if (!isValidCell || isValidCell(cell))
            cells.push_back(&cell);
    }
    return cells;
}

const ICell* Grid::GetNearNeighboringCell(const Vec3& vPoint, int x, int y, const CellTest& isValidCell) const {
    const ICell* best = nullptr;
    float bestDistance = kFarthestNeighbor;
    for (const ICell* cell : GetNeighboringCells(x, y, isValidCell)) {
        if (const float distance = Vec3::Distance(vPoint, cell->WorldPos()); distance < bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

const ICell* Grid::GetDirectedNeighboringCell(const ICell& source, const Vec3& vDir) const {
    return GetNearNeighboringCell(source.WorldPos() + vDir * m_cellSize, source.Index().X, source.Index().Z);
}

const ICell* Grid::GetCell(const Vec3& vPoint) const {
    const int column = IndexOf((vPoint.x - m_pos.x) / (m_cellSize * kColumnSpacing), m_width);
    const int row = IndexOf((vPoint.z - m_pos.z) / (2 * m_cellSize * kHalfSqrt3), m_height);
    if (column < 0 || row < 0)
        return nullptr;
    if (const ICell* cell = m_arCells[column][row].get(); cell->IsInside(vPoint))
        return cell;
    const auto holders = GetNeighboringCells(column, row, [&](const ICell& cell) { return cell.IsInside(vPoint); });
    return holders.empty() ? nullptr : holders.front();
}

bool Grid::IsNeighboring(const ICell& first, const ICell& second) const {
    return std::ranges::count(GetNeighboringCells(first.Index().X, first.Index().Z), &second) > 0;
}

bool Grid::Save(const std::string& strFileName) const {
    const GridSerializeWrapper wrapper = ToSerialize();
    XmlElement root{kGridElement};
    root.SetInt("width", wrapper.width).SetInt("height", wrapper.height).SetFloat("radius", wrapper.radius);
    XmlElement& cells = root.Add("cells");
    for (const CellSerializeWrapper& cell : wrapper.cells)
        cells.Add(kCellElement).SetInt("t", cell.t).SetFloat("h", cell.h);
    root.Save(strFileName);
    return true;
}

bool Grid::Load(const std::string& strFileName) {
    const XmlElement root = XmlElement::Load(strFileName);
    if (root.name != kGridElement)
        throw Failure(strFileName + " is not a grid description");
    GridSerializeWrapper wrapper{root.Int("width"), root.Int("height"), root.Float("radius"), {}};
    for (const XmlElement& cell : root.Child("cells").children) {
        if (cell.name == kCellElement)
            wrapper.cells.push_back({cell.Int("t"), cell.Float("h")});
    }
    FromSerialize(wrapper);
    return true;
}

GridSerializeWrapper Grid::ToSerialize() const {
    GridSerializeWrapper wrapper{m_width, m_height, m_cellSize, {}};
    for (int row = 0; row < m_height; ++row) {
        for (const auto& column : m_arCells)
            wrapper.cells.push_back({static_cast<int32_t>(column[row]->Type()), column[row]->Center().y});
    }
    return wrapper;
}

void Grid::FromSerialize(const GridSerializeWrapper& wrapper) {
    if (std::min(wrapper.width, wrapper.height) < 0 || std::max(wrapper.width, wrapper.height) > kMaxSide)
        throw Failure("The size of the grid is out of range");
    if (int64_t{wrapper.width} * wrapper.height > std::ssize(wrapper.cells))
        throw Failure("The grid lists fewer cells than its size needs");

    const float a = wrapper.radius;
    const float b = a * kHalfSqrt3;
    CellTable cells(wrapper.width);
    for (int i = 0; i < wrapper.width; ++i) {
        for (int j = 0; j < wrapper.height; ++j) {
            const auto [type, height] = wrapper.cells[i + static_cast<size_t>(j) * wrapper.width];
            const Vec3 center(kColumnSpacing * a * static_cast<float>(i), height,
                              b * static_cast<float>(2 * j + i % 2));
            cells[i].push_back(std::make_unique<Cell>(center, b, a / 2, i, j, static_cast<ECellType>(type), m_pos));
        }
    }
    m_arCells = std::move(cells);
    m_width = wrapper.width;
    m_height = wrapper.height;
    m_cellSize = a;
}

} // namespace qv::MMO::Common::World::Hex
