/*
 * Puts a weapon item's model on the pivot and tells the player when the weapon comes within reach
 * or leaves it. Attaching the item makes the model, and trigger contacts then drive the player's
 * pick-up calls.
 */
#include "gameplay/battle/LevelWeapon.h"

#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "gameplay/weapons/WeaponView.h"
#include "platform/physics/Collider.h"

namespace qv::LevelObjects {

const Net::Items::WeaponStats& Weapon::Stats() const {
    const auto* weapon = dynamic_cast<const Net::Items::Weapon*>(Item().get());
    if (!weapon)
        throw Failure("The view shows no weapon");
    // The game makes no view for a weapon whose row cannot be used.
    const Net::Items::WeaponStats* stats = weapon->Stats();
    if (!stats)
        throw Failure("The view shows a weapon whose row cannot be used");
    return *stats;
}

void Weapon::OnAttachItem() {
    if (WeaponView* model = Factory::Instance().InstanceWeaponView(Stats().id, *m_pivot)) {
        model->Object().SetLocalEuler(model->m_spawnElerAngles);
        model->Object().SetLocalScale(vec3(1));
    }
}

void Weapon::OnDetachItem() {
    // The item can go while the player still stands in the trigger, so the exit is reported here
    // without waiting for the contact to end.
    if (Player* player = Game::Instance().LocalPlayer())
        player->OnExitFromPickUpArea(*this);
}

void Weapon::WhenTriggerEntered(Collider& other) {
    if (auto* player = other.Object().Get<Player>(); player && Item())
        player->OnEnterToPickUpArea(*this);
}

void Weapon::WhenTriggerLeft(Collider& other) {
    // Unlike entry, this asks for no item, so an exit is reported even after the item has been
    // detached.
    if (auto* player = other.Object().Get<Player>())
        player->OnExitFromPickUpArea(*this);
}

} // namespace qv::LevelObjects
