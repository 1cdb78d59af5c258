/*
 * Paints a map of the scenery from above without the graphics card. Each triangle is projected
 * straight down, shaded by its normal and kept only where it is higher than what was drawn before.
 * Once all meshes are drawn, Finish adds shadows from the stored heights and gives the bitmap
 * away, so an Overhead serves for one picture.
 */
#include "content/levels/LevelPicture.h"

#include "platform/graphics/Renderer.h"

namespace qv::content {
namespace {

/// Keeps, for each pixel, the highest of the triangles drawn over it.
class Overhead {
public:
    Overhead(const Rect& area, int pixels)
        : m_area(area), m_picture(pixels, pixels), m_heights(m_picture.Pixels().size(), kNothing) {}

    void Draw(const MeshData& mesh, const mat4& place) {
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            std::array<Corner, 3> corners;
            for (std::size_t k = 0; k < 3; ++k)
                corners[k] = CornerOf(mesh.vertices[mesh.indices[i + k]], place);
            Fill(corners);
        }
    }

    /// With a short shadow beside whatever stands up, which makes it readable.
    Bitmap Finish() {
        constexpr int kShadowLength = 2;
        for (int y = kShadowLength; y < m_picture.Height(); ++y) {
            for (int x = kShadowLength; x < m_picture.Width(); ++x) {
                // Shade falls towards greater x and y, and only from a drop of more than 2: a wall
                // of height 5 darkens ground at 0, a step of 1.5 does not. Only colours change
                // here, so one shadow never causes another.
                if (Height(x - kShadowLength, y - kShadowLength) > Height(x, y) + 2) {
                    Color32& pixel = m_picture.At(x, y);
                    pixel = (Color{float(pixel.r), float(pixel.g), float(pixel.b)} * (0.7f / 255)).WithAlpha(1);
                }
            }
        }
        return std::move(m_picture);
    }

private:
    static constexpr float kNothing = -1000;

    struct Corner {
        vec2 pixel;
        float height = 0;
        Color color;
    };

    float& Height(int x, int y) { return m_heights[std::size_t(x) + std::size_t(y) * std::size_t(m_picture.Width())]; }

    Corner CornerOf(const Vertex& vertex, const mat4& place) const {
        const vec3 world = TransformPoint(place, vertex.position);
        const vec3 normal = Normalized(vec3(place * vec4(vertex.normal, 0)));
        // The light comes from the side of low x and z, which matches the shadows in Finish. Level
        // ground gets 0.55 + 0.44 = 0.99, and other slopes range from about 0 to 1.1.
        const float light = 0.55f + 0.55f * glm::dot(normal, vec3(-0.4f, 0.8f, -0.45f));
        const Color color{float(vertex.color.r), float(vertex.color.g), float(vertex.color.b)};
        // Both axes are scaled to the width because the picture is square, so an oblong area is
        // stretched to fill it.
        return {(vec2(world.x, world.z) - m_area.min) / m_area.Size() * float(m_picture.Width()), world.y,
                color.Shaded(light / 255)};
    }

    void Fill(const std::array<Corner, 3>& corners) {
        const auto& [a, b, c] = corners;
        const auto cross = [](vec2 u, vec2 v) { return u.y * v.x - u.x * v.y; };
        // Twice the signed area, positive for triangles that face up: corners (0, 0), (0, 4), (4,
        // 0) give 16. Those seen from below or edge-on are dropped, which also avoids dividing by
        // zero.
        const float area = cross(b.pixel - a.pixel, c.pixel - a.pixel);
        if (area <= 0)
            return;
        // Clamping keeps the loops inside the picture when a triangle reaches beyond the area.
        const ivec2 first = glm::max(ivec2(glm::min(a.pixel, glm::min(b.pixel, c.pixel))), 0);
        const ivec2 last = glm::min(ivec2(glm::max(a.pixel, glm::max(b.pixel, c.pixel))), m_picture.Width() - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const vec2 way = vec2(x, y) + 0.5f - a.pixel;
                // The shares say how near the pixel's middle is to each corner and add up to 1. In
                // the triangle above, pixel (0, 0) gets 2 / 16 = 0.125 for b and for c, and 0.75
                // for a.
                const float toB = cross(way, c.pixel - a.pixel) / area;
                const float toC = cross(b.pixel - a.pixel, way) / area;
                const float toA = 1 - toB - toC;
                const float height = a.height * toA + b.height * toB + c.height * toC;
                // A negative share means outside; the small tolerance prevents cracks between
                // triangles with a common edge. At equal height the first one drawn stays.
                if (std::min({toA, toB, toC}) < -1e-4f || height <= Height(x, y))
                    continue;
                Height(x, y) = height;
                m_picture.At(x, y) = (a.color * toA + b.color * toB + c.color * toC).WithAlpha(1);
            }
        }
    }

    Rect m_area;
    Bitmap m_picture;
    std::vector<float> m_heights;
};

} // namespace

Bitmap DrawFromAbove(const SceneObject& scenery, const Rect& area, int pixels) {
    // Drawn at twice the size and then halved, which smooths the edges: 512 pixels are drawn as
    // 1024, and the shadow of 2 pixels ends up 1 wide.
    Overhead overhead(area, 2 * pixels);
    for (const MeshRenderer* renderer : scenery.GetAllInChildren<MeshRenderer>())
        if (renderer->IsEnabled())
            overhead.Draw(renderer->GetMesh()->Data(), renderer->Object().WorldMatrix());
    return overhead.Finish().Halved();
}

} // namespace qv::content
