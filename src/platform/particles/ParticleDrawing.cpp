#include "platform/particles/ParticleDrawing.h"

#include "platform/core/RunLocal.h"

namespace platform {
namespace {

constexpr int kLookCount = static_cast<int>(ParticleLook::Star) + 1;
constexpr int kCellSize = 64;

/// How much of a look covers a point of its cell, which runs from -1 to 1. All are clear at the cell's edge.
float Coverage(ParticleLook look, vec2 point) {
    const float distance = glm::length(point);
    const auto inside = [](float value, float from, float to) { return 1 - glm::smoothstep(from, to, value); };
    switch (look) {
    case ParticleLook::Glow: return inside(distance, 0.1f, 0.97f);
    case ParticleLook::Disc: return inside(distance, 0.86f, 0.97f);
    case ParticleLook::Square: return inside(std::max(std::abs(point.x), std::abs(point.y)), 0.9f, 0.97f);
    case ParticleLook::Ring: return inside(std::abs(distance - 0.82f), 0.04f, 0.15f);
    case ParticleLook::Star:
        return inside(std::pow(std::abs(point.x), 0.6f) + std::pow(std::abs(point.y), 0.6f), 0.7f, 1.05f);
    }
    return 0;
}

TexturePtr PaintLooks() {
    Bitmap image(kLookCount * kCellSize, kCellSize);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const vec2 point = (vec2(x % kCellSize, y) + 0.5f) * (2.0f / kCellSize) - 1.0f;
            image.At(x, y) = kWhite.WithAlpha(Coverage(static_cast<ParticleLook>(x / kCellSize), point));
        }
    }
    return Texture::Create(image);
}

struct Materials {
    TexturePtr looks = PaintLooks();
    MaterialPtr covering = Material::Transparent(kWhite, looks);
    MaterialPtr glowing = Material::Additive(kWhite, looks);
    MaterialPtr solidMesh = Material::Lit();
    MaterialPtr brightMesh = Material::Unlit();
    MaterialPtr glowingMesh = Material::Additive();

    // Fire is drawn last, so that it shines through its own smoke.
    Materials() {
        covering->order = 1;
        glowing->order = glowingMesh->order = 2;
    }
};

RunLocal<Materials> s_materials;

} // namespace

const MaterialPtr& ParticleMaterial(const ParticleSettings& settings) {
    if (settings.mesh && settings.unlit)
        return s_materials->brightMesh;
    if (settings.mesh)
        return settings.additive ? s_materials->glowingMesh : s_materials->solidMesh;
    return settings.additive ? s_materials->glowing : s_materials->covering;
}

void AddFlatParticle(MeshData& batch, const View& view, const FlatParticle& particle) {
    const vec3 sight = view.IsOrthographic() ? view.Forward() : Normalized(particle.position - view.position);
    vec3 side = Normalized(glm::cross(particle.tail, sight));
    vec3 back = glm::cross(sight, side);
    if (side == vec3(0)) {
        const quat facing = view.rotation * AroundAxis(particle.roll, kForward);
        side = facing * kRight;
        back = facing * kUp;
    }
    side *= particle.size / 2;
    const vec3 head = particle.position - back * (particle.size / 2);
    const vec3 end = particle.position + particle.tail + back * (particle.size / 2);

    const auto corner = [&](vec3 position, float u, float v) {
        return Vertex{position, -sight, particle.color, {(static_cast<float>(particle.look) + u) / kLookCount, v}};
    };
    batch.AddQuad(corner(head - side, 0, 0), corner(end - side, 0, 1), corner(end + side, 1, 1),
                  corner(head + side, 1, 0));
}

void AddMeshParticle(MeshData& batch, const Mesh& mesh, const mat4& transform, Color tint) {
    const std::size_t first = batch.vertices.size();
    batch.Append(mesh.Data(), transform);
    for (Vertex& vertex : std::span(batch.vertices).subspan(first)) {
        const vec4 own = vec4(vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a) / 255.0f;
        vertex.color = tint * Color{own.r, own.g, own.b, own.a};
    }
}

} // namespace platform
