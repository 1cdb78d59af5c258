/*
 * Makes a trigger box whose shadow comes from a picture baked once on the CPU. AddShadowArea sets
 * up a camera that looks down from the top of the volume, and Bake uses its matrices to draw the
 * cover's triangles into a bitmap. The result goes to the GlobalShadowRender, which the trigger on
 * the box refers to.
 */
#include "content/lighting/ShadowArea.h"

#include "platform/physics/Collider.h"
#include "rendering/shadows/GlobalShadows.h"

namespace qv::content {
namespace {

constexpr auto kPictureSize = GlobalShadowRender::TextureSize::Size64;
/// Baked at this many times the size and scaled down, for soft edges.
constexpr int kOversampling = 4;

float Side(vec2 from, vec2 to, vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// Leaves the outermost pixels alone: they stand for everything outside the picture.
void FillTriangle(Bitmap& picture, const std::array<vec2, 3>& corners, Color32 color) {
    const auto [a, b, c] = corners;
    // Four large pixels at the border shrink to one in the finished picture, which so stays white.
    const ivec2 from = glm::max(ivec2(glm::min(a, glm::min(b, c))), kOversampling);
    const ivec2 to = glm::min(ivec2(glm::max(a, glm::max(b, c))), picture.Width() - kOversampling - 1);
    // Multiplying by the winding accepts triangles that run either way round. One without area is
    // skipped, as it would pass all three tests wherever its line runs.
    const float winding = Side(a, b, c);
    for (int y = from.y; y <= to.y && winding != 0; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const vec2 point = vec2(x, y) + 0.5f;
            if (Side(a, b, point) * winding >= 0 && Side(b, c, point) * winding >= 0 &&
                Side(c, a, point) * winding >= 0)
                picture.At(x, y) = color;
        }
    }
}

TexturePtr Bake(const MeshData& cover, const mat4& worldToPicture, const GlobalShadowRender& settings) {
    const int side = int(settings.shadowSize()) * kOversampling;
    Bitmap picture(side, side, kWhite);
    const auto corner = [&](std::size_t index) {
        // Drops the depth, so everything in `cover` casts a shadow, whatever its height.
        return vec2(TransformPoint(worldToPicture, cover.vertices.at(cover.indices[index]).position)) * float(side);
    };
    for (std::size_t i = 0; i + 2 < cover.indices.size(); i += 3)
        FillTriangle(picture, {corner(i), corner(i + 1), corner(i + 2)}, settings.m_shadowColor);
    // Two halvings undo kOversampling, from 256 back to 64 pixels; change them together.
    return Texture::Create(picture.Halved().Halved());
}

} // namespace

SceneObject& AddShadowArea(SceneObject& parent, const Bounds& volume, const MeshData& cover) {
    const BuildScope scope;
    const vec3 size = volume.Size();
    SceneObject& area = parent.AddChild("Shadow area");
    area.Place(volume.Center(), kNoRotation);
    area.Add<BoxCollider>(size).SetTrigger(true);

    SceneObject& above = area.AddChild("Shadow picture", {0, size.y / 2, 0});
    above.SetEuler({90, 0, 0});
    Camera& camera = above.Add<Camera>();
    // Never renders; it only supplies the matrices.
    camera.SetEnabled(false);
    camera.orthographic = true;
    // Half the longer side, as the picture is square: a volume of 6 by 10 gets 5.
    camera.orthographicSize = std::max(size.x, size.z) / 2;
    camera.nearClip = 0;
    camera.farClip = size.y;

    auto& render = above.Add<GlobalShadowRender>();
    // Has to be set before Bake, which reads the size back.
    render.m_shadowSize = kPictureSize;
    const mat4 worldToPicture = GlobalShadowRender::CalculateUVProjectionMatrix(camera) * camera.WorldToCameraMatrix();
    render.SetShadowTexture(Bake(cover, worldToPicture, render));
    area.Add<GlobalShadowTrigger>().m_shadowRender = render;
    return area;
}

} // namespace qv::content
