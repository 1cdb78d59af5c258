#pragma once

#include "platform/graphics/Texture.h"
#include "platform/scene/Component.h"

namespace qv::content {

/// The level from above, for the maps: x runs to the right and z upwards. It is on the rules' object before the
/// interface is built: `rules.Object().Get<LevelPicture>()`.
class LevelPicture : public Component {
public:
    TexturePtr texture;
    QV_REQUIRED(texture)
    /// The square of world x and z that the picture covers.
    Rect area;
};

/// Draws the enabled meshes under `scenery` as they look from straight above. Needs no GL context.
Bitmap DrawFromAbove(const SceneObject& scenery, const Rect& area, int pixels);

} // namespace qv::content
