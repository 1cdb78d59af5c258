#pragma once

#include "protocol/values/BoundingBox.h"
#include "protocol/values/Mathv.h"
#include "protocol/world/HexLayout.h"

#include <functional>
#include <memory>
#include <vector>

// The hexagonal grid that the servers lay over a level. The battle navigates on a grid of its own.
namespace qv::MMO::Common::World {

enum class ECellType : int32_t { FREE, NOT_PASS };

class ICell {
public:
    virtual ~ICell() = default;
    /// Relative to the grid's origin; y is the cell's height.
    virtual Vec3 Center() const = 0;
    virtual Vec3 WorldPos() const = 0;
    /// X is the column, Z the row.
    virtual Vector Index() const = 0;
    virtual ECellType Type() const = 0;
    virtual bool IsInside(const Vec3& vPoint) const = 0;
};

class IGrid {
public:
    /// Addressed [column][row].
    using CellTable = std::vector<std::vector<std::unique_ptr<const ICell>>>;

    virtual ~IGrid() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// From a cell's centre to its corners.
    virtual float CellSize() const = 0;
    virtual Vec3 Pos() const = 0;
    virtual const CellTable& Cells() const = 0;
    virtual bool Save(const std::string& strFileName) const = 0;
    virtual bool Load(const std::string& strFileName) = 0;
    virtual const ICell* GetCell(const Vec3& vPoint) const = 0;
    virtual bool IsNeighboring(const ICell& first, const ICell& second) const = 0;
};

namespace Hex {

/// `t` is the ECellType, `h` the height.
using CellSerializeWrapper = HexLayout::CellRecord;
using GridSerializeWrapper = HexLayout::GridRecord;

class Cell final : public ICell {
public:
    Cell(const Vec3& center, float horizontal, float vertical, int column, int row, ECellType type,
         const Vec3& gridPos = {});

    Vec3 Center() const override { return m_center; }
    Vec3 WorldPos() const override { return m_worldPos; }
    Vector Index() const override { return m_index; }
    ECellType Type() const override { return m_type; }
    /// The height plays no part.
    bool IsInside(const Vec3& vPoint) const override;

private:
    float m_fHorizontal;
    float m_fVertival;
    Vec3 m_center;
    Vec3 m_worldPos;
    Vector m_index;
    ECellType m_type;
};

/// Flat-topped hexagons, columns along x and rows along z, odd columns half a row further. The grid owns its cells,
/// which last until the next Load; a query that finds none gives null.
class Grid final : public IGrid {
public:
    using CellTest = std::function<bool(const ICell&)>;

    /// Empty until it is loaded. `pos` is its origin in the world.
    explicit Grid(const Vec3& pos = {}) : m_pos(pos) {}

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    float CellSize() const override { return m_cellSize; }
    Vec3 Pos() const override { return m_pos; }
    const CellTable& Cells() const override { return m_arCells; }

    /// These throw Failure rather than return false. A failed Load leaves the grid as it was.
    bool Save(const std::string& strFileName) const override;
    bool Load(const std::string& strFileName) override;

    const ICell* GetCell(const Vec3& vPoint) const override;
    /// By identity: a cell of another grid is nobody's neighbour.
    bool IsNeighboring(const ICell& first, const ICell& second) const override;

    static std::vector<Vector> GetNeighboringCellsIndex(int x, int y, int iWidth, int iHeight);
    std::vector<const ICell*> GetNeighboringCells(int x, int y, const CellTest& isValidCell = {}) const;
    /// Of two that are equally near, the earlier in neighbour order.
    const ICell* GetNearNeighboringCell(const Vec3& vPoint, int x, int y, const CellTest& isValidCell = {}) const;
    const ICell* GetDirectedNeighboringCell(const ICell& source, const Vec3& vDir) const;

private:
    GridSerializeWrapper ToSerialize() const;
    void FromSerialize(const GridSerializeWrapper& wrapper);

    CellTable m_arCells;
    int m_width = 0;
    int m_height = 0;
    float m_cellSize = 0;
    Vec3 m_pos;
};

} // namespace Hex
} // namespace qv::MMO::Common::World
