#pragma once

#include "gameplay/avatars/AvatarView.h"

namespace platform {
class Camera;
}

namespace qv {

class Camera3d;

namespace LevelObjects {

class Weapon;

/// The local player's avatar: the one place where the controls become movement, aim and fire.
class Player final : public AvatarView {
public:
    /// The camera that the battle is seen and aimed through, or null.
    static Camera* ActiveCamera();
    static void SetActiveCamera(Camera* camera);

    /// Null does nothing.
    void SetActiveWeapon(WeaponController* newWeapon);
    /// The weapon that was in hand before the last change, or null.
    WeaponController* PrewActiveWeapon() const { return m_prewActiveWeapon.Get(); }
    std::span<const Handle<WeaponController>> Weapons() const { return WeaponControllers(); }
    /// 0 until the hit points are known.
    float HpProgress() const { return m_hpProgress; }

    /// Null until the avatar has a model.
    qv::Camera3d* Camera3d() const { return m_camera.Get(); }
    bool FPSCamMode() const;
    /// Switches between third and first person, and answers whether it is first person now.
    bool OnChangeViewMode();

    /// The weapons lying within reach.
    const std::vector<Handle<Weapon>>& ActivePickUpBonuses() const { return m_activePickUpBonuses; }
    void OnEnterToPickUpArea(Weapon& weapon);
    void OnExitFromPickUpArea(Weapon& weapon);
    void OnChangeAutoAttack();

    /// What the battle camera draws.
    LayerMask m_cameraCullMode = kAllLayers;
    Handle<Utils::SoundLooper> m_painSounds;
    Handle<Utils::SoundLooper> m_jumpSounds;
    Handle<Utils::SoundLooper> m_reloadSounds;
    QV_REQUIRED_WITH_BASE(AvatarView, m_painSounds, m_jumpSounds, m_reloadSounds)
    Signal<> onChangeActiveWeapon;

private:
    struct Intent {
        vec3 direction;
        bool sprint;
        bool jump;
        bool attack;
    };

    BaseVehicleMovement& Movement() override { return m_movement; }
    void OnStart() override { OnChangeAutoAttack(); }
    void OnAttachItem() override;
    void EachFrame() override;

    static Intent TakeIntent();
    void Move(const Intent& intent, const Camera& camera);
    void UseWeapon(WeaponController& weapon, const Intent& intent, const Camera& camera);
    bool WantsAutoAttack(WeaponController& weapon);
    void SetPose(WeaponController& weapon, bool sprinting);

    void Item_StateChanged(EItemStates state, EItemStates oldState);
    void Item_Teleported(Net::Item& item);
    void Item_PropertyChanged(Net::Item& item, const std::string& name, const PropertyValue& value);
    void Item_SetProperty(Net::Item& item);
    void Item_ChangeWepon();

    void ChangeVehicle();
    void ChangeView(int vehicleId);
    void ChangeTeam();
    void UpdateHpView() override;
    void Die();
    void Revive();

    PlayerMovement m_movement;
    Handle<qv::Camera3d> m_camera;
    Handle<WeaponController> m_prewActiveWeapon;
    std::vector<Handle<Weapon>> m_activePickUpBonuses;
    float m_hpProgress = 0;
    float m_oldPainSountTime = 0;
    float m_oldCheckWeaponTime = 0;
    bool m_autoAttackEnable = true;
    bool m_consumablesSpent = false;
};

} // namespace LevelObjects
} // namespace qv
