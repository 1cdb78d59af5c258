#pragma once

#include "gameplay/avatars/AnimController.h"
#include "gameplay/avatars/Movement.h"
#include "protocol/values/ItemVocabulary.h"
#include "rendering/effects/SoundEffects.h"

#include <functional>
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
    /// ApplyProperty for each of the three, as a full property set does.
    void ApplyProperties();
    /// A changed "hp" goes to the hit-point display, the rest to ApplyProperty.
    void OnPropertyChanged(const std::string& name);
    virtual void UpdateHpView() = 0;
    /// Puts on the item's hat, when it has one and there is a model.
    void PutOnHat() const;

    /// Replaces the model, if there is one, and drops the weapons on it. False when there is no model to be had.
    bool BuildModel(int vehicleId);
    /// Empties the hand and replaces every slot's controller by one for the weapon that the item has there. Each new
    /// controller is handed to `rebuilt` with the id of the weapon that its slot held before (-1 for none). False,
    /// and nothing done, without a model.
    bool RebuildWeapons(const std::function<void(WeaponController& weapon, int oldId)>& rebuilt);
    /// Puts the weapon in hand away and equips `weapon`. Answers the one put away, or null.
    WeaponController* TakeInHand(WeaponController& weapon);
    void DestroyWeapons();
    /// Waiting to respawn: no model, no colliders, no engine sound; the weapons go too when the avatar was dead.
    void Hide(EItemStates oldState);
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
    /// Null for an empty slot.
    WeaponController* RebuildWeapon(std::size_t slot);
    void DestroyWeapon(std::size_t slot);
    void SetParachuteTexture(int parachuteId) const;
};

} // namespace qv::LevelObjects
