#include "ui/lobby/shop/ShopViews.h"

#include "gameplay/battle/Factory.h"
#include "gameplay/weapons/WeaponController.h"

namespace qv {

void ShowPrice(Price price, Label& amount, SceneObject& goldsIcon, SceneObject& moneyIcon) {
    amount.SetText(std::to_string(price.amount));
    goldsIcon.SetActive(!price.inMoney);
    moneyIcon.SetActive(price.inMoney);
}

SpritePtr IconOfWeapon(int weaponId) {
    const auto weapon = Factory::Instance().FindWeapon(weaponId);
    return weapon ? weapon.Prototype().m_icon : nullptr;
}

void Discard(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

} // namespace qv
