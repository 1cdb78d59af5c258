#pragma once

#include "gameplay/avatars/AnimController.h"
#include "gameplay/avatars/Movement.h"
#include "rendering/effects/SoundEffects.h"

#include <optional>

namespace qv::LevelObjects {

/// What the local player and remote avatars share: the model, its animation and the eight weapons.
class AvatarView : public ItemView {
public:
    /// Hidden while no item is attached.
    EItemStates State() const { return Item() ? Item()->State() : EItemStates::Hide; }
    /// The weapon in hand, or null.
    WeaponController* ActiveWeapon() const { return m_activeWeapon.Get(); }
    std::span<const Handle<WeaponController>> WeaponControllers() const final { return m_weaponControllers; }
    IMovementController* MovementCtrl() final { return &Movement(); }
    void OnCastBullet(const Net::Items::Bullet& bullet) final;

    /// What the aim and the weapons' rays can hit.
    LayerMask m_weaponsRayMode = 0;
    Handle<Utils::SoundLooper> m_moveSounds;
    QV_REQUIRED_WITH_BASE(ItemView, m_moveSounds)

protected:
    static constexpr std::size_t kSlotCount = Net::Items::AvatarItem::kSlotCount;

    virtual BaseVehicleMovement& Movement() = 0;

    void WhenCreated() override { m_animController.Init(*this); }
    Net::Items::AvatarItem& Avatar() const;
    std::optional<int> IntProperty(const std::string& name) const;
    /// Empty unless both hit-point properties are known.
    std::optional<float> HpFraction() const;
    /// Takes over "move_speed", "damage_mult" or "parId" when the item has it; any other name does nothing.
    void ApplyProperty(const std::string& name);

    /// Replaces the model, if there is one, and drops the weapons on it. False when there is no model to be had.
    bool BuildModel(int vehicleId);
    /// Replaces the slot's controller by one for the weapon that the item has there. Null for an empty slot.
    WeaponController* RebuildWeapon(std::size_t slot);
    void DestroyWeapons();
    void EndFireOnDeath();
    void Equip(WeaponController& weapon) const;
    void EnableOwnColliders(bool enable) const;

    /// Loops the footsteps while the avatar walks.
    void UpdateMoveSound();
    void StopMoveSound() const;
    /// Sets the fire and reload animations, and answers whether the weapon is seen to reload.
    bool AnimateWeapon(const WeaponController& weapon) const;

    AnimController m_animController;
    std::array<Handle<WeaponController>, kSlotCount> m_weaponControllers;
    Handle<WeaponController> m_activeWeapon;

private:
    void LateFrame() final { Movement().LateUpdate(); }
    void WhenControllerHit(const ControllerHit& hit) final { Movement().OnControllerColliderHit(hit); }
    void DestroyWeapon(std::size_t slot);
    void SetParachuteTexture(int parachuteId) const;
};

} // namespace qv::LevelObjects
