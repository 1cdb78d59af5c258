#pragma once

#include "netclient/items/BaseWeapon.h"
#include "netclient/items/Item.h"
#include "protocol/values/ItemVocabulary.h"

#include <array>

namespace qv::MMO::Client::Items {

/// An item with eight weapon slots. It decodes its slot properties before any other listener hears of them.
class AvatarItem : public Item {
public:
    static constexpr int kSlotCount = Common::Constants::MAX_WEAPONS_COUNT;
    /// An empty slot holds null, and so does one given a weapon whose row cannot be used.
    using Slots = std::array<std::shared_ptr<Client::Weapon::BaseWeapon>, kSlotCount>;

    /// The property that holds the weapon id of the active weapon.
    static constexpr const char* kActiveWeaponKey = MMO::Common::AvatarPropertiesName::ActiveWeapon;
    /// The property that holds the weapon id in `slot`.
    static std::string SlotKey(int slot);

    AvatarItem(int id, EItemType type, NetGame& game);

    bool IsMine() const override { return false; }
    void SetIsMine(bool) override {}

    const Slots& Weapons() const { return m_currWeapons; }
    int ActiveWeaponId() const { return m_activeWeaponId; }
    int KillsStats() const;
    int DeathStats() const;

    void ChangeWeaponInSlot(const Events::ItemChangeWeaponInSlot& record) override;
    void ChangeWeaponState(const Events::ItemWeaponChangeState& record) override;

    /// A slot changed. The local avatar raises it for ChangeWeaponInSlot only, not for a slot property.
    Signal<> onChangeWeapon;
    /// The weapon's row id.
    Signal<int> onChangeActiveWeapon;

protected:
    /// Throws for a slot that does not exist.
    std::shared_ptr<Client::Weapon::BaseWeapon>& Slot(std::int64_t slot);

private:
    void OnSetProperty(Item& item);
    void OnPropChanged(Item& item, const std::string& key, const PropertyValue& value);
    void OnSlotPropertyChanged(std::string_view key, const PropertyValue& value);

    Slots m_currWeapons;
    int m_activeWeaponId = 0;
};

/// The local player's avatar. A request answers true once it has been handed to NetGame.
class MyItem final : public AvatarItem {
public:
    using AvatarItem::AvatarItem;

    bool IsMine() const override { return true; }

    bool RequestMove(float movePower, float rotatePower, vec3 position) override;
    bool RequestLookToPoint(vec3 point) override;
    bool RequestJump() override;
    /// False when the slot is empty or its weapon is not ready.
    bool TryAttack(int iSlotId, vec3 vSpawnPos, vec3 vDir);
    bool TryCreateExplosion(vec3 position, int bulletId, int targetItemId, int weaponId);
};

} // namespace qv::MMO::Client::Items
