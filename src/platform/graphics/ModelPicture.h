#pragma once

#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

#include <optional>

namespace platform {

class SceneObject;

struct PictureOptions {
    ivec2 size{128, 128};
    /// How the camera is turned. It looks without perspective, and by default sees a model's front from its right.
    quat cameraRotation = FromEuler(15, 215, 0);
    /// The share of the picture's width or height that the model fills.
    float fill = 0.92f;
    /// The world-space box to fit in the picture in place of the whole model, such as a character's head.
    std::optional<Bounds> focus;
};

/// Draws a model once, centred, under a studio light and on a transparent background, with smooth edges: for icons.
/// It takes the enabled renderers on `model` and its active children; `model` itself may be inactive. Without a GL
/// context the picture is blank. Main thread only.
TexturePtr DrawModelPicture(SceneObject& model, const PictureOptions& options = {});
TexturePtr DrawModelPicture(MeshPtr mesh, MaterialPtr material, const PictureOptions& options = {});

} // namespace platform
