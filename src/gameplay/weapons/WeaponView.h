#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ParticleEmitter;
}

namespace qv {
namespace Core::Weapon {

enum class EWeaponAnimationType { NONE, MOVE_BACK, ROTATE, PARTICLES, SAW, HIDE };

/// A weapon's model: on a slot, in the hands, lying in the level or on a screen.
class WeaponView : public Component {
public:
    /// True mirrors it for the right hand.
    void Init(bool isRigth);
    void BeginFire() { StartRoutine(AnimateFire(true)); }
    void PlayFireAnimation() { StartRoutine(AnimateFire(false)); }
    void EndFire();
    /// Switches the emitters of a PARTICLES model.
    void SetModuleActive(bool active);

    Handle<SceneObject> m_bulletSpawnPoint;
    EWeaponAnimationType m_animType = EWeaponAnimationType::NONE;
    /// MOVE_BACK: the recoil along the model's x axis.
    float m_animationPower = 0;
    /// MOVE_BACK: seconds of one swing. ROTATE and SAW: degrees a second. HIDE: seconds hidden.
    float m_animationTime = 0;
    /// What turns (for SAW, its first child), hides, or holds the emitters; empty for the other kinds.
    Handle<SceneObject> m_animationElement;
    /// Optional; mirrored for a weapon held on the right.
    Handle<SceneObject> m_reflectModel;
    QV_REQUIRED(m_bulletSpawnPoint)
    /// How it lies in the level.
    vec3 m_spawnElerAngles;
    /// Shots start at `m_spawnPointOffset` from the avatar instead of at the muzzle.
    bool m_useBuletSpawnPointOffset = false;
    vec3 m_spawnPointOffset;
    /// Its place on its slot.
    vec3 m_slotOffset;

private:
    void WhenStarted() override;
    void WhenDisabled() override { EndFire(); }
    Routine AnimateFire(bool loop);

    std::vector<Handle<ParticleEmitter>> m_arParticles;
};

} // namespace Core::Weapon

using Core::Weapon::WeaponView;

} // namespace qv
