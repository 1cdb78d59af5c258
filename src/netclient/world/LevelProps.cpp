/*
 * Moves, swaps and decorates level objects as the server's events and property changes arrive.
 * AirDropSpawn and Destroyable react to an event id, BigRoket to being switched on and off, and
 * Destroyable also to changes of hp. Destroyable sends its effects through PlayEffect, which takes
 * pooled copies from the NetGame's factory.
 */
#include "netclient/world/LevelProps.h"

#include "netclient/game/NetGame.h"
#include "netclient/world/IPoolObjectsFactory.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"

namespace qv::MMO::Client::World::Objects {

namespace Types = Common::World::SceneObjectTypes;

namespace {
constexpr float kFlightTime = 10;
/// How far above its start a rocket aims at first, in start heights.
constexpr float kArcHeight = 5;
constexpr float kExplosionTime = 10;
constexpr float kSinkStep = 1.3f;
constexpr float kEffectTime = 4;
} // namespace

void AirDropSpawn::HandleEvent(int eventId, const Hashtable&) {
    if (eventId != int(Types::AirDropSpawn::Events::ON_DROP))
        return;
    m_dropView = m_dropViewPref.Instantiate(&Object());
    m_dropView->SetLocalPosition({});
    m_dropView->SetLocalRotation(kNoRotation);
    m_dropView->SetLocalScale(vec3(1));
    if (auto* animator = m_dropView->GetInChildren<Animator>())
        animator->Play("airdrop");
}

void BigRoket::OnEnabledChanged() {
    if (Enabled()) {
        m_fLaunchTime = Time::Now();
        return;
    }
    // Spawned before the rocket goes back to its start, since it takes the rocket's current
    // position.
    if (explosionEffect)
        explosionEffect.Instantiate(Object().Position(), kNoRotation).Destroy(kExplosionTime);
    Object().SetPosition(m_vStartPosition);
}

void BigRoket::EachFrame() {
    if (!targetObject)
        return;
    const float t = (Time::Now() - m_fLaunchTime) / kFlightTime;
    vec3 aim = targetObject->Object().Position();
    // The extra height fades as t grows. From (0, 20, 0) to a target at (100, 0, 0), t = 0.5 aims
    // at height 70 and puts the rocket at (50, 45, 0); at t = 1 it is above the target at height
    // 20.
    aim.y = m_vStartPosition.y + (1 - t) * m_vStartPosition.y * kArcHeight;
    Object().SetPosition(Lerp(m_vStartPosition, aim, t));
}

void Destroyable::HandleEvent(int eventId, const Hashtable&) {
    if (eventId != int(Types::Destroyable::Events::ON_DEATH))
        return;
    SetEnabled(false);
    PlayEffect(m_destroyEffect);
}

void Destroyable::OnPropertyChanged(const std::string& name) {
    if (!m_damageEffect || name != Types::Destroyable::hp)
        return;
    // One step for each change, whatever its size or sign: hp going from 3 to 1 at once sinks the
    // object by 1.3.
    if (m_eDamageAnimMode == EDamageAnimMode::UNDERGROUND)
        Object().SetPosition(Object().Position() - kUp * kSinkStep);
    else if (m_eDamageAnimMode == EDamageAnimMode::FRAMES)
        ShowFrame();
    PlayEffect(m_damageEffect);
}

void Destroyable::OnEnabledChanged() {
    // Clears the old ruin in both directions, so switching on removes it and a repeated switch-off
    // leaves just one.
    if (m_replaceObjInstance)
        m_replaceObjInstance->Destroy();
    if (!Enabled() && m_replaceObject) {
        m_replaceObjInstance = m_replaceObject.Instantiate(Object().Position(), Object().Rotation());
        m_replaceObjInstance->SetStatic(true);
    }
}

void Destroyable::ShowFrame() {
    const auto* shown = ElementAt(m_hpFrames, hp);
    if (!shown)
        return;
    for (const auto& frame : m_hpFrames)
        if (frame)
            frame->SetActive(frame == *shown);
}

// Nothing plays while Scene replicates the level's initial state, nor without a running game or
// its factory.
void Destroyable::PlayEffect(const AnyTemplate& effect) const {
    const NetGame* game = NetGame::Instance();
    if (effect && !InReplication() && game && game->PoolObjectsFactory())
        game->PoolObjectsFactory()->SpawnEffect(effect, Object().Position(), Object().Rotation(), kEffectTime);
}

} // namespace qv::MMO::Client::World::Objects
