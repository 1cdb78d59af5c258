#include "content/models/Parachutes.h"

#include "content/models/ModelMesh.h"
#include "content/models/Palette.h"
#include "content/models/character/CharacterAnimations.h"

#include <cmath>

namespace qv::content {
namespace {

constexpr int kCells = 7;
constexpr int kChordSteps = 3;

/// `u` runs across the span and `v` from the trailing edge to the leading one.
vec3 CanopyPoint(float u, float v) {
    constexpr float kRadius = 2.7f;
    const float angle = glm::radians(110 * (u - 0.5f));
    const float camber = 0.18f * std::sin(kPi * v) + 0.3f * v;
    const float chord = 2.4f - 0.5f * std::abs(angle);
    return {std::sin(angle) * kRadius, 1 + std::cos(angle) * kRadius + camber, (v - 0.5f) * chord};
}

void AddCell(MeshData& data, vec2 low, vec2 high, Color32 shade) {
    const vec2 uvs[] = {low, {low.x, high.y}, high, {high.x, low.y}};
    std::array<Vertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = {.position = CanopyPoint(uvs[i].x, uvs[i].y), .color = shade, .uv = uvs[i]};
    const vec3 normal =
        Normalized(glm::cross(corners[2].position - corners[0].position, corners[3].position - corners[1].position));
    for (Vertex& corner : corners)
        corner.normal = normal;
    data.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    // The underside keeps the upper normal, so it glows as cloth does with the sun behind it, and has the pattern
    // turned over, so that it is upright for the camera below.
    for (Vertex& corner : corners)
        corner.uv.y = 1 - corner.uv.y;
    data.AddQuad(corners[3], corners[2], corners[1], corners[0]);
}

MeshPtr MakeMesh(bool withLines) {
    Model lines;
    for (int rib = kCells; withLines && rib > kCells / 2; rib -= 2) {
        for (const float v : {0.0f, 1.0f})
            lines.Cylinder({0.47f, 1.76f, 0.08f}, CanopyPoint(float(rib) / kCells, v), 0.014f, palette::kCoal, 3)
                .Mirror();
    }
    MeshData data = ToMeshData(lines);
    const vec2 step(1.0f / kCells, 1.0f / kChordSteps);
    for (int cell = 0; cell < kCells; ++cell) {
        for (int row = 0; row < kChordSteps; ++row)
            AddCell(data, step * vec2(cell, row), step * vec2(cell + 1, row + 1), kWhite.Shaded(cell % 2 ? 0.92f : 1));
    }
    return Mesh::Create(std::move(data));
}

class Harness : public Component {
protected:
    void WhenDisabled() override {
        if (m_wearer)
            m_wearer->SetBool(kParachuteParam, false);
        m_wearer = {};
    }

private:
    // The character may be built, or rebuilt, after the parachute has opened.
    void LateFrame() override {
        if (!m_wearer && Object().Parent())
            m_wearer = Object().Parent()->GetInChildren<Animator>();
        if (!m_wearer)
            return;
        m_wearer->SetBool(kParachuteParam, true);
        Object().SetRotation(m_wearer->Object().Rotation());
    }

    Handle<Animator> m_wearer;
};

} // namespace

MeshPtr ParachuteMesh() {
    return SharedMesh("Parachute", [] { return MakeMesh(true); });
}

MeshRenderer& BuildParachute(SceneObject& root) {
    root.Add<Harness>();
    auto& renderer = root.Add<MeshRenderer>(ParachuteMesh(), Material::Lit(kWhite, ParachuteTexture(0)));
    renderer.SetFarMesh(SharedMesh("Parachute far", [] { return MakeMesh(false); }), 40);
    return renderer;
}

} // namespace qv::content
