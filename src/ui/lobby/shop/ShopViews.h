#pragma once

#include "platform/widgets/Label.h"
#include "ui/lobby/shop/Goods.h"

// Small things that the garage's and the shop's pages all do to their widgets.
namespace qv {

/// Switches the object of a component that may be absent.
template <class Part>
void ShowPart(const Handle<Part>& part, bool shown) {
    if (part)
        part->Object().SetActive(shown);
}

/// Writes the amount, and shows the icon of its currency alone.
void ShowPrice(Price price, Label& amount, SceneObject& goldsIcon, SceneObject& moneyIcon);

/// The icon of the factory's weapon template; null when it has none.
SpritePtr IconOfWeapon(int weaponId);

/// Takes the object out of the scene at once, so that it is not drawn through its successor in this frame.
void Discard(SceneObject& object);

} // namespace qv
