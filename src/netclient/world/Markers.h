#pragma once

#include "netclient/world/SceneObjectWrapper.h"

// Scene objects that only the server acts on; the client stores their fields.
namespace qv::MMO::Client::World::Objects {

class ActivationTrigger final : public SceneObjectWrapper {
public:
    Common::World::SceneObjectTypes::EActivationRule activationRule{};
    /// The size of its box.
    Common::Vec3 bound;
    /// The ids of the scene objects that it activates.
    std::vector<int> objects;
    QV_SCENE_OBJECT(ActivationTrigger, activationRule, bound, objects)
};

class PlayerSpawnPoint final : public SceneObjectWrapper {
public:
    int teamId = 0;
    QV_SCENE_OBJECT(PlayerSpawnPoint, teamId)
};

class StaticCannon final : public SceneObjectWrapper {
public:
    int teamId = 0;
    float radius = 0;
    int weaponId = 0;
    int vehicleId = 0;
    float bulletSpawnOffsetX = 0;
    float bulletSpawnOffsetY = 0;
    QV_SCENE_OBJECT(StaticCannon, teamId, radius, weaponId, vehicleId, bulletSpawnOffsetX, bulletSpawnOffsetY)
};

} // namespace qv::MMO::Client::World::Objects

namespace qv::MMO::Server::World::Objects {

class BuffArea final : public Client::World::Objects::SceneObjectWrapper {
public:
    int teamId = 0;
    float radius = 0;
    float cooldown = 0;
    int interactorId = 0;
    float power = 0;
    QV_SCENE_OBJECT(BuffArea, teamId, radius, cooldown, interactorId, power)
};

} // namespace qv::MMO::Server::World::Objects
