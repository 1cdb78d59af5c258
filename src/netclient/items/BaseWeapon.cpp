/*
 * Keeps a weapon's cooldown and reload clocks on the client, and takes its bullet counts from the
 * server. TryAttack tests both clocks and the magazine, sends the request and starts the cooldown.
 * The answer comes back through TryAttack_Response, which overwrites the counts. ChangeState
 * drives the reload: entering RELOAD starts its clock, and going from there to IDLE refills the
 * magazine.
 */
#include "netclient/items/BaseWeapon.h"

#include "netclient/game/GameOperations.h"
#include "platform/core/Time.h"

namespace qv::MMO::Client::Weapon {

std::shared_ptr<BaseWeapon> BaseWeapon::Make(int weaponId, Item& owner, int armedBullets, int storageBullets) {
    std::optional<Items::WeaponStats> stats = Items::WeaponStats::Of(weaponId);
    if (!stats)
        return nullptr;
    return std::make_shared<BaseWeapon>(std::move(*stats), owner, armedBullets, storageBullets);
}

// m_stats is declared first and so is ready when MaxBulletsCount() reads it. With kFullMagazine
// the given storage count is ignored: a magazine of 30 starts as 30 and 0.
BaseWeapon::BaseWeapon(Items::WeaponStats stats, Item& owner, int armedBullets, int storageBullets)
    : m_stats(std::move(stats)),
      m_owner(owner),
      m_iCurrBulletsCount(armedBullets == kFullMagazine ? MaxBulletsCount() : armedBullets),
      m_storageBulletsCount(armedBullets == kFullMagazine ? 0 : storageBullets) {}

// Worked out afresh on each call, so a changed attack speed also shifts a reload already running.
// A row time of 2 s at 1500 gives 3 s.
float BaseWeapon::ReloadTime() const {
    return m_stats.reloadTime * float(Owner().AttackSpeed()) / 1000.0f;
}

float BaseWeapon::CooldownProgress() const {
    return (Time::Now() - m_fOldAttackTime) / Cooldown();
}

float BaseWeapon::ReloadProgress() const {
    return (Time::Now() - m_fStartReloadTime) / ReloadTime();
}

bool BaseWeapon::IsCanAttack() const {
    // Two bullets left are too few for a weapon that spends three per attack.
    const bool dry = MaxBulletsCount() > 0 && m_iCurrBulletsCount < m_stats.bulletsPerAttack;
    return !dry && Cooldown() <= Time::Now() - m_fOldAttackTime;
}

bool BaseWeapon::TryAttack(vec3 from, vec3 to, int slotId, bool sendAttackToServer, int itemTargetId, int chunkId) {
    // The clock can end a reload before the server's IDLE arrives, but the counts are still the
    // old ones then, so an empty magazine goes on blocking.
    const bool reloading = m_state == EWeaponState::RELOAD && Time::Now() - m_fStartReloadTime < ReloadTime();
    if (reloading || !IsCanAttack())
        return false;

    if (sendAttackToServer) {
        const auto answered = [this](Client::TryAttack::Handler& handler, Common::EOpRet) {
            const auto& response = handler.Response();
            TryAttack_Response(response.m_bSuccess, response.m_bulletsCount, response.m_storateBulletsCount);
        };
        Client::TryAttack::SendRequest(Owner().Game(), Owner(), Id(), slotId, from, to, itemTargetId, chunkId,
                                       {this, answered});
    }
    // Set without waiting for the answer, so a shot the server refuses still costs a cooldown.
    m_fOldAttackTime = Time::Now();
    return true;
}

void BaseWeapon::TryAttack_Response(bool success, int bulletsCount, int storageBulletsCount) {
    if (!success)
        return;
    m_iCurrBulletsCount = bulletsCount;
    m_storageBulletsCount = storageBulletsCount;
    onAttackSuccess.Raise();
}

void BaseWeapon::ChangeState(EWeaponState state) {
    const EWeaponState old = std::exchange(m_state, state);
    if (state == EWeaponState::RELOAD)
        m_fStartReloadTime = Time::Now();
    else if (state == EWeaponState::IDLE && old == EWeaponState::RELOAD)
        RefillMagazine();
    // Raised after the refill, so listeners already read the new counts.
    onChangeState.Raise(old);
}

// With 5 loaded, 40 spare and room for 30, the total of 45 splits into 30 and 15.
void BaseWeapon::RefillMagazine() {
    const int total = m_iCurrBulletsCount + m_storageBulletsCount;
    m_iCurrBulletsCount = std::min(total, MaxBulletsCount());
    m_storageBulletsCount = total - m_iCurrBulletsCount;
}

} // namespace qv::MMO::Client::Weapon
