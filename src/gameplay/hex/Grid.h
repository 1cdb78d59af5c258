#pragma once

#include "gameplay/hex/GridXml.h"
#include "gameplay/hex/NativeAStar.h"
#include "platform/core/Settings.h"
#include "platform/scene/Component.h"

#include <array>
#include <functional>

namespace qv::Hex {

class DebugLines;
class Grid;

/// Any value but NOT_PASS can be walked on.
enum class EType : int { FREE, NOT_PASS };

struct CellId {
    int i = 0;
    int j = 0;

    bool operator==(const CellId&) const = default;
};

/// One hexagon. Its grid and the paths over it share it; once the grid is gone, whatever needs the grid throws.
class Cell {
public:
    Cell(Grid& grid, int x, int y, float height);

    /// Relative to the grid's position.
    vec3 Center() const { return m_vCenter; }
    vec3 WorldPos() const;
    int X() const { return m_iX; }
    int Y() const { return m_iY; }
    float Height() const { return m_vCenter.y; }
    void SetHeight(float height) { m_vCenter.y = height; }

    bool IsFree() const { return m_eType != EType::NOT_PASS; }
    EType Type() const { return m_eType; }
    /// Writes both of the grid's maps from the type alone, locked or not.
    void SetType(EType type);

    /// Generous along x, where it reaches into the next columns. The height plays no part.
    bool IsInside(vec3 vPoint) const;

    /// A locked cell is free in the dynamic map, whatever its type.
    void Lock();
    void UnLock();
    void UpdateDynamicMap();

    CellXml ToCellXml() const { return {int(m_eType), Height()}; }

private:
    EType m_eType = EType::FREE;
    vec3 m_vCenter;
    float m_fHorizontal;
    float m_fVertival;
    int m_iX;
    int m_iY;
    Handle<Grid> m_parentGrid;
    bool m_bLocked = false;
};

using CellPtr = std::shared_ptr<Cell>;

/// A level's navigation grid: flat-topped hexagons from the object's position on, columns along x and rows along z, odd
/// columns half a row further. It loads the scene's description file when it starts. The level tool makes that file by
/// Generate, RecalcHeight and Save. Main thread only; a query that finds no cell gives null.
class Grid : public Component {
public:
    /// Addressed [column][row].
    using CellTable = std::vector<std::vector<CellPtr>>;
    using Predicate = std::function<bool(const Cell&)>;
    using MapPtr = std::shared_ptr<QMXAstar::GridMap>;

    /// Each build makes a new table and new maps, so that a running search can keep the old ones.
    const CellTable& Cells() const { return *m_arCells; }
    const std::shared_ptr<const CellTable>& SharedCells() const { return m_arCells; }
    const MapPtr& StaticNavMap() const { return m_staticNavMap; }
    const MapPtr& DynamicNavMap() const { return m_dymanicNavMap; }

    CellPtr GetCell(vec3 vPoint) const;
    static std::vector<CellId> GetNeighboringCellsIndex(int x, int y, int iWidth, int iHeight);
    std::vector<CellPtr> GetNeighboringCells(int x, int y, const Predicate& isValidCell = {}) const;
    /// Of two that are equally near, the earlier in neighbour order.
    CellPtr GetNearNeighboringCell(vec3 vPoint, int x, int y, const Predicate& isValidCell = {}) const;
    CellPtr GetDirectedNeighboringCell(const Cell& source, vec3 vDir) const;
    bool IsNeighboring(const Cell& first, const Cell& second) const;

    /// The current scene's description file.
    std::filesystem::path File() const;
    /// A failure is logged and leaves the grid without cells.
    std::optional<GridXml> Load();
    /// Throws Failure.
    void Save() const;
    /// Builds a flat grid and blocks the cells that lie under or over a collider of the object's descendants.
    void Generate();
    /// Lays each cell on the ground within 10 units above or below it.
    void RecalcHeight();

    GridXml ToGridXml() const;
    /// Throws Failure for a record that describes no grid.
    void FromGridXml(const GridXml& xml);

    int m_iWidth = 0;
    int m_iHeight = 0;
    /// From a cell's centre to its corners.
    float m_fRadius = 1;
    /// Outlines the free cells.
    bool m_bDebugDraw = false;
    std::filesystem::path m_dataFolder = Folders::Assets() / "grids";

private:
    void WhenStarted() override { Load(); }
    void EachFrame() override;

    void Clear();
    ivec2 BuiltSize() const;
    bool IsObstructed(vec3 position) const;

    std::shared_ptr<const CellTable> m_arCells = std::make_shared<CellTable>();
    /// The edges of a unit hexagon as pairs of points; all zero until the outline is first drawn.
    std::array<vec3, 12> m_vDebugHexLines{};
    MapPtr m_staticNavMap;
    MapPtr m_dymanicNavMap;
    Handle<DebugLines> m_outline;
};

} // namespace qv::Hex
