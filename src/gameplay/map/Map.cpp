/*
 * Keeps a level's tiles in one flat array and its scattered objects in a list, and edits both.
 * CellOf turns world positions into cell coordinates, and the overloads that take coordinates do
 * the work. A tile edit inside the grid ends in OnUpdateTile, which lets the brushes on the cell
 * and its eight neighbours choose their shapes; a brush that changed starts another round about
 * itself. Scattered objects are found by distance and take no part in this.
 */
#include "gameplay/map/Map.h"

#include "gameplay/map/Discard.h"
#include "gameplay/map/TileBrush.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace qv {
namespace {

/// Environment objects closer than this stand on the same spot.
constexpr float kSameSpot = 1;

quat QuarterTurned(const SceneObject& object) {
    // Multiplied on the right, so the turn is about the object's own vertical axis.
    return object.Rotation() * FromEuler(0, 90, 0);
}

// A collider alone is enough to keep a cell, even when nothing of it is drawn.
bool IsBlank(const SceneObject& cell) {
    const auto* renderer = cell.GetInChildren<MeshRenderer>();
    return !(renderer && renderer->IsEnabled()) && !cell.GetInChildren<Collider>();
}

} // namespace

Template<> MapAsset::GetByName(std::string_view strName) const {
    // The groups are searched in this order and the first match wins, so a name used twice gives
    // the template from the earlier group.
    for (const auto* group : {&m_terrain, &m_wall, &m_canyon, &m_env}) {
        for (const Template<>& prefab : *group) {
            if (prefab && prefab.Name() == strName)
                return prefab;
        }
    }
    Log::Error("Cant find prefab by name <{}>", strName);
    return {};
}

void Map::WhenStarted() {
    // The array keeps its length, because a tile's place in it is its coordinates.
    for (const Handle<SceneObject>& cell : m_arCells) {
        if (cell && IsBlank(*cell))
            cell->Destroy();
    }
}

ivec2 Map::CellOf(vec3 position) const {
    const vec2 cell = vec2(position.x, position.z) / cellSize;
    // Tested before the conversion, which would turn -0.5 and 0.5 alike into 0. With cells of 10,
    // x = -5 gives column 0 and x = 37 column 3, while x = -10 is outside. NaN fails the
    // comparisons and also ends up as (-1, -1), which Contains refuses.
    const bool inside = cell.x > -1 && cell.x < float(width) && cell.y > -1 && cell.y < float(height);
    return inside ? ivec2(cell) : ivec2(-1);
}

SceneObject* Map::CellAt(int x, int y) const {
    // In a grid 8 wide, cell (3, 2) is at index 3 + 2 * 8 = 19. ElementAt covers the time before
    // the first tile, when the array may still be empty.
    const auto* cell = Contains(x, y) ? ElementAt(m_arCells, x + y * width) : nullptr;
    return cell ? cell->Get() : nullptr;
}

void Map::ReplaceCell(vec3 vPos, const Template<>& prefab) {
    const ivec2 cell = CellOf(vPos);
    ReplaceCell(cell.x, cell.y, prefab);
}

void Map::ReplaceCell(int iX, int iY, const Template<>& prefab) {
    if (!Contains(iX, iY))
        return;
    SceneObject& tile = prefab.Instantiate();
    // The old tile is looked up and its rotation copied before it is discarded and InsertTile
    // overwrites its handle.
    SceneObject* old = CellAt(iX, iY);
    tile.SetRotation(old ? old->Rotation() : kNoRotation);
    if (old)
        Discard(*old);
    // Has to precede InsertTile, whose update may already make the brush pick a variant by this
    // id.
    if (auto* brush = tile.Get<TileBrushEx>())
        brush->m_iVariantId = prefab.Prototype().Get<TileBrushEx>()->m_iVariantId;
    InsertTile(iX, iY, tile);
}

void Map::InsertTile(int x, int y, SceneObject& tile) {
    if (!Contains(x, y))
        return;
    // The middle of the cell: with cells of 10, (3, 2) lies at (35, 0, 25).
    tile.SetPosition(vec3(float(x) + 0.5f, 0, float(y) + 0.5f) * cellSize);
    // A brush turns its piece relative to the tile, so a rotated tile would make the piece open
    // towards the wrong sides. This overrides the rotation that ReplaceCell carried over.
    if (tile.Get<TileBrush>())
        tile.SetRotation(kNoRotation);
    // Keeps the world position just set, wherever the map's own object stands.
    tile.SetParent(&Object(), SceneObject::Keep::World);
    m_arCells.resize(std::size_t(width) * std::size_t(height));
    m_arCells[x + y * width] = tile;
    OnUpdateTile(x, y);
}

void Map::RotateCell(vec3 vPos) {
    const ivec2 at = CellOf(vPos);
    const SceneObject* cell = CellAt(at.x, at.y);
    // For an empty cell the rotation passed makes no difference, since the overload finds nothing
    // to turn.
    RotateCell(at.x, at.y, cell ? QuarterTurned(*cell) : kNoRotation);
}

void Map::RotateCell(int iX, int iY, quat rot) {
    if (SceneObject* cell = CellAt(iX, iY))
        cell->SetRotation(rot);
    OnUpdateTile(iX, iY);
}

// Calls itself through RequestUpdate for as long as brushes change. This ends because a shape
// depends on which neighbours are present and not on their shapes, so a second update of the same
// brush answers false. The diagonals are included because they decide between a cross and a filled
// tile.
void Map::OnUpdateTile(int x, int y) {
    static constexpr std::pair<int, int> kAround[] = {{-1, -1}, {-1, 0}, {0, -1}, {1, 1}, {1, 0},
                                                      {0, 1},   {-1, 1}, {1, -1}, {0, 0}};
    if (!Contains(x, y))
        return;
    for (const auto& [dx, dy] : kAround)
        RequestUpdate(x + dx, y + dy);
}

void Map::RequestUpdate(int x, int y) {
    const SceneObject* cell = CellAt(x, y);
    auto* brush = cell ? cell->Get<TileBrush>() : nullptr;
    if (brush && brush->UpdateTile(x, y, *this))
        OnUpdateTile(x, y);
}

TileBrush* Map::GetTileBrush(int x, int y, std::string_view name) const {
    if (!Contains(x, y))
        return nullptr;
    const SceneObject* cell = CellAt(x, y);
    if (!cell) {
        Log::Error("Found NULL cell ({},{}) - index:{}", x, y, x + y * width);
        return nullptr;
    }
    auto* brush = cell->Get<TileBrush>();
    // The list consulted is that of the brush on this cell, so joining can be one-sided: a wall
    // that lists "road" is joined by roads, but joins them itself only if they list its name.
    return brush && (cell->Name() == name || std::ranges::count(brush->Neighbors, name) > 0) ? brush : nullptr;
}

std::vector<SceneObject*> Map::GetEnvObjects(vec3 vPos, float fRadiuse) const {
    std::vector<SceneObject*> found;
    for (const Handle<SceneObject>& object : m_arEnv) {
        // Measured in all three dimensions, so height counts, and an object at exactly the radius
        // is left out.
        if (object && glm::distance(object->Position(), vPos) < fRadiuse)
            found.push_back(object.Get());
    }
    return found;
}

SceneObject& Map::AddEnvObj(vec3 vPos, const Template<>& prefab, quat rot, bool bWhithDelete) {
    if (bWhithDelete) {
        // Removes the first match in list order, not the nearest, and does so before the new
        // object is added, which would otherwise be among the candidates.
        if (const auto standing = GetEnvObjects(vPos, kSameSpot); !standing.empty())
            RemoveEnv(*standing.front());
    }
    SceneObject& object = prefab.Instantiate(vPos, rot, &Object());
    m_arEnv.emplace_back(object);
    return object;
}

void Map::RemoveEnv(SceneObject& object) {
    std::erase(m_arEnv, Handle<SceneObject>(object));
    Discard(object);
}

void Map::RemoveEnvObj(vec3 vPos, const Template<>&, float fBrushSize) {
    // Walks a separate list of the matches, so RemoveEnv can erase from m_arEnv during the loop.
    for (SceneObject* object : GetEnvObjects(vPos, fBrushSize))
        RemoveEnv(*object);
}

void Map::RotateEnvObj(vec3 vPos, const Template<>&) {
    for (SceneObject* object : GetEnvObjects(vPos, kSameSpot))
        object->SetRotation(QuarterTurned(*object));
}

void Map::EnableEnv(bool bEnable) {
    for (const Handle<SceneObject>& object : m_arEnv) {
        if (object)
            object->SetActive(bEnable);
    }
}

void Map::FillEnv(float fFill) {
    for (const Handle<SceneObject>& object : m_arEnv) {
        // Each object has its own draw, so 0.25 of 200 objects shows about 50 rather than exactly
        // 50.
        if (object)
            object->SetActive(Random::Shared().Value() <= fFill);
    }
}

} // namespace qv
