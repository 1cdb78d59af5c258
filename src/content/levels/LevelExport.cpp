/*
 * Loads a level as the game would and saves its scene description and its walkable cells.
 * ExportLevel registers the assets and levels before loading, steps the engine once, then saves
 * the scene and takes the area for the grid from the level's LevelPicture. The grid is generated
 * over the obstacles, and cells beyond the limit are blocked before it is saved.
 */
#include "content/levels/LevelExport.h"

#include "content/battle/BattleAssets.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelPicture.h"
#include "content/levels/Levels.h"
#include "gameplay/hex/Grid.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"

#include <fmt/format.h>

namespace qv::content {
namespace {

constexpr float kHexRadius = 1.5f;

/// Whether a point on the ground lies inside the ring of points, by the even-odd rule.
bool IsWithin(const std::vector<vec2>& ring, vec2 point) {
    bool within = false;
    // `j` trails `i` by one and starts at the last point, which closes the ring. In a square from
    // (0, 0) to (4, 4), the point (1, 2) has only the side at x = 4 to its right, one crossing, so
    // it is inside; (5, 2) has none. An empty ring contains nothing.
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const vec2& a = ring[i];
        const vec2& b = ring[j];
        // The first test also rules out level edges, for which the division would be by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            within = !within;
    }
    return within;
}

/// The limit is no obstacle that stands on cells, so a server would send its walkers out to sea without this.
void BlockBeyondTheLimit(Hex::Grid& grid) {
    // The ring runs through the middles of the walls and depends on their order around the level;
    // shuffled children would make it cross itself.
    std::vector<vec2> ring;
    for (const SceneObject* side : Handle(SceneObject::Find(kLimitName))->Children())
        ring.emplace_back(side->Position().x, side->Position().z);
    for (const auto& column : grid.Cells())
        for (const Hex::CellPtr& cell : column)
            if (!IsWithin(ring, {cell->WorldPos().x, cell->WorldPos().z}))
                cell->SetType(Hex::EType::NOT_PASS);
}

void ExportGrid(const Rect& area, const std::filesystem::path& folder) {
    auto& grid = Handle(SceneObject::Find(kObstaclesName))->Add<Hex::Grid>();
    grid.SetEnabled(false);
    grid.m_fRadius = kHexRadius;
    // Columns stand 1.5 radii apart and the cells of a column √3 radii apart. An area of 200 by
    // 200 gives 88 columns of 76 cells, rounded down.
    grid.m_iWidth = int(area.Size().x / (1.5f * kHexRadius));
    grid.m_iHeight = int(area.Size().y / (std::sqrt(3.0f) * kHexRadius));
    grid.m_dataFolder = folder;
    grid.Generate();
    grid.RecalcHeight();
    // Comes after the cells exist and their heights are set, so that those steps cannot undo the
    // blocking.
    BlockBeyondTheLimit(grid);
    grid.Save();
}

} // namespace

void ExportLevel(Engine& engine, std::string_view level, const std::filesystem::path& folder) {
    RegisterBattleAssets();
    RegisterLevels();
    if (!Scenes::Load(level))
        throw Failure(fmt::format("There is no level \"{}\"", level));
    engine.Step();

    const Handle scene = SceneObject::FindComponent<MMO::Client::World::Scene>();
    std::filesystem::create_directories(folder);
    if (!scene->Save((folder / fmt::format("{}.scene.xml", level)).string()))
        throw Failure(fmt::format("The level \"{}\" has no rules", level));
    ExportGrid(Handle(scene->Object().Get<LevelPicture>())->area, folder);
}

} // namespace qv::content
