/*
 * Collects line segments and turns them into thin quads that face the camera. The frame number
 * stamped by Add decides whether the stored lines still count.
 */
#include "gameplay/hex/DebugLines.h"

#include "platform/core/Time.h"

namespace qv::Hex {
namespace {

constexpr float kHalfLineWidth = 0.03f;

} // namespace

DebugLines::DebugLines(Color color) {
    SetMaterial(Material::Transparent(color));
}

void DebugLines::Add(vec3 from, vec3 to) {
    // The first line of a new frame throws out the old ones and restarts the bounds at its own
    // start point.
    if (std::exchange(m_frame, Time::Frame()) != Time::Frame()) {
        m_lines.clear();
        m_bounds = {from, from};
    }
    m_lines.emplace_back(from, to);
    m_bounds.Include(from);
    m_bounds.Include(to);
}

std::size_t DebugLines::Count() const {
    return m_frame == Time::Frame() ? m_lines.size() : 0;
}

void DebugLines::BuildGeometry(const View& view, const Frustum& /*sight*/, MeshData& batch) {
    for (const auto& [from, to] : std::span(m_lines).first(Count())) {
        // Perpendicular to both the line and the sight line, so the quad shows its full width of
        // 0.06.
        const vec3 side = Normalized(glm::cross(from - view.position, to - from)) * kHalfLineWidth;
        batch.AddQuad(from - side, from + side, to + side, to - side, kWhite);
    }
}

} // namespace qv::Hex
