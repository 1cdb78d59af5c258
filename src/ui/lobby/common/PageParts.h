#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/widgets/Sprite.h"

// Small things that the pages of the garage, the shop and the main screen all do to their widgets.
namespace qv {

/// Switches the object of a component that may be absent.
template <class Part>
void ShowPart(const Handle<Part>& part, bool shown) {
    if (part)
        part->Object().SetActive(shown);
}

/// Switches an object that may be absent.
inline void ShowPart(const Handle<SceneObject>& part, bool shown) {
    if (part)
        part->SetActive(shown);
}

/// The icon of the factory's weapon template; null when it has none.
SpritePtr IconOfWeapon(int weaponId);

/// Takes the object out of the scene at once, so that it is not drawn through its successor in this frame.
void Discard(SceneObject& object);

} // namespace qv
