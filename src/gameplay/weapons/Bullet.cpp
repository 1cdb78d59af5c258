/*
 * Flies a pooled projectile from launch to explosion. Waking from the pool resets the flight state
 * and starts a periodic ray test; attaching an item then supplies the stats and heading and enters
 * the bullet in the update queue, whose DoUpdate moves it. Ray hits, contacts, triggers, the end
 * of the lifetime and the loss of the item all lead to Explosion, where m_bExplosion lets the
 * effect and the report happen once per launch.
 */
#include "gameplay/weapons/Bullet.h"

#include "framework/pool/ObjectsPool.h"
#include "framework/update/UpdateQueue.h"
#include "gameplay/Layers.h"
#include "gameplay/avatars/ForeignPlayer.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "netclient/game/GameOperations.h"
#include "platform/core/Reusable.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace qv::LevelObjects {

namespace {

constexpr float kHitTestPeriod = 0.03f;
constexpr float kNukeHeight = 140;
constexpr float kNukeBurstHeight = 10;
/// Farther than this from its target, a missile climbs; nearer, it turns in.
constexpr float kSteerDistance = 15;
constexpr float kHitEffectTime = 5;
constexpr float kExplosionEffectTime = 7;
constexpr int kMostBodyParticles = 10;

/// Shared by all bullets, so that one that explodes for the first time allocates nothing to stop its emitters.
RunLocal<Reusable<std::vector<ParticleEmitter*>>> s_emitters;

void SetWorldDrift(const Handle<ParticleEmitter>& emitter, vec3 velocity) {
    if (!emitter)
        return;
    emitter->settings.drift = velocity;
    emitter->settings.driftInWorld = true;
}

// Looks on the collider's own object and then one level up, no farther.
const ItemView* ViewAt(const Collider& collider) {
    const SceneObject& object = collider.Object();
    const auto* view = object.Get<ItemView>();
    return view || !object.Parent() ? view : object.Parent()->Get<ItemView>();
}

} // namespace

void Bullet::OnStart() {
    if (auto* pooled = Object().Get<ObjectInPool>())
        pooled->onAwake.Add(this, &Bullet::OnAwakeFromPool);
    // Its item may have come and gone before this first start.
    if (!m_bExplosion)
        OnAwakeFromPool(true);
}

void Bullet::OnEnd() {
    // The level is going: the detaching that follows must neither show nor report an explosion.
    m_bExplosion = true;
    UpdateQueue::RemoveFromUpdateQueue(*this);
}

void Bullet::OnAwakeFromPool(bool awake) {
    // Cancelled in both directions: a sleeping bullet must not go on testing, and waking must not
    // leave two tests running.
    Cancel(m_hitTest);
    if (!awake)
        return;
    m_bExplosion = false;
    if (m_model)
        m_model->SetActive(true);
    m_fStartTime = m_fOldUpdateTime = Time::Now();
    m_vStartPos = m_oldCheckPos = Object().Position();
    // Zero means that no aim point is fixed yet; Fly and FallOn test for it by a squared length
    // below 1.
    m_startTargetPos = {};
    m_hitTest = CallEvery(0, kHitTestPeriod, &Bullet::CheckBulletCollision);
}

void Bullet::OnAttachItem() {
    m_bullet = dynamic_cast<const Net::Items::Bullet*>(Item().get());
    m_stats = m_bullet ? m_bullet->Stats() : nullptr;
    // The game makes no view for a bullet whose row cannot be used.
    if (!m_stats) {
        m_bullet = nullptr;
        return;
    }
    Object().SetRotation(Facing(m_bullet->StartForward()));
    // Restarts the swept path here, so that a move between waking and attaching is not tested as
    // flight.
    m_oldCheckPos = Object().Position();
    if (const Net::ItemPtr caster = m_bullet->Caster())
        if (ItemView* shooter = ItemView::Of(*caster))
            shooter->OnCastBullet(*m_bullet);
    ChooseLayer();

    // Physics carries a grenade from this one push on; DoUpdate and the ray test leave its
    // movement alone.
    if (auto* body = Object().Get<RigidBody>(); body && GetTrajectory() == Trajectory::Grenade) {
        body->SetKinematic(true);
        body->SetKinematic(false);
        body->SetVelocity(m_bullet->StartForward() * Speed());
    }
    UpdateQueue::Require();
    UpdateQueue::AddToUpdateQueue(*this);
    SetWorldDrift(m_viewEffect, Object().Forward() * Speed());
    SetWorldDrift(m_trailEffect, Object().Forward() * Speed());
}

void Bullet::ChooseLayer() {
    // An own bullet without a layer of its own falls back to the foreign one: with -1 and 12 it
    // gets 12.
    const int layer = m_bullet->IsMine() && m_selfBulletLayer >= 0 ? m_selfBulletLayer : m_foreignBulletLayer;
    if (layer < 0)
        return;
    Object().SetLayer(layer);
    for (SceneObject* child : Object().Children())
        child->SetLayer(layer);
}

void Bullet::OnDetachItem() {
    // Must precede the clearing below, because the report reads both the item and its stats. If
    // the bullet has already exploded, this repeats just the cleanup.
    Explosion(Object().Position());
    UpdateQueue::RemoveFromUpdateQueue(*this);
    m_bullet = nullptr;
    m_stats = nullptr;
}

void Bullet::DoUpdate() {
    const Player* player = Game::Instance().LocalPlayer();
    if (m_fStartTime < 0 || m_bExplosion || !m_bullet || !player || !player->Item())
        return;

    // Tested before grenades are left to physics, so that their lifetime ends them too. Flight
    // distance comes from the time since this bullet's last step, which keeps its speed right even
    // if it is not stepped every frame: at speed 40, a step after 0.05 s covers 2 units.
    if (Time::Now() - m_fStartTime >= m_stats->lifeTime)
        Explosion(Object().Position());
    else if (GetTrajectory() == Trajectory::Grenade)
        return;
    else
        Fly(Speed() * (Time::Now() - m_fOldUpdateTime));

    if (GetKind() == Kind::Mine) {
        if (player->Item()->Team() != m_bullet->Team())
            Object().SetActive(false);
        // Undoes whatever Fly did above, so a mine stays where it was launched.
        Object().SetPosition(m_vStartPos);
    }
    m_fOldUpdateTime = Time::Now();
}

void Bullet::Fly(float distance) {
    // Without a target, every trajectory that gets here flies straight ahead. A target whose
    // object is absent holds the bullet in place for this step.
    if (!m_bullet->Target()) {
        Object().SetPosition(Object().Position() + Object().Forward() * distance);
        return;
    }
    const SceneObject* target = ItemUserData::ObjectOf(*m_bullet->Target());
    if (!target)
        return;

    switch (GetTrajectory()) {
    case Trajectory::Homing: SteerTo(target->Position(), distance); break;
    case Trajectory::Nuke: FallOn(target->Position(), distance); break;
    case Trajectory::Mortar:
        // A mortar keeps the position that the target had at the first step, so a target that
        // moves on can escape it.
        if (SquaredLength(m_startTargetPos) < 1)
            m_startTargetPos = target->Position();
        SteerTo(m_startTargetPos, distance);
        break;
    default: break;
    }
}

// The first step lifts the bullet to 140 above the target; from there it drops straight down,
// whatever the target does next. The burst height is a world height, not one above the target:
// over a target at height 5 it starts from 145 and bursts once it is below 10.
void Bullet::FallOn(vec3 target, float distance) {
    if (SquaredLength(m_startTargetPos) < 1) {
        m_startTargetPos = target + kUp * kNukeHeight;
        // Otherwise the next ray test would start from the place that the bullet has just jumped
        // away from.
        m_oldCheckPos = m_startTargetPos + kUp * 0.1f;
        Object().SetPosition(m_startTargetPos);
    }
    Object().Place(Object().Position() - kUp * distance, Facing(-kUp));
    if (Object().Position().y < kNukeBurstHeight)
        Explosion(Object().Position());
}

void Bullet::SteerTo(vec3 aim, float distance) {
    const vec3 toAim = aim - Object().Position();
    const float across = std::hypot(toAim.x, toAim.z);
    // Far off, the course is halfway between up and the aim: a level target 20 away gives a climb
    // of 45 degrees. Within 15, measured horizontally, it bends towards the aim, faster the closer
    // it is: at 5 away and a frame of 0.02 s, the blend is (15 - 5) * 0.02 = 0.2.
    const vec3 course = across > kSteerDistance
                            ? Normalized(kUp + Normalized(toAim))
                            : Lerp(Object().Forward(), Normalized(toAim), (kSteerDistance - across) * Time::Delta());
    Object().Place(Object().Position() + course * distance, Facing(course));
}

void Bullet::CheckBulletCollision() {
    if (!m_bullet || GetTrajectory() == Trajectory::Grenade)
        return;
    // The ray covers the stretch flown since the last test, so that a fast bullet does not skip
    // thin colliders: at speed 100, a period of 0.03 s leaves 3 units between tests.
    const vec3 from = std::exchange(m_oldCheckPos, Object().Position());
    const auto hit = Physics::CastRay(from, Object().Forward(), glm::distance(from, m_oldCheckPos), m_mask);
    if (hit && !(m_bullet->IsMine() && hit->collider->Object().Get<Player>()))
        OnHit(*hit->collider, hit->point);
}

void Bullet::OnCollision(const Collision& collision) {
    OnHit(*collision.collider, collision.point);
}

// A mine has a trigger for its body, since a walking avatar stops just short of anything solid.
void Bullet::WhenTriggerEntered(Collider& other) {
    if (m_bullet && GetKind() == Kind::Mine)
        OnHit(other, Object().Position());
}

void Bullet::OnHit(const Collider& collider, vec3 point) {
    // Contacts do not set off a grenade without m_destroyOnCollision; it goes on until its
    // lifetime ends.
    if (!m_bullet || (GetTrajectory() == Trajectory::Grenade && !m_destroyOnCollision))
        return;
    const ItemView* view = ViewAt(collider);
    const Net::Item* struck = view ? view->Item().get() : nullptr;

    if (GetKind() == Kind::Simple) {
        // The null test matters: a wall has no item, and if the caster is gone too, the two nulls
        // would compare equal and the bullet would ignore the wall.
        if (struck && struck == m_bullet->Caster().get())
            return;
        if (view && m_hitExplosionEffect)
            Factory::Instance().SpawnEffect(m_hitExplosionEffect, point, Facing(-Object().Forward()), kHitEffectTime);
        Explosion(point);
    } else if (GetKind() == Kind::Mine && struck && struck->Team() != m_bullet->Team()) {
        Explosion(Object().Position());
    }
}

void Bullet::Explosion(vec3 point) {
    if (!std::exchange(m_bExplosion, true)) {
        // The effect stands one unit back along the flight, out of the surface that was hit.
        if (m_explosionEffect)
            Factory::Instance().SpawnEffect(m_explosionEffect, point - Object().Forward(), FromEuler(90, 0, 0),
                                            kExplosionEffectTime);
        if (m_bullet)
            ReportExplosion(point);
    }
    Cancel(m_hitTest);
    if (m_model)
        m_model->SetActive(false);
    Reusable<std::vector<ParticleEmitter*>>::Loan emitters = s_emitters->Borrow();
    emitters->clear();
    Object().GetAllInChildren(*emitters);
    for (ParticleEmitter* emitter : *emitters)
        emitter->Stop();
    if (m_viewEffect)
        for (int i = 0; i < std::min(m_viewEffect->ParticleCount(), kMostBodyParticles); ++i)
            m_viewEffect->Particles()[std::size_t(i)].remaining = 0;
    SetWorldDrift(m_trailEffect, {});
}

void Bullet::ReportExplosion(vec3 point) const {
    Net::NetGame* session = Game::Instance().NetGame();
    if (!session)
        return;
    // Own bullets are reported through the avatar and those of an AI caster by a request of their
    // own. For another player's bullet nothing is sent.
    if (m_bullet->IsMine() && GetTrajectory() == Trajectory::Grenade)
        ExplosionGrenate(point);
    else if (m_bullet->IsMine())
        TryCreateExplosion(point, -1);
    else if (const Net::ItemPtr caster = m_bullet->Caster(); caster && caster->IsAiUser())
        Net::Cl2Sv_AiRequest::SendRequest(*session, m_bullet->Id(), Net::Cl2Sv_AiRequest::EAiReqType::eEXPLOSION, point,
                                          point);
}

// Sends one report for each matching enemy collider in the blast that no wall shields, or a single
// one with the target -1 if there is none. With three single-collider enemies in range and one
// behind a wall, two reports go out.
void Bullet::ExplosionGrenate(vec3 point) const {
    const float radius = m_stats->explosionRadius;
    const Player* player = Game::Instance().LocalPlayer();
    const int ownTeam = player && player->Item() ? player->Item()->Team() : m_bullet->Team();

    bool named = false;
    for (const Collider* collider : Physics::OverlapSphere(point, radius, m_mask)) {
        const auto* enemy = dynamic_cast<const ForeignPlayer*>(ItemView::OnBodyOf(*collider));
        if (!enemy || !enemy->View() || enemy->State() != EItemStates::Idle || enemy->Item()->Team() == ownTeam)
            continue;
        // The ray ends at the enemy: a wall behind it is no cover.
        const vec3 toEnemy = enemy->View()->m_bodyRenderer->WorldBounds().Center() - point;
        // An enemy's collider can touch the sphere while its centre lies outside, so the ray is
        // capped: with radius 5 and a centre 6 away, it checks the first 5 units.
        if (Physics::CastRay(point, toEnemy, std::min(radius, glm::length(toEnemy)), LayerBit(Layers::kDefault)))
            continue;
        TryCreateExplosion(point, enemy->Item()->Id());
        named = true;
    }
    if (!named)
        TryCreateExplosion(point, -1);
}

void Bullet::TryCreateExplosion(vec3 point, int targetItemId) const {
    // Relies on ReportExplosion having checked the session; without an avatar, nothing is sent.
    if (const auto& avatar = Game::Instance().NetGame()->Avatar())
        avatar->TryCreateExplosion(point, m_bullet->Id(), targetItemId, m_bullet->WeaponDbId());
}

} // namespace qv::LevelObjects
