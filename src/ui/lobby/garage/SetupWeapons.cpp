/*
 * Builds the selected vehicle's model and arms it with the stored weapons. Open creates the
 * material, SelectMech then makes the model, and each slot mounts its weapon on the model's
 * matching mounts; this order is needed, as every step uses the result of the one before. The
 * choices live in LocalStorage, with one weapon id per slot beside the selected vehicle, and
 * OnPressSpawn sends what the page shows to the game server.
 */
#include "ui/lobby/garage/SetupWeapons.h"

#include "gameplay/app/LocalStorage.h"
#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "gameplay/weapons/WeaponView.h"
#include "netclient/game/GameOperations.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "staticdb/StaticDb.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/common/PageParts.h"
#include "ui/lobby/garage/SelectSlotWeapon.h"
#include "ui/lobby/main/SelectCharacterScreen.h"
#include "ui/lobby/shop/Goods.h"

namespace qv {
namespace MechSetup {

void WeaponSlot::Init(SetupWeapons& owner) {
    m_owner = owner;
    // Saving at once writes back the id that SetWeapon settled on, so an invalid stored id is
    // replaced by the default.
    SetWeapon(LocalStorage::Instance().m_mechSlots.at(std::size_t(m_slotType)), true);
}

bool WeaponSlot::IsValid(int id) {
    return id >= 0 && Goods::Weapon(id).Exists();
}

bool WeaponSlot::Takes(int id) const {
    // The factory may have no entry for the id, or an empty one, and either rules the weapon out.
    // A slot type that cannot be read is an empty optional, which equals no kind.
    const auto* source = ElementAt(Factory::Instance().m_weapons, id);
    const auto row = StaticDb::Instance().weapon.Find(id);
    return source && *source && row && row->weapon_slot_type_id.Read() == int(m_weaponSlotType);
}

int WeaponSlot::GetDefault() const {
    constexpr int kStandardRifle = 14;
    // Ids are indexes into the factory's list, so the lowest one that passes wins.
    for (int id = 0; id < std::ssize(Factory::Instance().m_weapons); ++id)
        if (Takes(id) && Goods::Weapon(id).IsOwned())
            return id;
    return kStandardRifle;
}

void WeaponSlot::SetWeapon(int dbId, bool saveToStorage) {
    m_weaponDbId = IsValid(dbId) ? dbId : GetDefault();
    m_icon->SetSprite(IconOfWeapon(m_weaponDbId));
    // The standard rifle is the fallback even when a damaged table lacks its row; it then has no name to show.
    const Goods goods = Goods::Weapon(m_weaponDbId);
    m_name->SetText(goods.Exists() ? goods.Name() : std::string());
    // Has to follow the assignment of m_weaponDbId, which MountWeapon reads.
    MountWeapon();
    if (saveToStorage) {
        LocalStorage::Instance().m_mechSlots.at(std::size_t(m_slotType)) = m_weaponDbId;
        LocalStorage::Instance().Save();
    }
}

void WeaponSlot::MountWeapon() {
    // The earlier views go first, or trying on another weapon would leave both on the mount.
    for (const Handle<SceneObject>& view : std::exchange(m_weaponViews, {}))
        if (view)
            Discard(*view);
    // Does not stop at the first match: a model with several mounts of this type gets a view on
    // each.
    for (const Handle<qv::WeaponSlot>& mount : m_owner->Mech()->m_weaponSlots) {
        if (mount->m_type != m_slotType)
            continue;
        if (const WeaponView* view = Factory::Instance().InstanceWeaponView(m_weaponDbId, mount->Object())) {
            // A weapon changed later is made after SelectMech has coloured the model, so each new
            // view is coloured here.
            m_owner->Colorize(view->Object());
            m_weaponViews.emplace_back(view->Object());
        }
    }
}

void WeaponSlot::OnPressChange() {
    m_owner->OnPressChangeSlot(*this);
}

} // namespace MechSetup

void SetupWeapons::Open() {
    ShowPart(m_slotRoot, true);
    ShowPart(m_selectWeapon, false);
    m_colorizeMaterial = Material::Create("VC_Standard_Spec");
    // Without VIP status both colours are set to the defaults; otherwise the material keeps those
    // it was created with.
    if (!LobbyClient().IsVip()) {
        m_colorizeMaterial->SetColor("_FirstColor", LocalStorage::DEF_PRIMARY);
        m_colorizeMaterial->SetColor("_SecondColor", LocalStorage::DEF_SECONDARY);
    }
    SelectMech(VehicleToShow());
    if (!m_renderCamera)
        return;
    SceneObject& camera = m_renderCamera->Object();
    camera.SetParent(nullptr, SceneObject::Keep::World);
    // Without a parent the local scale is the world scale, so this reset has to follow the
    // detaching.
    camera.SetLocalScale(vec3(1));
    camera.SetPosition({});
    camera.SetActive(true);
}

int SetupWeapons::VehicleToShow() const {
    // The lobby screen's selection comes first. Without that screen, only a VIP account gets the
    // stored vehicle.
    if (m_selectCharScreen)
        return m_selectCharScreen->SelectedVehicle();
    return LobbyClient().IsVip() ? LocalStorage::Instance().m_selectedMech : LocalStorage::DEF_VEHICLE;
}

void SetupWeapons::SelectMech(int id) {
    m_currMechId = id;
    RemoveMech();
    // Hides the screen's own model while the page shows its copy; WhenDisabled brings it back.
    if (m_selectCharScreen)
        ShowPart(m_selectCharScreen->m_currSelectedTankView, false);
    m_mech = Factory::Instance().InstanceTankView(id, *m_pivot);
    const auto slots = m_slotRoot->Object().GetAllInChildren<MechSetup::WeaponSlot>();
    m_slots.assign(slots.begin(), slots.end());
    // The slots are initialised only now because they mount their weapons on the new m_mech.
    for (const auto& slot : m_slots)
        slot->Init(*this);
    UpdateMechColors();
    LocalStorage::Instance().m_selectedMech = id;
    LocalStorage::Instance().Save();
}

void SetupWeapons::UpdateMechColors() const {
    Colorize(m_mech->Object());
}

void SetupWeapons::Colorize(const SceneObject& model) const {
    for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>())
        renderer->SetMaterial(m_colorizeMaterial);
}

void SetupWeapons::OnPressChangeSlot(MechSetup::WeaponSlot& slot) {
    if (m_selectWeapon->Object().IsActiveInScene())
        return;
    ShowSlots(false);
    ShowPart(m_selectWeapon, true);
    m_selectWeapon->BeginChangeSlot(slot);
}

void SetupWeapons::ShowSlots(bool shown) {
    if (m_mechView) {
        // One animation serves both ways: forward when the slots give way to the carousel,
        // reversed when they return.
        m_mechView->m_reverse = shown;
        m_mechView->Play();
    }
    ShowPart(m_slotRoot, shown);
    if (m_buttonsPanel)
        m_buttonsPanel->SetActive(shown);
}

void SetupWeapons::OnPressSpawn() {
    Net::NetGame* game = Game::Instance().NetGame();
    if (!game)
        return;
    Net::Cl2Sv_TryChangeVehicle::SendRequest(*game, m_currMechId, kWhite, kWhite);
    // Vehicle and weapons are sent ahead of the spawn request. Only the latter has an answer
    // handler, and any result but success leaves the page open.
    for (const auto& slot : m_slots)
        Net::Cl2Sv_EquipWeapon::SendRequest(*game, slot->WeaponDbId(), int(slot->m_slotType));
    const auto onAnswer = [this](auto&, Net::EOpRet result) {
        if (result == Net::EOpRet::SUCCESS)
            Object().SetActive(false);
    };
    Net::Cl2Sv_TrySpawn::SendRequest(*game, {this, onAnswer});
}

void SetupWeapons::RemoveMech() {
    if (const auto mech = std::exchange(m_mech, {}))
        Discard(mech->Object());
}

void SetupWeapons::WhenDisabled() {
    // The camera was detached in Open, so it is not hidden along with the page.
    ShowPart(m_renderCamera, false);
    RemoveMech();
    if (m_selectCharScreen)
        ShowPart(m_selectCharScreen->m_currSelectedTankView, true);
}

void SetupWeapons::WhenDestroyed() {
    // For the same reason it does not go with the page and is destroyed explicitly.
    if (m_renderCamera)
        m_renderCamera->Object().Destroy();
}

} // namespace qv
