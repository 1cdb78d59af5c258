/*
 * Builds an avatar's model and weapons from its network item and keeps them in step with the
 * item's properties. The order matters: BuildModel comes first, RebuildWeapons then fills the
 * slots of that model, and TakeInHand equips one of the controllers. Property changes arrive by
 * name and are routed either to the hit-point display or to ApplyProperty. Hiding the avatar keeps
 * the model, but drops the weapons if it had been dead.
 */
#include "gameplay/avatars/AvatarView.h"

#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/weapons/WeaponController.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/CharacterController.h"

namespace qv::LevelObjects {

namespace Props = MMO::Common::AvatarPropertiesName;

// The first test covers a slot number outside the array, the second a slot without a weapon.
void AvatarView::OnCastBullet(const Net::Items::Bullet& bullet) {
    if (const auto* weapon = ElementAt(m_weaponControllers, bullet.SlotId()); weapon && *weapon)
        (*weapon)->OnCastBullet();
}

// Also throws while no item is attached, since casting a null pointer gives null.
Net::Items::AvatarItem& AvatarView::Avatar() const {
    auto* avatar = dynamic_cast<Net::Items::AvatarItem*>(Item().get());
    if (!avatar)
        throw Failure("The view shows no avatar");
    return *avatar;
}

// An item must be attached. Empty when the item lacks the property or holds it as another type
// than int.
std::optional<int> AvatarView::IntProperty(const std::string& name) const {
    const int* value = MMO::Common::FindProperty<int>(Item()->Property(), name);
    return value ? std::optional(*value) : std::nullopt;
}

// 75 of 150 points give 0.5. A maximum of 0 gives 0 instead of a division by zero. The result is
// not clamped.
std::optional<float> AvatarView::HpFraction() const {
    const std::optional<int> hp = IntProperty(Props::Hp);
    const std::optional<int> max = IntProperty(Props::HpMax);
    if (!hp || !max)
        return std::nullopt;
    return *max == 0 ? 0 : float(*hp) / float(*max);
}

void AvatarView::ApplyProperty(const std::string& name) {
    const std::optional<int> value = IntProperty(name);
    if (!value)
        return;
    // The speed is taken as it is, while the damage multiplier arrives in percent: 150 becomes
    // 1.5.
    if (name == Props::MoveSpeed)
        SetMoveSpeed(float(*value));
    else if (name == Props::DamageMult)
        SetDamageMult(float(*value) / 100);
    else if (name == Props::ParId)
        SetParachuteTexture(*value);
}

void AvatarView::ApplyProperties() {
    for (const char* name : {Props::MoveSpeed, Props::DamageMult, Props::ParId})
        ApplyProperty(name);
}

void AvatarView::OnPropertyChanged(const std::string& name) {
    if (name == Props::Hp)
        UpdateHpView();
    else
        ApplyProperty(name);
}

void AvatarView::PutOnHat() const {
    if (const std::optional<int> hatId = IntProperty(Props::HatId); hatId && m_view)
        m_view->SetHat(*hatId);
}

// An id below 1, or one without a texture in the factory's list, leaves the parachute as it looks
// now.
void AvatarView::SetParachuteTexture(int parachuteId) const {
    const auto* texture = ElementAt(Factory::Instance().m_parachuteTextures, parachuteId);
    if (parachuteId < 1 || !texture || !*texture || !m_parachute)
        return;
    if (auto* renderer = m_parachute->GetInChildren<Renderer>())
        renderer->OwnMaterial().SetTexture("_MainTex", (*texture)->GetTexture());
}

// The weapons go with the old model, because they were mounted on its slots. The caller has to run
// RebuildWeapons before the avatar is armed again.
bool AvatarView::BuildModel(int vehicleId) {
    if (m_view) {
        m_view->Object().Destroy();
        DestroyWeapons();
    }
    m_view = Factory::Instance().InstanceTankView(vehicleId, Object());
    Movement().Init(*this, Object().Get<CharacterController>());
    return bool(m_view);
}

bool AvatarView::RebuildWeapons(const std::function<void(WeaponController& weapon, int oldId)>& rebuilt) {
    if (!m_view)
        return false;
    m_activeWeapon = nullptr;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // Read before RebuildWeapon, which destroys the old controller. If the slot held weapon 7
        // and the item now has 9 there, the callback gets the controller for 9 together with 7.
        const int oldId = m_weaponControllers[slot] ? m_weaponControllers[slot]->Id() : -1;
        if (WeaponController* weapon = RebuildWeapon(slot))
            rebuilt(*weapon, oldId);
    }
    return true;
}

// The old weapon is put away before the new one is equipped. Passing the weapon that is already in
// hand puts it away, equips it again and returns it.
WeaponController* AvatarView::TakeInHand(WeaponController& weapon) {
    if (m_activeWeapon)
        m_activeWeapon->UnEquipped();
    WeaponController* previous = std::exchange(m_activeWeapon, weapon).Get();
    Equip(weapon);
    return previous;
}

// The old controller is destroyed even if nothing takes its place. The slot stays empty when the
// item has no weapon there, the model has no mount for it or the factory has no template.
WeaponController* AvatarView::RebuildWeapon(std::size_t slot) {
    DestroyWeapon(slot);
    const std::shared_ptr<BaseWeapon>& weapon = Avatar().Weapons()[slot];
    WeaponSlot* mount = m_view->GetWeaponSlot(ESlotType(slot));
    const Template<WeaponController> source =
        weapon && mount ? Factory::Instance().FindWeapon(weapon->Id()) : AnyTemplate();
    if (!source)
        return nullptr;

    WeaponController& controller = source.Instantiate();
    MountOn(controller.Object(), mount->Object());
    controller.Init(weapon, *mount, *this);
    m_weaponControllers[slot] = controller;
    return &controller;
}

// The handle is cleared before the object is destroyed, so the slot never refers to a dying
// controller.
void AvatarView::DestroyWeapon(std::size_t slot) {
    if (const Handle<WeaponController> controller = std::exchange(m_weaponControllers[slot], nullptr))
        controller->Object().Destroy();
}

void AvatarView::DestroyWeapons() {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot)
        DestroyWeapon(slot);
}

void AvatarView::Hide(EItemStates oldState) {
    if (m_view)
        m_view->Object().SetActive(false);
    EnableOwnColliders(false);
    if (oldState == EItemStates::Death)
        DestroyWeapons();
    StopMoveSound();
}

void AvatarView::EndFireOnDeath() {
    for (const Handle<WeaponController>& controller : m_weaponControllers)
        if (controller)
            controller->OnDeath();
}

// Needs a model. The m_activeWeapon used here belongs to the model and is the place for the weapon
// in hand, not this class's member of that name.
void AvatarView::Equip(WeaponController& weapon) const {
    weapon.Equipped(m_view->m_activeWeapon->Object(), m_weaponsRayMode);
}

// Reaches only colliders on the avatar's own object; those on child objects keep their state.
void AvatarView::EnableOwnColliders(bool enable) const {
    for (const auto& component : Object().Components())
        if (dynamic_cast<Collider*>(component.get()))
            component->SetEnabled(enable);
}

// Standing, being in the air or moving at a speed of 1 or less stops the loop.
void AvatarView::UpdateMoveSound() {
    if (m_moveSounds && Movement().IsGrounded() && glm::length(Movement().CurrSpeed()) > 1)
        m_moveSounds->StartLoop();
    else
        StopMoveSound();
}

void AvatarView::StopMoveSound() const {
    if (m_moveSounds)
        m_moveSounds->StopLoop();
}

// With no bullets left in storage the reload is not shown, even if the weapon reports one.
bool AvatarView::AnimateWeapon(const WeaponController& weapon) const {
    const bool reloading = weapon.IsInReload() && weapon.BaseWeapon().StorageBulletsCount() > 0;
    m_animController.SetReload(reloading);
    m_animController.SetFire(weapon.IsInFire());
    return reloading;
}

} // namespace qv::LevelObjects
