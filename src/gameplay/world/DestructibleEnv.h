#pragma once

#include "platform/scene/Template.h"

namespace qv {

enum class MoveMode { NONE, RANDOM_WALK, TREE, TRASH, WATER_TOWER, COUNT };

/// Scenery that avatars crush or knock over, on this client only. Its object carries a rigid body and a trigger. From
/// its start on, the battle's pool keeps it switched off unless the local player is near.
class DestructibleEnv : public Component {
public:
    int CellPosX() const { return m_cell.x; }
    int CellPosY() const { return m_cell.y; }
    void SetCellPos(int x, int y) { m_cell = {x, y}; }

    MoveMode m_eMoveMode = MoveMode::NONE;
    /// The length of a walker's step.
    float m_fSpeed = 0;
    /// How far a walker strays on x and on z before it turns back.
    float m_fMoveDist = 0;
    /// A pooled effect. Without one, only trash is ever destroyed.
    Template<> m_deathEffect;
    /// Puts the body to sleep whenever the object is shown.
    bool m_bRest = false;

private:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenTriggerEntered(Collider& other) override;

    Routine Walk();
    Routine WatchTree();
    Routine WatchTower();
    /// Returns `direction`.
    vec3 Face(vec3 direction);
    bool HasStrayed(vec3 from, float distance) const;
    /// Leaves the death effect in its place, and returns that. Null when there is none.
    SceneObject* Break(float effectTime);

    ivec2 m_cell{0};
};

/// Shows only the destructible scenery around the local player. Game makes one for each battle.
class DestructibleEnvPoolObj : public Component {
public:
    /// World units.
    static constexpr int iCellSize = 10;
    /// Cells that are fewer than this many from the player's, on both axes, are shown.
    static constexpr int iCameraSize = 8;
    static constexpr int kGridSide = 100;

    struct Cell {
        int x = 0;
        int y = 0;
        std::vector<Handle<DestructibleEnv>> m_arObjects{};
        /// Set once it is among the cells that the pool walks.
        bool m_bIsActive = false;
    };

    /// False for an object outside the grid, which the pool leaves alone.
    bool Add(DestructibleEnv& env);
    void Remove(const DestructibleEnv& env);
    void UpdateCells();
    static void EnabledCell(const Cell& cell, bool bEnable);

private:
    void WhenStarted() override;
    /// Null outside the grid.
    std::unique_ptr<Cell>* SlotAt(ivec2 index);

    std::vector<std::unique_ptr<Cell>> m_arAllDestructible{std::size_t(kGridSide) * kGridSide};
    std::vector<Cell*> m_arActiveCells;
    std::vector<Cell*> m_arCurrFrameActiveCells;
};

} // namespace qv
