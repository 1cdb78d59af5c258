#include "gameplay/battle/LevelWeapon.h"

#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "gameplay/weapons/WeaponView.h"
#include "platform/physics/Collider.h"

namespace qv::LevelObjects {

const StaticData::weapon& Weapon::Record() const {
    const auto* weapon = dynamic_cast<const Net::Items::Weapon*>(Item().get());
    if (!weapon)
        throw Failure("The view shows no weapon");
    return weapon->DbRecord();
}

void Weapon::OnAttachItem() {
    if (WeaponView* model = Factory::Instance().InstanceWeaponView(Record().id->Value(), *m_pivot)) {
        model->Object().SetLocalEuler(model->m_spawnElerAngles);
        model->Object().SetLocalScale(vec3(1));
    }
}

void Weapon::OnDetachItem() {
    if (Player* player = Game::Instance().LocalPlayer())
        player->OnExitFromPickUpArea(*this);
}

void Weapon::WhenTriggerEntered(Collider& other) {
    if (auto* player = other.Object().Get<Player>(); player && Item())
        player->OnEnterToPickUpArea(*this);
}

void Weapon::WhenTriggerLeft(Collider& other) {
    if (auto* player = other.Object().Get<Player>())
        player->OnExitFromPickUpArea(*this);
}

} // namespace qv::LevelObjects
