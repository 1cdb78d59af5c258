/*
 * Mirrors the level's markers as tiles on a grid. A SimpleElement reports to the current View as
 * it is enabled, disabled and destroyed, and its tile is made or shown again, hidden, or removed.
 * SetPos does all the placing, for a single marker as well as for RebuildMap after a change of
 * team.
 */
#include "ui/battle/minimap/View.h"

#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "gameplay/map/Map.h"
#include "gameplay/rules/GameRules.h"
#include "platform/widgets/Image.h"

namespace qv::UI::MiniMap {
View* View::Current() {
    const GameRules* rules = Game::Instance().Rules();
    // The rules may hold another kind of map, and the cast then gives null just as if there were
    // none.
    return rules ? dynamic_cast<View*>(rules->MiniMap()) : nullptr;
}

Routine SimpleElement::Track() {
    // The rules register as they start, which for a level's own markers is after they were enabled.
    co_await Wait::NextFrame();
    if (View* view = View::Current())
        view->OnEnableTile(*this);
    // A marker that stays put leaves the loop at once; its tile was placed when it registered.
    while (m_updatePos) {
        if (View* view = View::Current())
            view->UpdatePos(*this);
        co_await Wait::NextFrame();
    }
}

void SimpleElement::WhenDisabled() {
    // Also calls off a registration still waiting for its frame; there is then no tile to hide.
    StopRoutines();
    if (View* view = View::Current())
        view->OnDisableTile(*this);
}

void SimpleElement::WhenDestroyed() {
    if (View* view = View::Current())
        view->OnDestroyTile(*this);
}

void View::SetTeam(int iTeam) {
    m_iTeam = iTeam;
    RebuildMap();
}

void View::RebuildMap() {
    for (const auto& [key, entry] : m_arTiles) {
        if (entry.marker)
            SetPos(*entry.marker, entry.tile);
    }
}

Widget* View::TileOf(const SimpleElement& element) const {
    const Entry* entry = ValueAt(m_arTiles, &element);
    // The key is a bare address that a later marker could reuse, so an entry counts only while its
    // own marker lives.
    return entry && entry->marker ? entry->tile.m_element.Get() : nullptr;
}

void View::OnEnableTile(const SimpleElement& element) {
    if (Widget* known = TileOf(element)) {
        known->Object().SetActive(true);
        return;
    }
    // Both lookups are checked: a layer id outside m_layers throws.
    Widget& tile = m_arPrefabs.at(std::size_t(element.m_eType)).Instantiate(&*m_layers.at(element.m_iLayerId));
    tile.Object().SetLocalScale(vec3(1));
    if (auto* image = tile.Object().Get<Image>())
        image->SetColor(image->GetColor() * element.m_color);
    // Stored before UpdatePos, which finds the tile through this entry.
    m_arTiles[&element] = {element, {tile}};
    UpdatePos(element);
}

void View::OnDisableTile(const SimpleElement& element) {
    if (Widget* tile = TileOf(element))
        tile->Object().SetActive(false);
}

void View::OnDestroyTile(const SimpleElement& element) {
    if (Widget* tile = TileOf(element))
        tile->Object().Destroy();
    m_arTiles.erase(&element);
}

void View::UpdatePos(const SimpleElement& element) {
    SetPos(element, {TileOf(element)});
}

void View::SetPos(const SimpleElement& element, const TileInfo& tile) const {
    const GameRules* rules = Game::Instance().Rules();
    const Map* map = rules ? rules->Map() : nullptr;
    if (!map || !tile.m_element)
        return;
    const vec3 position = element.Object().Position();
    // With cells of 10, x 37 and z 52 give cell (3, 5). For team 1 on a map of 20 by 20 that
    // becomes (16, 14).
    vec2 cell = glm::trunc(vec2(position.x, position.z) / map->cellSize);
    if (m_iTeam == 1)
        cell = vec2(map->width - 1, map->height - 1) - cell;
    // At a cell size of 10 those two cells land at (50, -30) and (140, -160).
    tile.m_element->Object().SetLocalPosition(vec3(cell.y, -cell.x, 0) * float(m_iCellSize));
}

} // namespace qv::UI::MiniMap
