#pragma once

#include "platform/scene/Template.h"

#include <memory>

namespace platform {
class Material;
}

namespace qv {

class TileBrush;

/// The palette of templates from which a map is laid.
class MapAsset : public Component {
public:
    /// An unknown name is logged as an error and gives an empty template.
    Template<> GetByName(std::string_view strName) const;

    // A palette may leave any of its groups empty.
    std::vector<Template<>> m_terrain;
    std::vector<Template<>> m_wall;
    std::vector<Template<>> m_canyon;
    std::vector<Template<>> m_env;
};

/// A level's grid of square tiles and the objects scattered over it; also the frame of reference of the mini map.
///
/// The grid starts at the world's origin wherever the map's own object is, and y counts along z. Coordinates outside
/// the grid are ignored. Every edit is complete when it returns: what it removes has left the scene by then. Fill the
/// whole grid before laying brushes, since a brush reports an empty neighbour as an error.
class Map : public Component {
public:
    /// Positions are truncated toward zero, so the strip just below zero counts as the first row or column.
    void ReplaceCell(vec3 vPos, const Template<>& prefab);
    /// The new tile keeps the rotation of the old one.
    void ReplaceCell(int iX, int iY, const Template<>& prefab);
    void InsertTile(int x, int y, SceneObject& tile);
    /// By a quarter turn.
    void RotateCell(vec3 vPos);
    void RotateCell(int iX, int iY, quat rot);
    /// Null for an empty cell.
    SceneObject* CellAt(int x, int y) const;

    /// Lets the brushes on and around a cell choose their shapes again.
    void OnUpdateTile(int x, int y);
    void RequestUpdate(int x, int y);
    /// The brush on a cell, if it belongs to the family `name`.
    TileBrush* GetTileBrush(int x, int y, std::string_view name) const;

    std::vector<SceneObject*> GetEnvObjects(vec3 vPos, float fRadiuse) const;
    /// With `bWhithDelete` it takes the place of one object that stands there already.
    SceneObject& AddEnvObj(vec3 vPos, const Template<>& prefab, quat rot, bool bWhithDelete);
    /// These two act on every object in reach, whatever template it was made from.
    void RemoveEnvObj(vec3 vPos, const Template<>& prefab, float fBrushSize);
    void RotateEnvObj(vec3 vPos, const Template<>& prefab);
    void EnableEnv(bool bEnable);
    /// Shows a random share, 0..1, of the objects and hides the others.
    void FillEnv(float fFill);

    bool UndoEnable() const { return false; }

    float cellSize = 10;
    int width = 0;
    int height = 0;
    Handle<MapAsset> asset;
    /// Row by row. The first tile sizes it to the grid.
    std::vector<Handle<SceneObject>> m_arCells;
    std::vector<Handle<SceneObject>> m_arEnv;
    std::shared_ptr<Material> m_sharedMaterial;
    std::string m_name;

private:
    void WhenStarted() override;

    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    ivec2 CellOf(vec3 position) const;
    void RemoveEnv(SceneObject& object);
};

} // namespace qv
