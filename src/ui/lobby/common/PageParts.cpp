/*
 * Helpers that look up a weapon's icon, null for an unknown id, and remove scene objects.
 */
#include "ui/lobby/common/PageParts.h"

#include "gameplay/battle/Factory.h"
#include "gameplay/weapons/WeaponController.h"

namespace qv {

SpritePtr IconOfWeapon(int weaponId) {
    const auto weapon = Factory::Instance().FindWeapon(weaponId);
    return weapon ? weapon.Prototype().m_icon : nullptr;
}

void Discard(SceneObject& object) {
    // Hidden first, so it disappears whenever the destruction takes effect.
    object.SetActive(false);
    object.Destroy();
}

} // namespace qv
