/*
 * Keeps an avatar's weapon slots and active weapon in step with the server, and sends the local
 * player's requests. Slots change by item events or by properties, and both ways go through Slot,
 * which throws for a slot that does not exist. In MyItem's request methods true means that the
 * request was handed on, not that it was accepted.
 */
#include "netclient/items/AvatarItem.h"

#include "netclient/game/GameOperations.h"
#include "platform/core/Text.h"
#include "protocol/world/SceneVocabulary.h"

#include <fmt/core.h>

namespace qv::MMO::Client::Items {

using Client::Weapon::BaseWeapon;

namespace {
constexpr std::string_view kSlotMark = "$weapon";
constexpr std::string_view kSlotPrefix = Common::AvatarPropertiesName::WeaponSlotPrefix;
} // namespace

std::string AvatarItem::SlotKey(int slot) {
    return fmt::format("{}{}", kSlotPrefix, slot);
}

AvatarItem::AvatarItem(int id, EItemType type, NetGame& game) : Item(id, type, game) {
    // A single change goes straight to OnPropChanged, while a whole set is replayed through it key
    // by key, so both follow the same rules.
    PropertyChanged.Add(this, &AvatarItem::OnPropChanged);
    SetProperty.Add(this, &AvatarItem::OnSetProperty);
}

int AvatarItem::KillsStats() const {
    return IntProperty(Common::World::Rules::CTF::Property_ItemKills);
}

int AvatarItem::DeathStats() const {
    return IntProperty(Common::World::Rules::CTF::Property_ItemDeads);
}

void AvatarItem::ChangeWeaponInSlot(const Events::ItemChangeWeaponInSlot& record) {
    auto& weapon = Slot(record.m_slot);
    if (record.m_weaponId < 0)
        weapon.reset();
    else
        weapon = BaseWeapon::Make(record.m_weaponId, *this, record.m_bulletsArmed, record.m_bulletsStorage);
    onChangeWeapon.Raise();
}

void AvatarItem::ChangeWeaponState(const Events::ItemWeaponChangeState& record) {
    // The copied pointer keeps the weapon alive during ChangeState, even if the slot is refilled
    // meanwhile. An empty slot ignores the event.
    if (const auto weapon = Slot(record.m_slot))
        weapon->ChangeState(EWeaponState(record.m_state));
}

// Returns the slot itself, not a copy, so that callers can fill or empty it.
std::shared_ptr<BaseWeapon>& AvatarItem::Slot(std::int64_t slot) {
    auto* weapon = ElementAt(m_currWeapons, slot);
    if (!weapon)
        throw Failure(fmt::format("Item {} has no weapon slot {}", Id(), slot));
    return *weapon;
}

void AvatarItem::OnSetProperty(Item& item) {
    for (const auto& [key, value] : Property())
        OnPropChanged(item, key, value);
}

void AvatarItem::OnPropChanged(Item&, const std::string& key, const PropertyValue& value) {
    if (key.find(kSlotMark) != std::string::npos) {
        OnSlotPropertyChanged(key, value);
    } else if (key.find(kActiveWeaponKey) != std::string::npos && std::holds_alternative<int>(value)) {
        // Reached just for an int; an active weapon of another type is ignored, whereas a
        // malformed slot property throws.
        m_activeWeaponId = std::get<int>(value);
        onChangeActiveWeapon.Raise(m_activeWeaponId);
    }
}

void AvatarItem::OnSlotPropertyChanged(std::string_view key, const PropertyValue& value) {
    // Undoes SlotKey: for slot 2 the prefix is cut off and 2 remains. The min keeps substr from
    // throwing on a key shorter than the prefix.
    const auto slot = text::ParseInt(key.substr(std::min(key.size(), kSlotPrefix.size())));
    const int* weaponId = std::get_if<int>(&value);
    if (!slot || !weaponId)
        throw Failure(fmt::format("Item {} has a malformed slot property {}", Id(), key));

    auto& weapon = Slot(*slot);
    // With weapon 7 in the slot, -1 empties it, 9 puts a new weapon there, and 7 keeps the present
    // object along with its state.
    if (*weaponId < 0)
        weapon.reset();
    else if (!weapon || weapon->Id() != *weaponId)
        weapon = BaseWeapon::Make(*weaponId, *this, BaseWeapon::kFullMagazine, -1);
    // The local avatar's slot is updated without the signal here; ChangeWeaponInSlot raises it for
    // every avatar.
    if (!IsMine())
        onChangeWeapon.Raise();
}

bool MyItem::RequestMove(float movePower, float rotatePower, vec3 position) {
    Client::Move::SendRequest(Game(), movePower, rotatePower, position);
    return true;
}

bool MyItem::RequestLookToPoint(vec3 point) {
    LookToPoint::SendRequest(Game(), *this, point);
    return true;
}

bool MyItem::RequestJump() {
    Cl2Sv_Jump::SendRequest(Game());
    return true;
}

bool MyItem::TryAttack(int iSlotId, vec3 vSpawnPos, vec3 vDir) {
    // An empty slot makes the attack return false; a slot that does not exist throws.
    const auto weapon = Slot(iSlotId);
    return weapon && weapon->TryAttack(vSpawnPos, vDir, iSlotId, true, -1, 0);
}

bool MyItem::TryCreateExplosion(vec3 position, int bulletId, int targetItemId, int weaponId) {
    CreateExplosion::SendRequest(Game(), *this, position, bulletId, targetItemId, weaponId);
    return true;
}

} // namespace qv::MMO::Client::Items
