/*
 * Lets a mine start at its owner's position, and measures for the sniper how long the weapon's
 * attack check has held without a break.
 */
#include "gameplay/weapons/Targeting.h"

#include "gameplay/weapons/WeaponController.h"
#include "platform/core/Time.h"

namespace qv::Core::Weapon {

void TargeringModule::Init(WeaponController& weapon) {
    m_weapon = weapon;
}

std::optional<vec3> MinePlaceTargeting::GetBulletSpawnPoint() const {
    return m_weapon->Owner().Object().Position();
}

void SniperTargeting::Init(WeaponController& weapon) {
    TargeringModule::Init(weapon);
    m_oldCheckWeaponTime = Time::Now();
    m_timeAccum = 0;
}

void SniperTargeting::OnUpdate() {
    constexpr float kCheckPeriod = 0.1f;
    if (!m_weapon->IsEquipped() || Time::Now() - m_oldCheckWeaponTime <= kCheckPeriod)
        return;
    m_oldCheckWeaponTime = Time::Now();
    // Counts checks, not real time: 0.1 for each success, and one failure starts over. A delay of
    // 2 takes about 20 successes.
    m_timeAccum = m_weapon->CheckAttack() ? m_timeAccum + kCheckPeriod : 0;
}

} // namespace qv::Core::Weapon
