/*
 * Refills the pick-up slots in each frame from the weapons the local player can reach, and turns a
 * press into a request to the session. A slot keeps only a handle to its weapon, which may be gone
 * by the time of the press. The inventory slot is chosen at the press, from what the player holds
 * then.
 */
#include "ui/battle/hud/PickUps.h"

#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "gameplay/battle/LevelWeapon.h"
#include "gameplay/weapons/WeaponController.h"
#include "netclient/game/GameOperations.h"
#include "platform/core/RunLocal.h"

namespace qv::UI {

namespace {

// Whose turn it is when both automatic slots are full and neither is in hand.
struct AutoSlotTurn {
    bool isFirst = true;
};
RunLocal<AutoSlotTurn> s_oldPickAutoTargetSlot1;

/// A free slot, else the one in hand, else the two in turn.
ESlotType SlotForAutomatic(const LevelObjects::Player& player) {
    const WeaponController* first = player.Weapons()[std::size_t(ESlotType::AUTO1)].Get();
    const WeaponController* second = player.Weapons()[std::size_t(ESlotType::AUTO2)].Get();
    // With both free the first is taken.
    if (!first || !second)
        return first ? ESlotType::AUTO2 : ESlotType::AUTO1;
    bool& turn = s_oldPickAutoTargetSlot1->isFirst;
    const bool takesFirst = player.ActiveWeapon() == first || (player.ActiveWeapon() != second && turn);
    // Flips whenever both slots are full, even if the weapon in hand decided the choice.
    turn = !turn;
    return takesFirst ? ESlotType::AUTO1 : ESlotType::AUTO2;
}

ESlotType SlotForKind(int kind, const LevelObjects::Player& player) {
    using enum StaticData::EWeaponSlotType;
    switch (StaticData::EWeaponSlotType(kind)) {
    case AUTO: return SlotForAutomatic(player);
    case PISTOL: return ESlotType::PISTOL;
    case MELEE: return ESlotType::MELEE;
    case GRENADE: return ESlotType::GRENADE;
    case ARMOR_HEAD: return ESlotType::ARMOR_HEAD;
    case ARMOR_BODY: return ESlotType::ARMOR_BODY;
    case ITEM: return ESlotType::ITEM;
    }
    // Kinds not named above are taken to have the same number in both enumerations.
    return ESlotType(kind);
}

SpritePtr IconOfWeapon(int weaponId) {
    const auto& templates = Factory::Instance().m_weapons;
    // A negative id turns into a huge index, fails the bound below and gives no icon, like an id
    // past the end.
    const auto index = std::size_t(weaponId);
    return index < templates.size() && templates[index] ? templates[index].Prototype().m_icon : nullptr;
}

} // namespace

void ActivePickUpViewSlot::Offer(LevelObjects::Weapon& weapon) {
    m_weapon = weapon;
    m_icon->SetSprite(IconOfWeapon(weapon.Stats().id));
    if (m_name)
        m_name->SetText(weapon.Record().name.ReadOr({}));
    Object().SetActive(true);
}

void ActivePickUpViewSlot::OnPressPickUp() {
    const LevelObjects::Player* player = Game::Instance().LocalPlayer();
    Net::NetGame* session = Game::Instance().NetGame();
    // Someone else may have been quicker.
    if (!session || !player || !player->Item() || !m_weapon || !m_weapon->Item())
        return;
    // Worked out only after the checks, since the choice can use up a turn.
    const ESlotType slot = SlotForKind(m_weapon->Stats().slotType, *player);
    Net::TryPickUp::SendRequest(*session, *player->Item(), *m_weapon->Item(), int(slot));
}

void ActivePickUpView::EachFrame() {
    const LevelObjects::Player* player = Game::Instance().LocalPlayer();
    if (!player)
        return;
    std::size_t offered = 0;
    // Weapons without an item are skipped and leave no gap. With three valid weapons and two
    // slots, the third is not offered.
    for (const Handle<LevelObjects::Weapon>& weapon : player->ActivePickUpBonuses())
        if (offered < m_slots.size() && weapon && weapon->Item())
            m_slots[offered++]->Offer(*weapon);
    // Goes on from the first unfilled slot and hides the rest, so that no stale offer can be
    // pressed.
    for (; offered < m_slots.size(); ++offered)
        if (SceneObject& slot = m_slots[offered]->Object(); slot.IsActive())
            slot.SetActive(false);
}

} // namespace qv::UI
