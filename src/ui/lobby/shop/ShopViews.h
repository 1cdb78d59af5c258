#pragma once

#include "platform/widgets/Label.h"
#include "ui/lobby/shop/Goods.h"

namespace qv {

/// Writes the amount, and shows the icon of its currency alone.
void ShowPrice(Price price, Label& amount, SceneObject& goldsIcon, SceneObject& moneyIcon);

} // namespace qv
