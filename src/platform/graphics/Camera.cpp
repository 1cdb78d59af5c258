/*
 * Draws the scene from an object's position and converts points between world, viewport and
 * screen. Enabled cameras register themselves in the current Stage, which also holds the signals
 * and the drawing state. Render goes through Draw, which wraps DrawScene in the two notifications.
 * The conversions all build on PixelViewport and on the projection that GetView assembles, so they
 * follow changes to the settings at once.
 */
#include "platform/graphics/Camera.h"

#include "platform/graphics/ScenePass.h"
#include "platform/graphics/Stage.h"

namespace platform {

Camera* Camera::Main() {
    for (Camera* camera : Stage::Current().cameras)
        if (camera->Object().Tag() == kMainCameraTag)
            return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::All() {
    return Stage::Current().cameras;
}

Signal<Camera&>& Camera::BeforeCull() {
    return Stage::Current().beforeCull;
}

Signal<Camera&>& Camera::AfterDraw() {
    return Stage::Current().afterDraw;
}

void Camera::WhenEnabled() {
    Stage::Current().cameras.push_back(this);
}

void Camera::WhenDisabled() {
    std::erase(Stage::Current().cameras, this);
}

void Camera::CopyFrom(const Camera& other) {
    // Assigns the settings base alone: the replacement shader, redrawnBeforeUse and shadedVolume
    // stay as they were.
    static_cast<CameraSettings&>(*this) = other;
    Object().Place(other.Object().Position(), other.Object().Rotation());
}

// The replacement material is made anew only when the shader changes, so calling this in every
// frame with the same shader is cheap. A null shader returns the camera to the materials of the
// renderers.
void Camera::SetReplacementShader(const ShaderPtr& shader, std::string_view tag) {
    if (!shader)
        m_replacement = nullptr;
    else if (!m_replacement || m_replacement->GetShader() != shader)
        m_replacement = Material::Create(shader);
    m_replacementTag = tag;
}

void Camera::Render() {
    Draw(!redrawnBeforeUse);
}

void Camera::Draw(bool rasterise) {
    Stage& stage = Stage::Current();
    // The old value is put back at the end, so a listener that renders another camera does not
    // change the mode of this one.
    const bool wasRasterising = std::exchange(stage.rasterising, rasterise);
    stage.beforeCull.RaiseGuarded(*this);
    Guarded([this] { DrawScene(); });
    stage.afterDraw.RaiseGuarded(*this);
    stage.rasterising = wasRasterising;
}

void Camera::DrawScene() {
    Stage& stage = Stage::Current();
    // The target comes first, because setting it resets the viewport.
    Graphics::SetActiveTarget(target);
    Graphics::SetViewport(PixelViewport());
    if (clearMode != ClearMode::Nothing) {
        // The sky will cover every pixel, so only depth needs clearing. With a replacement shader
        // the colour is cleared even in Sky mode.
        const bool skyCoversAll = clearMode == ClearMode::Sky && !m_replacement;
        Graphics::Clear(true, clearMode != ClearMode::DepthOnly && !skyCoversAll, clearColor);
    }

    // A replacement pass has no effect but its pixels, whereas a plain one also tells the renderers they were seen.
    // Without a window that is all it does, and it is left until someone asks.
    if (!stage.GetDevice()) {
        if (!m_replacement)
            stage.sightings.Add(GetView(), layerMask);
        return;
    }
    if (m_replacement && !stage.DrawingDevice())
        return;
    ScenePass pass(GetView(), Environment::Current(), Light::Sun());
    pass.SetReplacement(m_replacement, m_replacementTag);
    if (shadedVolume)
        pass.KeepToShade(shadedVolume->worldToClip, shadedVolume->margin);
    stage.drawables.Refresh(stage.renderers);
    pass.AddVisible(stage.drawables, layerMask);
    pass.Draw(clearMode == ClearMode::Sky, stage.projectors);
}

PixelRect Camera::PixelViewport() const {
    const vec2 size(Stage::SizeOf(target));
    // Both edges are rounded, rather than the size, so that neighbouring viewports meet without a
    // gap: on 100 pixels split at a third, one covers 0 to 33 and the other starts at 33 and is 67
    // wide.
    const ivec2 from(glm::round(glm::clamp(viewport.min, 0.0f, 1.0f) * size));
    const ivec2 to(glm::round(glm::clamp(viewport.max, 0.0f, 1.0f) * size));
    return {from.x, from.y, std::max(to.x - from.x, 0), std::max(to.y - from.y, 0)};
}

float Camera::Aspect() const {
    if (fixedAspect > 0)
        return fixedAspect;
    const PixelRect pixels = PixelViewport();
    // An empty viewport counts as square, which avoids a division by zero in the projection.
    return pixels.width > 0 && pixels.height > 0 ? float(pixels.width) / float(pixels.height) : 1;
}

mat4 Camera::ProjectionMatrix() const {
    return orthographic ? Orthographic(orthographicSize, Aspect(), nearClip, farClip)
                        : Perspective(fieldOfView, Aspect(), nearClip, farClip);
}

View Camera::GetView() const {
    return {Object().Position(), Object().Rotation(), ProjectionMatrix()};
}

vec3 Camera::WorldToViewportPoint(vec3 world) const {
    const View view = GetView();
    const vec4 inView = view.WorldToView() * vec4(world, 1);
    const vec4 clip = view.projection * inView;
    // A point with clip.w of 0 has no place on the plane and is put at the viewport's centre.
    const vec2 onPlane = clip.w != 0 ? vec2(clip) / clip.w : vec2(0);
    return {onPlane * 0.5f + 0.5f, -inView.z};
}

vec3 Camera::ViewportToScreenPoint(vec3 point) const {
    const PixelRect pixels = PixelViewport();
    return {vec2(pixels.x, pixels.y) + vec2(point) * vec2(pixels.width, pixels.height), point.z};
}

vec3 Camera::ScreenToViewportPoint(vec3 point) const {
    const PixelRect pixels = PixelViewport();
    // An empty viewport is divided by 1 instead of 0. With a viewport that starts at pixel 100 and
    // is 200 wide, pixel 150 gives 0.25.
    return {(vec2(point) - vec2(pixels.x, pixels.y)) / glm::max(vec2(pixels.width, pixels.height), 1.0f), point.z};
}

vec3 Camera::ViewportToWorldPoint(vec3 point) const {
    const View view = GetView();
    // Dividing by the projection's scale gives half the visible size at that depth; an
    // orthographic view has the same size at every depth. With orthographicSize 5 the scale is
    // 1/5, so a viewport y of 0.75 lies 0.5 * 5 = 2.5 above the centre.
    const vec2 halfSize = (orthographic ? 1 : point.z) / vec2(view.projection[0][0], view.projection[1][1]);
    return view.position + view.rotation * vec3((vec2(point) * 2.0f - 1.0f) * halfSize, point.z);
}

Ray Camera::ViewportPointToRay(vec2 point) const {
    // Taking the direction from two points on the clip planes serves both projections:
    // orthographic rays come out parallel, perspective ones spread.
    const vec3 origin = ViewportToWorldPoint(vec3(point, nearClip));
    const vec3 farPoint = ViewportToWorldPoint(vec3(point, farClip));
    return {origin, Normalized(farPoint - origin)};
}

} // namespace platform
