#pragma once

#include "gameplay/BattleViews.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Widget.h"

#include <array>
#include <unordered_map>

namespace qv::UI::MiniMap {

enum class ETileType {
    eCOLOR_FILL,
    eBASE,
    eLOCAL_PLAYER,
    eENAMY_PLAYER,
    eFRIEND_PLAYER,
    eWEAPON_BONUS,
    eALTWEAPON_BONUS,
    eHEAL_BONUS
};

/// Shows its object as a tile of the level's grid minimap while it is enabled. In a level without one it does nothing.
class SimpleElement : public Component {
public:
    ETileType m_eType = ETileType::eCOLOR_FILL;
    /// Multiplied into the tile's own.
    Color m_color;
    int m_iLayerId = 0;
    /// The object moves, and its tile follows.
    bool m_updatePos = false;

private:
    void WhenEnabled() override { StartRoutine(Track()); }
    void WhenDisabled() override;
    void WhenDestroyed() override;
    Routine Track();
};

struct TileInfo {
    Handle<Widget> m_element;
};

/// The grid minimap: one tile for each SimpleElement, on the cell of the rules' Map that its object is in. World z runs
/// along the layers' x and world x down their y; team 1 sees it all turned round.
class View final : public TeamMap {
public:
    /// The rules' grid minimap; null in a level without one.
    static View* Current();

    void SetTeam(int iTeam) override;
    void RebuildMap();

    void OnEnableTile(const SimpleElement& element);
    void OnDisableTile(const SimpleElement& element);
    void OnDestroyTile(const SimpleElement& element);
    void UpdatePos(const SimpleElement& element);
    void SetPos(const SimpleElement& element, const TileInfo& tile) const;

    /// Null for a marker that has none.
    Widget* TileOf(const SimpleElement& element) const;

    /// By ETileType.
    std::array<Template<Widget>, 8> m_arPrefabs;
    std::vector<Handle<SceneObject>> m_layers;
    QV_REQUIRED_WITH_BASE(TeamMap, m_layers)
    /// From one cell to the next, in the layers' units.
    int m_iCellSize = 10;

private:
    struct Entry {
        Handle<const SimpleElement> marker;
        TileInfo tile;
    };

    /// The keys only identify; a marker is reached through its handle.
    std::unordered_map<const SimpleElement*, Entry> m_arTiles;
    int m_iTeam = 0;
};

} // namespace qv::UI::MiniMap
