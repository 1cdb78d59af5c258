#pragma once

#include "netclient/world/SceneObjectWrapper.h"
#include "platform/scene/Template.h"

// Scene objects that drop, fly or break when the server says so. The level sets their `m_` fields.
namespace qv::MMO::Client::World::Objects {

class AirDropSpawn final : public SceneObjectWrapper {
public:
    float animationTime = 0;
    QV_SCENE_OBJECT(AirDropSpawn, animationTime)

    /// Carries an Animator with the state "airdrop". Each drop leaves one copy behind.
    Template<> m_dropViewPref;
    QV_REQUIRED_WITH_BASE(SceneObjectWrapper, m_dropViewPref)

    void HandleEvent(int eventId, const Hashtable& parameters) override;

private:
    Handle<SceneObject> m_dropView;
};

/// Flies to its target in an arc while it is switched on, and explodes when it is switched off.
class BigRoket final : public SceneObjectWrapper {
public:
    Handle<SceneObjectWrapper> targetObject;
    QV_SCENE_OBJECT(BigRoket, targetObject)

    Template<> explosionEffect;
    QV_REQUIRED_WITH_BASE(SceneObjectWrapper, targetObject, explosionEffect)

private:
    // Not at its start: a rocket that waits switched off may be launched and stopped before it has one.
    void WhenCreated() override { m_vStartPosition = Object().Position(); }
    void OnEnabledChanged() override;
    void EachFrame() override;

    vec3 m_vStartPosition;
    float m_fLaunchTime = 0;
};

class Destroyable final : public SceneObjectWrapper {
public:
    enum class EDamageAnimMode {
        NONE,
        /// Sinks a step with every change of `hp`.
        UNDERGROUND,
        /// Shows m_hpFrames[hp] alone.
        FRAMES
    };

    int hp = 0;
    int hpMax = 0;
    int teamId = 0;
    bool isDead = false;
    Common::Vec3 bound;
    QV_SCENE_OBJECT(Destroyable, hp, hpMax, teamId, isDead, bound)

    /// Takes effect only together with m_damageEffect.
    EDamageAnimMode m_eDamageAnimMode = EDamageAnimMode::NONE;
    // Pooled effects, both optional. Without m_damageEffect a change of `hp` shows nothing at all.
    Template<> m_damageEffect;
    Template<> m_destroyEffect;
    /// Optional: the ruin that stands in while the object is switched off.
    Template<> m_replaceObject;
    /// Only for the FRAMES mode.
    std::vector<Handle<SceneObject>> m_hpFrames;

    void HandleEvent(int eventId, const Hashtable& parameters) override;

private:
    void OnPropertyChanged(const std::string& name) override;
    void OnEnabledChanged() override;
    void ShowFrame();
    void PlayEffect(const AnyTemplate& effect) const;

    Handle<SceneObject> m_replaceObjInstance;
};

} // namespace qv::MMO::Client::World::Objects
