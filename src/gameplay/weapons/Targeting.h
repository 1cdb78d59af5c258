#pragma once

#include "gameplay/battle/ItemView.h"

#include <optional>

namespace qv {

class ForeignPlayer;

namespace Core::Weapon {

/// Gives one of the local player's weapons its own rules for when and where it fires. This base never fires.
class TargeringModule : public Component {
public:
    /// Whether a bullet needs GetTarget to name an avatar.
    virtual bool UseTarget() const { return true; }
    virtual void Init(WeaponController& weapon);
    virtual bool IsCanAutoAttack() const { return false; }
    virtual void OnUpdate() {}
    virtual void OnShoot() {}
    /// Towards the automatic shot, which comes at 1.
    virtual float GetProgress() const { return 0; }
    virtual ForeignPlayer* GetTarget() const { return nullptr; }
    virtual bool IsInTargeting() const { return false; }
    virtual bool IsCanBeginFire() const { return false; }
    /// Where a bullet starts instead of the muzzle.
    virtual std::optional<vec3> GetBulletSpawnPoint() const { return std::nullopt; }

protected:
    Handle<WeaponController> m_weapon;
};

/// Lays a mine where the avatar stands.
class MinePlaceTargeting final : public TargeringModule {
public:
    bool UseTarget() const override { return false; }
    bool IsCanAutoAttack() const override { return true; }
    float GetProgress() const override { return 1; }
    bool IsInTargeting() const override { return true; }
    bool IsCanBeginFire() const override { return true; }
    std::optional<vec3> GetBulletSpawnPoint() const override;
};

/// Fires by itself only after the aim has rested on an enemy for a while.
class SniperTargeting final : public TargeringModule {
public:
    void Init(WeaponController& weapon) override;
    bool IsCanAutoAttack() const override { return m_delayTime < m_timeAccum; }
    void OnUpdate() override;
    void OnShoot() override { m_timeAccum = 0; }
    float GetProgress() const override { return m_timeAccum / m_delayTime; }
    bool IsInTargeting() const override { return true; }
    bool IsCanBeginFire() const override { return true; }

    float m_delayTime = 2;

private:
    float m_oldCheckWeaponTime = 0;
    float m_timeAccum = 0;
};

/// Holds the settings of a homing lock, and behaves as the base.
class SelfTargetMissile final : public TargeringModule {
public:
    enum class State { FIND, TARGETING, TARGET_LOCKED };

    float m_targetingTime = 0;
    float m_distance = 0;
    float m_angle = 0;
    LayerMask m_layerMask = 0;
    Handle<ForeignPlayer> m_target;
    State m_state = State::FIND;
    float m_startTargetingTime = 0;
    float m_oldFindTargetTime = 0;
};

} // namespace Core::Weapon
} // namespace qv
