/*
 * Builds a minimap out of tiles and marks the level objects that it shows. A mark is a
 * SimpleElement on such an object: its type stands for one of the view's tile templates and its
 * layer for one of the view's layers. AddGridMinimap readies the view and stores it in the rules
 * before it marks terrain and places; avatars get their marks separately, through
 * AddAvatarMarkers.
 */
#include "content/hud/minimap/GridMinimap.h"

#include "content/hud/minimap/MapMarks.h"
#include "gameplay/map/Map.h"
#include "gameplay/map/TileBrush.h"
#include "gameplay/rules/Modes.h"
#include "netclient/world/Markers.h"
#include "platform/physics/Collider.h"
#include "staticdb/Enums.h"
#include "ui/battle/minimap/AvatarMarkers.h"
#include "ui/battle/minimap/View.h"

namespace qv::content {
namespace {

using UI::MiniMap::ETileType;
using UI::MiniMap::SimpleElement;

// The view's layers are created in this order, so later ones lie on top and the player's own dot
// covers the others. The count must stay last.
enum TileLayer { kTerrainTiles, kPlaceTiles, kAvatarTiles, kOwnTile, kTileLayerCount };

/// The grid has the player's own side to the right; this brings it to the bottom.
constexpr float kGridTurn = -90;
constexpr Color kFieldColor = Color::Hex(0x2E5A3C, 0.92f);
constexpr Color kRoadTileColor = Color::Hex(0x7C8A78);
constexpr Color kWallTileColor = Color::Hex(0x16261E);

SimpleElement& Mark(SceneObject& object, ETileType type, TileLayer layer, Color color = kWhite) {
    auto& marker = object.Add<SimpleElement>();
    marker.m_eType = type;
    marker.m_iLayerId = layer;
    marker.m_color = color;
    return marker;
}

Template<Widget> TileTemplate(std::string name, std::function<void(const UiNode&)> build) {
    return {std::move(name), [build](SceneObject& root) {
                build(UiNode::Becoming(root));
                // Cancels the turn of the grid, -90 + 90 = 0, so flags and icons stand upright.
                root.SetLocalEuler({0, 0, -kGridTurn});
            }};
}

/// In the order of ETileType.
std::array<Template<Widget>, 8> TileTemplates(float cell) {
    const auto dot = [](std::string name, Color color, float size) {
        return TileTemplate(std::move(name), [=](const UiNode& root) { AddDot(root, color, size); });
    };
    const auto icon = [](std::string name, Glyph glyph, Color color) {
        return TileTemplate(std::move(name), [=](const UiNode& root) { root.Icon({}, glyph, 11).Tint(color); });
    };
    // The cell and the base plate are white so that a marker's colour can tint them; the other
    // tiles bring their own colours.
    return {TileTemplate("Cell", [cell](const UiNode& root) { root.Block({}, kWhite).Size(cell, cell); }),
            TileTemplate("Base", [](const UiNode& root) { AddBaseMark(root, 20); }),
            dot("Me", theme::kGold, 13),
            dot("Enemy", theme::kEnemy, 10),
            dot("Friend", theme::kFriend, 10),
            icon("Weapon", Glyph::Gun, theme::kMutedText),
            icon("Grenade", Glyph::Grenade, theme::kMutedText),
            icon("Healing", Glyph::Plus, theme::kGood)};
}

/// On objects of their own, since the map drops the cells whose looks have been merged into the scenery.
void MarkTerrain(const Map& map) {
    SceneObject& marks = SceneObject::Create("Minimap marks");
    for (const Handle<SceneObject>& cell : map.m_arCells) {
        // Skips empty entries and cells without a TileBrush. A collider in the cell makes it a
        // wall; otherwise it counts as road.
        if (cell && cell->Get<TileBrush>()) {
            const Color color = cell->GetInChildren<Collider>() ? kWallTileColor : kRoadTileColor;
            Mark(marks.AddChild(cell->Name(), cell->Position()), ETileType::eCOLOR_FILL, kTerrainTiles, color);
        }
    }
}

void MarkPlaces(const Rules::DestroyBase& rules) {
    using namespace MMO::Server::World::Objects;
    const SceneObject& level = rules.Object().Root();
    for (const BonusGenerator* generator : level.GetAllInChildren<BonusGenerator>()) {
        // Relies on the order of the enum: GRENATE_LOW and each type after it count as grenades.
        const bool grenades = generator->bonusType >= int(StaticData::Bonuses::EBonusType::GRENATE_LOW);
        if (generator->m_view)
            Mark(*generator->m_view, grenades ? ETileType::eALTWEAPON_BONUS : ETileType::eWEAPON_BONUS, kPlaceTiles);
    }
    for (const BuffArea* area : level.GetAllInChildren<BuffArea>())
        Mark(area->Object(), ETileType::eHEAL_BONUS, kPlaceTiles);

    for (const auto& base : {rules.m_redFlag, rules.m_blueFlag}) {
        // Two marks lie on each base and ShowToOneSide picks between them, so one base has the
        // friend colour for its own team and the enemy colour for the other.
        for (const bool own : {true, false}) {
            SceneObject& mark = base->Object().AddChild("Minimap mark");
            Mark(mark, ETileType::eBASE, kPlaceTiles, own ? theme::kFriend : theme::kEnemy);
            ShowToOneSide(mark, base->teamId, own);
        }
    }
}

} // namespace

void AddGridMinimap(const UiNode& place, Rules::DestroyBase& rules) {
    const Map& map = *rules.Map();
    const auto field = place.Card("Grid", kFieldColor, 10);
    const Ui<> grid = field.Clip("Window").Group("Cells");
    grid.Object().SetLocalEuler({0, 0, kGridTurn});
    field.Shape("Edge", theme::RoundedOutline(10), kWhite.WithAlpha(0.75f));

    auto& view = field.Add<UI::MiniMap::View>();
    // Rounded down to whole units so that the longer side fits: a field 250 wide and a map of 30
    // by 20 give 250 / 30 = 8. The 1 prevents a division by zero on an empty map.
    view.m_iCellSize = int(field.Area().Width()) / std::max({map.width, map.height, 1});
    const auto cell = float(view.m_iCellSize);
    view.m_arPrefabs = TileTemplates(cell);
    // Shifts each layer by half the distance between its outermost cells, which centres them. A
    // map of 30 by 20 with cells of 8 gives (-19, 29) * 8 / 2 = (-76, 116); height goes into x and
    // width into y, along the grid's turned axes.
    for (int layer = 0; layer < kTileLayerCount; ++layer)
        view.m_layers.push_back(
            grid.Group("Layer").At(Anchor::Centre, vec2(1 - map.height, map.width - 1) * cell / 2.0f, {}));
    rules.m_miniMap = view;

    MarkTerrain(map);
    MarkPlaces(rules);
}

void AddAvatarMarkers(SceneObject& avatar) {
    const auto addMarker = [&](ETileType type, TileLayer layer) {
        SceneObject& object = avatar.AddChild("Minimap mark");
        // Inactive before the marker is added, so an avatar starts without a mark; AvatarMarkers
        // holds the three to choose from.
        object.SetActive(false);
        Mark(object, type, layer).m_updatePos = true;
        return &object;
    };
    auto& markers = avatar.Add<UI::MiniMap::AvatarMarkers>();
    markers.m_own = addMarker(ETileType::eLOCAL_PLAYER, kOwnTile);
    markers.m_friend = addMarker(ETileType::eFRIEND_PLAYER, kAvatarTiles);
    markers.m_enemy = addMarker(ETileType::eENAMY_PLAYER, kAvatarTiles);
}

} // namespace qv::content
