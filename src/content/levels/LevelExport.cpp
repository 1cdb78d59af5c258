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

void ExportGrid(const Rect& area, const std::filesystem::path& folder) {
    auto& grid = Handle(SceneObject::Find(kObstaclesName))->Add<Hex::Grid>();
    grid.SetEnabled(false);
    grid.m_fRadius = kHexRadius;
    grid.m_iWidth = int(area.Size().x / (1.5f * kHexRadius));
    grid.m_iHeight = int(area.Size().y / (std::sqrt(3.0f) * kHexRadius));
    grid.m_dataFolder = folder;
    grid.Generate();
    grid.RecalcHeight();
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
