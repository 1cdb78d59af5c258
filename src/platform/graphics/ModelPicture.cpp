/*
 * Draws a model once into an off-screen target and returns the result as a texture. The model's
 * enabled renderers are measured in camera space, an orthographic view is fitted around them, and
 * a single pass draws them at twice the asked size before the pixels are read back and halved. The
 * overload for a mesh wraps it in a temporary object and takes the same path.
 */
#include "platform/graphics/ModelPicture.h"

#include "platform/graphics/ScenePass.h"
#include "platform/graphics/Stage.h"

namespace platform {
namespace {

constexpr Environment kStudio{{0.68f, 0.68f, 0.72f}, {0.6f, 0.6f, 0.64f}, {0.45f, 0.44f, 0.46f}};
constexpr Color kStudioLight{0.55f, 0.53f, 0.48f};

/// The box around the models' own vertices as the camera is turned, which fits tighter than their bounds would.
Bounds Outline(const std::vector<Renderer*>& renderers, const mat4& worldToCamera) {
    // Seeded by the first point, as a box that began at the origin would stretch to reach it. Only
    // mesh renderers count here; others are drawn but don't widen the frame.
    std::optional<Bounds> outline;
    const auto include = [&](vec3 point) {
        if (!outline)
            outline = Bounds{point, point};
        outline->Include(point);
    };
    for (const Renderer* renderer : renderers) {
        const auto* shown = dynamic_cast<const MeshRenderer*>(renderer);
        if (!shown || !shown->GetMesh())
            continue;
        const mat4 toCamera = worldToCamera * shown->Object().WorldMatrix();
        for (const Vertex& vertex : shown->GetMesh()->Data().vertices)
            include(TransformPoint(toCamera, vertex.position));
    }
    return outline.value_or(Bounds{});
}

View FrameModel(const std::vector<Renderer*>& renderers, const PictureOptions& options) {
    // Rotation alone, so camera space keeps the world's origin, and rotating a point back is
    // enough to place the camera.
    const mat4 worldToCamera = glm::mat4_cast(glm::inverse(options.cameraRotation));
    const Bounds whole = Outline(renderers, worldToCamera);
    const Bounds framed = options.focus ? options.focus->Transformed(worldToCamera) : whole;
    const float aspect = float(options.size.x) / float(options.size.y);
    // The tighter direction decides: a box 2 wide and 1 high in a square picture gives 2 / 2 /
    // 0.92, about 1.09. The floor keeps an empty model from giving a view of no height.
    const float halfHeight = std::max({framed.Size().y, framed.Size().x / aspect, 1e-3f}) / 2 / options.fill;
    // Measured from the whole model even with a focus, so that nothing in front of the focus is
    // cut off. A model of size (2, 2, 1) has clearance 4 and lies at depths 4 to 5, within the far
    // limit of 12.
    const float clearance = glm::length(whole.Size()) + 1;
    return {options.cameraRotation * vec3(vec2(framed.Center()), whole.min.z - clearance), options.cameraRotation,
            Orthographic(halfHeight, aspect, 0, 3 * clearance)};
}

} // namespace

TexturePtr DrawModelPicture(SceneObject& model, const PictureOptions& options) {
    if (!Graphics::IsAvailable() || options.size.x <= 0 || options.size.y <= 0)
        return Texture::Create(Bitmap(options.size.x, options.size.y));

    std::vector<Renderer*> renderers = model.GetAllInChildren<Renderer>();
    std::erase_if(renderers, [](const Renderer* renderer) { return !renderer->IsEnabled(); });
    const View view = FrameModel(renderers, options);
    // The light is turned with the camera, so it falls from the same side of the picture at any
    // camera rotation.
    ScenePass pass(view, kStudio, view.rotation * Normalized(vec3(-0.45f, 0.7f, -0.55f)), kStudioLight);
    for (Renderer* renderer : renderers)
        pass.AddNearForm(*renderer);

    // A copy: the active target changes below. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const RenderTexturePtr previousTarget = Graphics::ActiveTarget();
    RenderTexturePtr canvas = RenderTexture::GetTemporary(options.size.x * 2, options.size.y * 2, 24);
    Graphics::SetActiveTarget(canvas);
    Graphics::Clear(true, true, kTransparent);
    pass.Draw(false, {});
    const Bitmap picture = Graphics::ReadPixels(canvas).Halved();
    // Put back before the canvas is released, so that a released target isn't left active.
    Graphics::SetActiveTarget(previousTarget);
    RenderTexture::ReleaseTemporary(canvas);
    return Texture::Create(picture, TextureFilter::Mipmapped);
}

TexturePtr DrawModelPicture(MeshPtr mesh, MaterialPtr material, const PictureOptions& options) {
    SceneObject& model = SceneObject::Create("Pictured model");
    model.SetActive(false);
    model.Add<MeshRenderer>(std::move(mesh), std::move(material));
    // The model is still drawn after this call, so the code relies on Destroy leaving the object
    // usable until then.
    model.Destroy();
    return DrawModelPicture(model, options);
}

} // namespace platform
