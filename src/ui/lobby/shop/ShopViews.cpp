/*
 * Fills a price tag's three widgets from a Price, for any shop page.
 */
#include "ui/lobby/shop/ShopViews.h"

namespace qv {

void ShowPrice(Price price, Label& amount, SceneObject& goldsIcon, SceneObject& moneyIcon) {
    amount.SetText(std::to_string(price.amount));
    goldsIcon.SetActive(!price.inMoney);
    moneyIcon.SetActive(price.inMoney);
}

} // namespace qv
