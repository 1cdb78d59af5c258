#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GpuObject.h"

#include <memory>
#include <span>
#include <vector>

namespace platform {

/// The most joints that one mesh can follow.
inline constexpr int kMaxJoints = 32;

struct Vertex {
    vec3 position{0};
    vec3 normal{0, 1, 0};
    Color32 color{};
    vec2 uv{0};
    /// Index into the joints of a JointedMeshRenderer.
    std::uint8_t joint = 0;
};

/// Triangles being put together; a plain value. The front of (a, b, c) is the side that cross(b - a, c - a) points
/// to, from which the corners are seen clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Flat-shaded faces: the normal comes from the corners. A quad's uv run (0,0), (0,1), (1,1), (1,0).
    void AddTriangle(vec3 a, vec3 b, vec3 c, Color32 color);
    void AddQuad(vec3 a, vec3 b, vec3 c, vec3 d, Color32 color);
    /// Two triangles over four ready vertices, in order around the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddBox(vec3 center, vec3 size, Color32 color);
    /// Adds a moved copy of `other`; a mirroring transform keeps the fronts outside.
    void Append(const MeshData& other, const mat4& transform = mat4(1));
    void SetJoint(std::uint8_t joint);
    /// The same triangles, with each corner taken from the first vertex that is identical to its own, so that a pass
    /// may reuse the corners it has already shaded.
    std::vector<std::uint32_t> IdenticalIndices() const;
    /// The same, for a pass that reads only the position: the first vertex with the corner's position and joint.
    std::vector<std::uint32_t> PositionIndices() const;
    /// Keeps the memory.
    void Clear();

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Triangles ready to draw. They reach the GPU when first drawn, so a mesh works without a GL context. Shared by the
/// renderers that show it; main thread only.
class Mesh {
public:
    /// Throws Failure for an index or a joint that is out of range.
    static MeshPtr Create(MeshData data = {});

    const MeshData& Data() const { return m_data; }
    /// Replaces the triangles; fine to call every frame.
    void SetData(MeshData data);
    const Bounds& LocalBounds() const { return m_bounds; }

private:
    friend class gl::Device;

    MeshData m_data;
    Bounds m_bounds;
    bool m_changed = true;
    /// Set once the triangles have changed after their first upload; such a mesh is drawn as it is given.
    bool m_changesOften = false;
    gl::GpuObject m_vertexArray;
    gl::GpuObject m_vertexBuffer;
    gl::GpuObject m_indexBuffer;
    /// Made when a pass that reads only the position first draws the mesh: the distinct positions with their joints,
    /// and the triangles over them.
    struct Positions {
        gl::GpuObject vertexArray;
        gl::GpuObject buffer;
        gl::GpuObject indexBuffer;

        void Reset() {
            vertexArray.Reset();
            buffer.Reset();
            indexBuffer.Reset();
        }
    } m_positions;
};

} // namespace platform
