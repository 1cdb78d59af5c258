#pragma once

#include "platform/graphics/Material.h"
#include "platform/graphics/View.h"
#include "platform/scene/Component.h"

namespace platform {

/// The ambient light, sky and fog. A scene's builder sets them; they stay until changed. Main thread only.
struct Environment {
    /// The light on surfaces that face up, sideways and down.
    Color ambientSky{0.5f, 0.53f, 0.6f};
    Color ambientEquator{0.48f, 0.48f, 0.52f};
    Color ambientGround{0.36f, 0.34f, 0.32f};
    Color skyZenith{0.25f, 0.52f, 0.92f};
    Color skyHorizon{0.76f, 0.87f, 0.96f};
    /// Linear, by view depth. Give it the horizon's colour, so that the far plane does not show.
    bool fog = false;
    Color fogColor = skyHorizon;
    float fogStart = 80;
    float fogEnd = 200;

    static Environment& Current();
};

enum class LightShadows { None, Hard, Soft };

/// A directional light that shines along its object's forward axis.
class Light : public Component {
public:
    /// The light that shades the scene: the one enabled last, or null.
    static Light* Sun();

    Color color;
    float intensity = 0.6f;
    /// What the light asks for. The engine has no shadow renderer of its own; the game's sets this to None.
    LightShadows shadows = LightShadows::None;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Draws its material over the opaque surfaces inside a box in front of its object. With the shader "Projector" that is
/// a blob shadow. Every renderer that the box touches is drawn once more, so keep the layers tight.
class Projector : public Component {
public:
    explicit Projector(MaterialPtr projected = {}) : material(std::move(projected)) {}

    /// Takes the box to -1..1; the shader gets it as "_Projector".
    mat4 WorldToBox() const;

    MaterialPtr material;
    QV_REQUIRED(material)
    /// Half the side of the box.
    float size = 1;
    float nearClip = 0;
    float farClip = 10;
    LayerMask layerMask = kAllLayers;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace platform
