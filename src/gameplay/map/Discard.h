#pragma once

#include "platform/scene/SceneObject.h"

namespace qv {

/// Takes an object out of the level now; its memory goes at the end of the frame.
inline void Discard(SceneObject& object) {
    object.SetActive(false);
    object.SetParent(nullptr);
    object.Destroy();
}

} // namespace qv
