#pragma once

#include "framework/update/UpdateRing.h"
#include "gameplay/battle/ItemView.h"

#include <vector>

namespace platform {
class ParticleEmitter;
}

namespace qv::LevelObjects {

/// A projectile. Every client flies it by its bullet row and shows its explosion; only the shooter's client reports
/// where that was. Instances come from the factory's pool and are stepped by the update ring.
class Bullet final : public ItemView, public IUpdatable {
public:
    /// Null while no bullet is attached.
    const Net::Items::Bullet* ItemBullet() const { return m_bullet; }
    bool HasExploded() const { return m_bExplosion; }
    float DestroyDelay() const override { return m_destroyDelay; }
    void DoUpdate() override;

    /// The projectile's body and its trail; either may be absent.
    Handle<ParticleEmitter> m_viewEffect;
    Handle<ParticleEmitter> m_trailEffect;
    /// A solid body, which goes at the explosion; may be absent.
    Handle<SceneObject> m_model;
    /// A plain slug has neither of these.
    Template<> m_explosionEffect;
    /// Shown as well where it hits an avatar.
    Template<> m_hitExplosionEffect;
    /// What it can hit. A grenade names an avatar once for each of its colliders in this mask.
    LayerMask m_mask = 0;
    /// Negative leaves the layer alone.
    int m_selfBulletLayer = -1;
    int m_foreignBulletLayer = -1;
    float m_destroyDelay = 1;
    /// A grenade explodes at its first contact.
    bool m_destroyOnCollision = false;

private:
    enum class Kind { Simple = 1, Mine, Ray };
    enum class Trajectory { Line, Homing, Nuke, Mortar, Grenade };

    void OnStart() override;
    void OnEnd() override;
    void OnAttachItem() override;
    void OnDetachItem() override;
    void OnCollision(const Collision& collision) override;
    void WhenTriggerEntered(Collider& other) override;
    void OnAwakeFromPool(bool awake);

    Kind GetKind() const { return Kind(m_stats->type); }
    Trajectory GetTrajectory() const { return Trajectory(m_stats->trajectory); }
    float Speed() const { return m_stats->speed; }

    void ChooseLayer();
    void Fly(float distance);
    void FallOn(vec3 target, float distance);
    void SteerTo(vec3 aim, float distance);
    void CheckBulletCollision();
    void OnHit(const Collider& collider, vec3 point);
    void Explosion(vec3 point);
    void ReportExplosion(vec3 point) const;
    void ExplosionGrenate(vec3 point) const;
    void TryCreateExplosion(vec3 point, int targetItemId) const;

    /// The attached item, which the base keeps alive, and its row's cells; both are null or neither.
    const Net::Items::Bullet* m_bullet = nullptr;
    const Net::Items::BulletStats* m_stats = nullptr;
    TaskId m_hitTest = TaskId::None;
    bool m_bExplosion = false;
    /// Negative until it is launched.
    float m_fStartTime = -1;
    float m_fOldUpdateTime = 0;
    vec3 m_vStartPos;
    vec3 m_oldCheckPos;
    /// Zero until the first flight step fixes it.
    vec3 m_startTargetPos;
};

} // namespace qv::LevelObjects
