#include "platform/particles/ParticleDrawing.h"

#include "platform/core/RunLocal.h"

namespace platform {
namespace {

// Star must stay the last look: the strip has no cell for one placed after it.
constexpr int kLookCount = static_cast<int>(ParticleLook::Star) + 1;
constexpr int kCellSize = 64;

/// How much of a look covers a point of its cell, which runs from -1 to 1. All are clear at the cell's edge.
float Coverage(ParticleLook look, vec2 point) {
    const float distance = glm::length(point);
    // 1 up to `from`, falling smoothly to 0 at `to`.
    const auto inside = [](float value, float from, float to) { return 1 - glm::smoothstep(from, to, value); };
    switch (look) {
    case ParticleLook::Glow: return inside(distance, 0.1f, 0.97f);
    case ParticleLook::Disc: return inside(distance, 0.86f, 0.97f);
    case ParticleLook::Square: return inside(std::max(std::abs(point.x), std::abs(point.y)), 0.9f, 0.97f);
    case ParticleLook::Ring: return inside(std::abs(distance - 0.82f), 0.04f, 0.15f);
    case ParticleLook::Star:
        // The power below 1 pulls the sides in, leaving four points on the axes: (0.5, 0) sums to
        // about 0.66 and is full, while (0.5, 0.5) sums to about 1.32 and is clear.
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
    // Must be declared before the materials that use it, as members are initialised in order of
    // declaration.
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

/// The cosine and sine of each corner's turn from the first, for a square and a hexagon.
constexpr vec2 kSquareTurns[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr vec2 kHexagonTurns[] = {{1, 0},  {0.5f, 0.8660254f},   {-0.5f, 0.8660254f},
                                  {-1, 0}, {-0.5f, -0.8660254f}, {0.5f, -0.8660254f}};

Color32 Tinted(Color32 own, Color tint) {
    // Bytes become shares: a red of 128 under a tint of 0.5 gives about 0.25.
    return tint * Color{float(own.r), float(own.g), float(own.b), float(own.a)} * (1.0f / 255);
}

} // namespace

const MaterialPtr& ParticleMaterial(const ParticleSettings& settings) {
    // Tested first, so an unlit mesh gets this material even when it is also additive.
    if (settings.mesh && settings.unlit)
        return s_materials->brightMesh;
    if (settings.mesh)
        return settings.additive ? s_materials->glowingMesh : s_materials->solidMesh;
    return settings.additive ? s_materials->glowing : s_materials->covering;
}

void AddFlatParticle(MeshData& batch, const View& view, const FlatParticle& particle) {
    const vec3 sight = view.IsOrthographic() ? view.Forward() : Normalized(particle.position - view.position);
    // The quad's width is square to both the streak and the line of sight, so it faces the camera;
    // `back` then runs along the visible part of the tail.
    vec3 side = Normalized(glm::cross(particle.tail, sight));
    vec3 back = glm::cross(sight, side);
    // There is no tail, or it points straight along the sight. Only then does the roll turn the
    // quad.
    if (side == vec3(0)) {
        const quat facing = view.rotation * AroundAxis(particle.roll, kForward);
        side = facing * kRight;
        back = facing * kUp;
    }
    side *= particle.size / 2;
    // Half a size is added beyond both ends, so a particle without a tail is still a full square.
    // Size 2 with a tail of 3 across the view makes a quad 5 long.
    const vec3 head = particle.position - back * (particle.size / 2);
    const vec3 end = particle.position + particle.tail + back * (particle.size / 2);

    const auto corner = [&](vec3 position, float u, float v) {
        // Squeezes u into the look's cell: with five looks, index 2 spans 0.4 to 0.6.
        return Vertex{position, -sight, particle.color, {(static_cast<float>(particle.look) + u) / kLookCount, v}};
    };
    batch.AddQuad(corner(head - side, 0, 0), corner(end - side, 0, 1), corner(end + side, 1, 1),
                  corner(head + side, 1, 0));
}

bool AddDistantMeshParticle(MeshData& batch, const View& view, const Mesh& mesh, const FlatParticle& particle) {
    // Shares of the screen's height.
    constexpr float kLargestHexagon = 0.05f;
    constexpr float kLargestSquare = 0.02f;

    const vec3 extent = mesh.LocalBounds().Size();
    // Half the mean extent: a 2 by 1 by 3 mesh at size 0.5 gives 0.5.
    const float radius = particle.size * (extent.x + extent.y + extent.z) / 6;
    const float distance = view.IsOrthographic() ? 1 : glm::distance(particle.position, view.position);
    const float reach = radius * view.projection[1][1];
    // Multiplying the limits by the distance avoids dividing by it. A reach of 0.2 at distance 5
    // is below 0.25 but not below 0.1, so it becomes a hexagon; at distance 3 the limit is 0.15
    // and the real mesh is needed. An empty mesh has no last vertex to take the colour from.
    if (reach >= kLargestHexagon * distance || mesh.Data().vertices.empty())
        return false;

    const std::uint32_t corners = reach < kLargestSquare * distance ? 4 : 6;
    const std::span<const vec2> turns = corners == 4 ? std::span<const vec2>(kSquareTurns) : kHexagonTurns;
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    const std::size_t firstIndex = batch.indices.size();
    batch.vertices.resize(first + corners);
    batch.indices.resize(firstIndex + 3 * (corners - 2));
    // Taken after the resizing, which may move the storage.
    Vertex* vertex = batch.vertices.data() + first;
    std::uint32_t* index = batch.indices.data() + firstIndex;

    const Color32 color = Tinted(mesh.Data().vertices.back().color, particle.color);
    const float roll = glm::radians(particle.roll);
    const vec3 right = view.Right();
    const vec3 up = view.Up();
    // The first corner's direction, and the one a quarter turn on: every corner is a mix of the two.
    const vec3 start = right * std::sin(roll) + up * std::cos(roll);
    const vec3 quarter = right * std::cos(roll) - up * std::sin(roll);
    // With the 0.6 outwards below, this makes normals of length 1, as 0.36 + 0.64 = 1.
    const vec3 towardsCamera = -view.Forward() * 0.8f;
    for (std::uint32_t corner = 0; corner < corners; ++corner) {
        const vec3 out = start * turns[corner].x + quarter * turns[corner].y;
        *vertex++ = {particle.position + out * radius, out * 0.6f + towardsCamera, color};
        // From the third corner on, each closes a triangle with the first and the previous one:
        // two for a square, four for a hexagon.
        if (corner >= 2) {
            *index++ = first;
            *index++ = first + corner - 1;
            *index++ = first + corner;
        }
    }
    return true;
}

void AddMeshParticle(MeshData& batch, const Mesh& mesh, const mat4& transform, Color tint) {
    // Noted before appending, so that the tint misses the particles already in the batch.
    const std::size_t first = batch.vertices.size();
    batch.Append(mesh.Data(), transform);
    for (Vertex& vertex : std::span(batch.vertices).subspan(first))
        vertex.color = Tinted(vertex.color, tint);
}

} // namespace platform
