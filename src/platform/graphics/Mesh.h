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

/// From this many triangles on, a mesh that stays as it is first drawn is drawn by cells: a pass sends the driver only
/// the cells that its view touches.
inline constexpr int kCelledTriangles = 250;

/// Triangles of a mesh that lie close together, as a range of the reordered indices, with the box around them.
struct MeshCell {
    Bounds bounds;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// A mesh's triangles grouped by where they lie.
struct MeshCells {
    std::vector<MeshCell> cells;
    /// The triangles in the new order, each by its number in the mesh.
    std::vector<std::uint32_t> triangles;

    /// Indices of the mesh's triangles, or of others corner for corner like them, put into the new order.
    std::vector<std::uint32_t> Reordered(std::span<const std::uint32_t> indices) const;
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
    /// Its triangles grouped on a square grid across x and z by their centres, about 64 to a cell, the cells going
    /// row by row, back and forth. Within a cell the triangles keep their order; empty cells are left out.
    MeshCells Cells() const;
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
    /// Of the uploaded triangles, for a large mesh that stays as it is; empty otherwise.
    std::vector<MeshCell> m_cells;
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
