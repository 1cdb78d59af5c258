#pragma once

#include "gameplay/weapons/WeaponSlot.h"
#include "platform/graphics/Material.h"
#include "platform/widgets/Label.h"
#include "ui/lobby/common/UiAnim.h"

#include <vector>

namespace platform {
class Camera;
}

namespace qv {

class SelectCharacterScreen;
class SelectSlotWeapon;
class SetupWeapons;
class TankView;

namespace MechSetup {

/// The view of one of the eight slots. It also puts its weapon on the page's model.
class WeaponSlot final : public Component {
public:
    /// Shows the stored choice.
    void Init(SetupWeapons& owner);
    /// An id that is not valid stands for GetDefault.
    void SetWeapon(int dbId, bool saveToStorage);
    int WeaponDbId() const { return m_weaponDbId; }
    static bool IsValid(int id);
    /// Whether the factory can make that weapon, and it is of this slot's kind.
    bool Takes(int id) const;
    /// The first owned weapon that the slot takes, or else the standard rifle.
    int GetDefault() const;
    void OnPressChange();

    ESlotType m_slotType = ESlotType::AUTO1;
    StaticData::EWeaponSlotType m_weaponSlotType = StaticData::EWeaponSlotType::AUTO;
    Handle<Image> m_icon;
    Handle<Label> m_name;
    QV_REQUIRED(m_icon, m_name)

private:
    void MountWeapon();

    Handle<SetupWeapons> m_owner;
    std::vector<Handle<SceneObject>> m_weaponViews;
    int m_weaponDbId = -1;
};

} // namespace MechSetup

/// The weapon setup: the selected vehicle with the weapons of its slots, each of which opens the carousel.
class SetupWeapons final : public Component {
public:
    /// Shows that vehicle with the stored weapons, and stores it as the selected one.
    void SelectMech(int id);
    void UpdateMechColors() const;
    /// Gives the page's material to every mesh under `model`.
    void Colorize(const SceneObject& model) const;

    /// Opens the page afresh, which drops a weapon that was only tried on.
    void OnPressBackFromSlot() { Open(); }
    void OnPressChangeSlot(MechSetup::WeaponSlot& slot);
    void OnCloseChangeSlotDlg() { ShowSlots(true); }
    /// In a battle: asks the game server to spawn the player as shown, and closes the page when it has.
    void OnPressSpawn();

    Handle<TankView> Mech() const { return m_mech; }
    const MaterialPtr& MechMaterial() const { return m_colorizeMaterial; }
    int CurrMechId() const { return m_currMechId; }
    void SetCurrMechId(int id) { m_currMechId = id; }

    Handle<Utils::UiAnim::AnimFade> m_slotRoot;
    Handle<SelectSlotWeapon> m_selectWeapon;
    Handle<SceneObject> m_pivot;
    // The rest are optional.
    /// For a page that has no stage behind it. It is taken out of the page, to the world's origin.
    Handle<Camera> m_renderCamera;
    Handle<SceneObject> m_buttonsPanel;
    /// Moves the view aside for the carousel.
    Handle<Utils::UiAnim::AnimPos> m_mechView;
    Handle<SelectCharacterScreen> m_selectCharScreen;
    QV_REQUIRED(m_slotRoot, m_selectWeapon, m_pivot)

private:
    void WhenEnabled() override { Open(); }
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void Open();
    int VehicleToShow() const;
    void ShowSlots(bool shown);
    void RemoveMech();

    std::vector<Handle<MechSetup::WeaponSlot>> m_slots;
    Handle<TankView> m_mech;
    MaterialPtr m_colorizeMaterial;
    int m_currMechId = 0;
};

} // namespace qv
