/*
 * Each slot looks up its weapon afresh in every frame and shows it as usable or empty, while its
 * buttons use the same lookup to activate or drop it. Costly changes are made only on a
 * transition: m_currInstanceId notices another weapon, m_showsEmpty an emptied slot, and the old
 * counts a change of ammunition. The smaller views only copy the local player's state into an
 * image.
 */
#include "ui/battle/hud/WeaponSlots.h"

#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "gameplay/weapons/Targeting.h"
#include "gameplay/weapons/WeaponController.h"
#include "netclient/game/GameOperations.h"

namespace qv::UI {

namespace {

constexpr float kUnusableAlpha = 0.5f;
/// A shorter cooldown would only flicker.
constexpr float kShortestShownCooldown = 0.5f;

const WeaponController* WeaponInHand() {
    const LevelObjects::Player* player = Game::Instance().LocalPlayer();
    return player ? player->ActiveWeapon() : nullptr;
}

/// A weapon of unlimited use has -1 loaded.
bool HasAmmunition(const BaseWeapon& weapon) {
    // Compared with zero, not tested for more than zero: -1 loaded and none stored gives -1, which
    // counts as usable.
    return weapon.CurrBulletsCount() + weapon.StorageBulletsCount() != 0;
}

// The share still to wait, from 1 down to 0. A reload goes before a cooldown.
float WaitLeft(const BaseWeapon& weapon) {
    if (weapon.State() == EWeaponState::RELOAD)
        return 1 - weapon.ReloadProgress();
    return weapon.Cooldown() > kShortestShownCooldown ? 1 - weapon.CooldownProgress() : 0;
}

// A one-shot weapon counts as spent only after it has fired and no longer locks the slots, so the
// switch away waits for that.
bool IsSpent(const WeaponController& weapon) {
    return weapon.m_oneShoot && weapon.ShootCount() > 0 && !weapon.LockWeaponSlots();
}

void ShowIfPresent(const Handle<SceneObject>& object, bool shown) {
    if (object && object->IsActive() != shown)
        object->SetActive(shown);
}

} // namespace

WeaponController* LocalPlayerWeaponSlot::Weapon() const {
    // A player can outlive the removal of its avatar, and the weapons it holds then are no longer usable: their
    // reload time, for one, is the avatar's.
    if (const LevelObjects::Player* player = Game::Instance().LocalPlayer())
        for (const Handle<WeaponController>& weapon : player->Weapons())
            if (weapon && weapon->BaseWeapon().HasOwner() && weapon->Slot().Type() == m_type)
                return weapon.Get();
    return nullptr;
}

void LocalPlayerWeaponSlot::EachFrame() {
    LevelObjects::Player* player = Game::Instance().LocalPlayer();
    if (!player)
        return;
    WeaponController* weapon = Weapon();
    // A weapon that has run dry looks like an empty slot, though the player still holds it.
    if (weapon && HasAmmunition(weapon->BaseWeapon()))
        ShowUsable(*weapon);
    else
        ShowEmpty();

    const bool inHand = weapon && weapon == player->ActiveWeapon();
    ShowIfPresent(m_inHandMark, inHand);
    // Only the slot of the weapon in hand does this, so a single slot puts the previous weapon
    // back.
    if (inHand && IsSpent(*weapon))
        player->SetActiveWeapon(player->PrewActiveWeapon());
}

void LocalPlayerWeaponSlot::SetUp(const WeaponController& weapon) {
    m_currInstanceId = weapon.InstanceId();
    // Makes ShowAmmunition write its text even if the new weapon has the same counts as the last
    // one.
    m_oldBulletsCount = m_oldStorageBulletsCount = kNotShown;
    m_icon->SetSprite(weapon.m_icon);
    m_icon->SetColor(kWhite);
    m_canvasGroup->SetInteractable(weapon.WeaponType() != StaticData::EWeaponType::PASSIVE);
    ShowIfPresent(m_dropWeapon, true);
}

void LocalPlayerWeaponSlot::ShowUsable(WeaponController& weapon) {
    m_showsEmpty = false;
    if (weapon.InstanceId() != m_currInstanceId)
        SetUp(weapon);
    // Dimmed when either the weapon cannot fire or the slot is disabled.
    m_canvasGroup->SetAlpha(weapon.IsCanFire() && m_isEnable ? 1 : kUnusableAlpha);
    ShowAmmunition(weapon.BaseWeapon());
    m_cooldown->SetFillAmount(WaitLeft(weapon.BaseWeapon()));
    weapon.SetIsEnable(m_isEnable);
}

void LocalPlayerWeaponSlot::ShowEmpty() {
    // The work is done once on becoming empty; ShowUsable resets the flag.
    if (std::exchange(m_showsEmpty, true))
        return;
    // Forgotten so that the same weapon, on getting ammunition again, passes through SetUp and
    // gets back its colour, interaction and drop button.
    m_currInstanceId = kNoWeapon;
    m_canvasGroup->SetAlpha(kUnusableAlpha);
    m_canvasGroup->SetInteractable(false);
    m_icon->SetColor(kBlack);
    m_bulletsCount->SetText({});
    m_cooldown->SetFillAmount(0);
    ShowIfPresent(m_dropWeapon, false);
}

void LocalPlayerWeaponSlot::ShowAmmunition(const BaseWeapon& weapon) {
    const int loaded = weapon.CurrBulletsCount();
    const int stored = weapon.StorageBulletsCount();
    if (loaded == m_oldBulletsCount && stored == m_oldStorageBulletsCount)
        return;
    m_oldBulletsCount = loaded;
    m_oldStorageBulletsCount = stored;
    // Unlimited use shows no number. A weapon that loads one at a time shows the sum, so 1 loaded
    // and 3 stored gives "4"; others show both, as in "30/90".
    if (loaded < 0)
        m_bulletsCount->SetText({});
    else if (weapon.MaxBulletsCount() == 1)
        m_bulletsCount->SetText(std::to_string(loaded + stored));
    else
        m_bulletsCount->SetText(fmt::format("{}/{}", loaded, stored));
}

// An item is used without being taken in hand, a grenade is taken in hand and used at once, and
// other kinds are only taken in hand.
void LocalPlayerWeaponSlot::OnActivate() {
    WeaponController* weapon = Weapon();
    if (!weapon)
        return;
    // The local player exists here, because Weapon() found the weapon through it.
    if (m_type != ESlotType::ITEM)
        Game::Instance().LocalPlayer()->SetActiveWeapon(weapon);
    if (m_type == ESlotType::ITEM || m_type == ESlotType::GRENADE)
        weapon->OneShoot();
}

void LocalPlayerWeaponSlot::DropWeapon() {
    const WeaponController* weapon = Weapon();
    if (Net::NetGame* session = Game::Instance().NetGame(); session && weapon)
        Net::Cl2Sv_DropWeapon::SendRequest(*session, weapon->Id(), int(m_type));
}

void LocalPLayerActiveSlotView::EachFrame() {
    // With nothing in hand the last icon stays.
    if (const WeaponController* weapon = WeaponInHand())
        m_icon->SetSprite(weapon->m_icon);
}

void LocalPlayerHpBar::EachFrame() {
    if (const LevelObjects::Player* player = Game::Instance().LocalPlayer())
        m_progress->SetFillAmount(player->HpProgress());
}

void SniperAutoAttackIndicator::EachFrame() {
    const WeaponController* weapon = WeaponInHand();
    const auto* targeting = weapon ? weapon->TargeringModule() : nullptr;
    // Without a weapon or a targeting module the indicator is emptied, so no old progress lingers.
    m_progress->SetFillAmount(targeting ? targeting->GetProgress() : 0);
}

} // namespace qv::UI
