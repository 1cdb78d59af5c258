#pragma once

#include "netclient/world/SceneObjectWrapper.h"
#include "platform/core/Color.h"

namespace platform {
class Material;
class ParticleEmitter;
} // namespace platform

// The scene objects that a match is fought over. The level sets their `m_` fields and may leave any of them empty.
namespace qv::MMO::Server::World::Objects {

/// A place where pick-ups appear.
class BonusGenerator final : public Client::World::Objects::SceneObjectWrapper {
public:
    /// A position in the pick-up catalogue. A level starts it at -1 where a failed draw should offer nothing.
    int bonusId = 0;
    bool haveBonus = false;
    float cooldown = 0;
    float radius = 0;
    int fixedBonusId = -1;
    /// An EBonusType.
    int bonusType = 0;
    QV_SCENE_OBJECT(BonusGenerator, bonusId, haveBonus, cooldown, radius, fixedBonusId, bonusType)

    bool m_autoPickUp = false;
    /// Optional: shown while there is a pick-up.
    Handle<SceneObject> m_view;
    /// The new `bonusId`; raised only when there is a view.
    Signal<int> onChangeBonus;

    /// Draws `bonusId` from the generator's tier. The epic tier leaves it as it is half of the time.
    void GenRandomBonus();

private:
    std::vector<Field> LevelFields() override { return {{"m_autoPickUp", &m_autoPickUp}}; }
    void OnPropertyChanged(const std::string& name) override;
};

/// A capture point. It tints every mesh and particle effect below it as a friend's, an enemy's or nobody's, and stays
/// silent until the local avatar exists.
class DominationPoint final : public Client::World::Objects::SceneObjectWrapper {
public:
    /// 0 while it is neutral.
    int teamId = 0;
    float captureProgress = 0;
    int captureTeam = 0;
    float radius = 0;
    float captureSpeed = 0;
    QV_SCENE_OBJECT(DominationPoint, teamId, captureProgress, captureTeam, radius, captureSpeed)

    // One of these three is shown: neutral, friend, enemy.
    Handle<SceneObject> m_initPoint;
    Handle<SceneObject> m_frendPoint;
    Handle<SceneObject> m_enamyPoint;
    /// Shown during a capture.
    Handle<SceneObject> m_captureState;
    QV_REQUIRED_WITH_BASE(Client::World::Objects::SceneObjectWrapper, m_initPoint, m_frendPoint, m_enamyPoint,
                          m_captureState)
    std::string m_name;
    Signal<float> onChangeCaptureProgress;
    Signal<int> onChangeTeam;

    void OnSpawnLocalPlayer(Client::Item& avatar) override;

private:
    std::vector<Field> LevelFields() override { return {{"m_name", &m_name}}; }
    void OnStart() override;
    void OnPropertyChanged(const std::string& name) override;
    void ShowOwner(int localTeam);
    void Tint(Color color);

    std::shared_ptr<Material> m_colorizeMaterial;
    std::vector<Handle<ParticleEmitter>> m_pointDecorPaticles;
};

/// The shrinking battle area. A centre's Y is the world's z.
class GameZone final : public Client::World::Objects::SceneObjectWrapper {
public:
    float radius = 0;
    float centerX = 0;
    float centerY = 0;
    float speed = 0;
    float startDelay = 0;
    float targetRadius = 0;
    float targetCenterX = 0;
    float targetCenterY = 0;
    QV_SCENE_OBJECT(GameZone, radius, centerX, centerY, speed, startDelay, targetRadius, targetCenterX, targetCenterY)

    // The views are optional, as the zone's rules go on without them.
    /// The ring along the border.
    Handle<ParticleEmitter> m_view;
    /// Nothing reads it.
    Handle<ParticleEmitter> m_targetView;
    /// The ground's material, which draws the dead zone from "_DeadZoneParams".
    std::shared_ptr<Material> m_sceneMaterial;

private:
    void OnObjEnable() override { ClearBorder(); }
    void OnObjDisable() override { ClearBorder(); }
    void OnPropertyChanged(const std::string& name) override;
    Routine AnimateRadius(float target);
    void DrawBorder(vec2 center, float drawnRadius);
    void ClearBorder();

    float m_oldRadius = 1000;
};

} // namespace qv::MMO::Server::World::Objects
