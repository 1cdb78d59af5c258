#pragma once

#include "platform/graphics/Material.h"
#include "platform/graphics/View.h"
#include "platform/scene/Component.h"

namespace platform {

/// The tag of the object whose camera is Camera::Main().
inline constexpr std::string_view kMainCameraTag = "MainCamera";

enum class ClearMode { Sky, SolidColor, DepthOnly, Nothing };

/// Everything about a camera that can be copied to another.
struct CameraSettings {
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Width over height; 0 follows the viewport.
    float fixedAspect = 0;
    LayerMask layerMask = kAllLayers;
    /// Enabled cameras draw in every frame, the lowest order first.
    float order = 0;
    /// The part of the target to draw into, in 0..1; what lies outside is cut off.
    Rect viewport{{0, 0}, {1, 1}};
    /// Empty for the screen.
    RenderTexturePtr target;
    ClearMode clearMode = ClearMode::Sky;
    Color clearColor = kBlack;
};

/// Draws the renderers in front of its object. Set its CameraSettings as plain fields. Without a GL context it still
/// notifies, converts points and tells the renderers that ask whether it sees them.
class Camera : public Component, public CameraSettings {
public:
    /// The first enabled camera on an object tagged kMainCameraTag, or null.
    static Camera* Main();
    /// The enabled cameras, in the order they were enabled. Enabling or disabling one changes the list: copy it
    /// before walking it to do either.
    static const std::vector<Camera*>& All();
    /// Raised for every camera that draws. A listener may still change the camera, or disable a later one.
    static Signal<Camera&>& BeforeCull();
    static Signal<Camera&>& AfterDraw();

    /// Takes the other camera's settings, position and rotation.
    void CopyFrom(const Camera& other);
    /// Draws with `shader` in place of the materials. With a `tag`, only renderers whose shader has that tag.
    void SetReplacementShader(const ShaderPtr& shader, std::string_view tag = {});

    /// Draws now, with the notifications, even while disabled.
    void Render();
    /// A promise that nothing reads what Render() draws, because the frame's own camera pass draws it again first.
    /// Render() then runs the notifications but rasterises nothing, not even the clears and copies that they ask for.
    bool redrawnBeforeUse = false;

    /// For a camera that looks along a light: it draws only what could shade a point of this volume, given by its
    /// world-to-clip matrix, or a point up to `margin` beside it. What it leaves out would change no shadow there.
    struct ShadedVolume {
        mat4 worldToClip;
        float margin = 0;
    };
    std::optional<ShadedVolume> shadedVolume;

    PixelRect PixelViewport() const;
    int PixelWidth() const { return PixelViewport().width; }
    int PixelHeight() const { return PixelViewport().height; }
    float Aspect() const;
    View GetView() const;
    mat4 ProjectionMatrix() const;
    mat4 WorldToCameraMatrix() const { return GetView().WorldToView(); }

    /// Screen points are pixels and viewport points run 0..1, both from the bottom left. z is the distance in front of
    /// the camera, negative behind it.
    vec3 WorldToViewportPoint(vec3 world) const;
    vec3 WorldToScreenPoint(vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    vec3 ViewportToScreenPoint(vec3 point) const;
    vec3 ScreenToViewportPoint(vec3 point) const;
    vec3 ViewportToWorldPoint(vec3 point) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(vec2 point) const;
    Ray ScreenPointToRay(vec2 point) const { return ViewportPointToRay(ScreenToViewportPoint(vec3(point, 0))); }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class Stage;

    void Draw(bool rasterise);
    void DrawScene();

    MaterialPtr m_replacement;
    std::string m_replacementTag;
};

} // namespace platform
