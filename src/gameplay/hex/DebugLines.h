#pragma once

#include "platform/graphics/Renderer.h"

namespace qv::Hex {

/// Thin lines in world space that last for the frame in which they were added.
class DebugLines : public BatchedRenderer {
public:
    explicit DebugLines(Color color);

    void Add(vec3 from, vec3 to);
    std::size_t Count() const;
    Bounds WorldBounds() const override { return m_bounds; }

private:
    void BuildGeometry(const View& view, const Frustum& sight, MeshData& batch) override;

    std::vector<std::pair<vec3, vec3>> m_lines;
    Bounds m_bounds;
    int m_frame = -1;
};

} // namespace qv::Hex
