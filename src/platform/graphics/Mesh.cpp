/*
 * Builds triangle meshes on the CPU and prepares their index lists for drawing. The Add methods
 * and Append grow the two arrays of a MeshData; SetData then checks the result and takes it over
 * into a Mesh. IdenticalIndices and PositionIndices merge vertices that a pass cannot tell apart,
 * without changing the order of the triangles. Cells groups the triangles by place, and Reordered
 * puts any of those index lists into the same grouping.
 */
#include "platform/graphics/Mesh.h"

#include "platform/core/Failure.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace platform {
namespace {

/// What a pass reads of a vertex, as bits, so that only vertices which would come out identically are taken for one.
/// A pass that reads only the position sees the position and the joint.
struct Corner {
    std::array<std::uint32_t, 10> bits{};

    Corner(const Vertex& vertex, bool wholeVertex) {
        const auto at = [](const vec3& value) {
            return std::array{std::bit_cast<std::uint32_t>(value.x), std::bit_cast<std::uint32_t>(value.y),
                              std::bit_cast<std::uint32_t>(value.z)};
        };
        std::ranges::copy(at(vertex.position), bits.begin());
        bits[3] = vertex.joint;
        // The remaining words stay zero, so they compare equal for a pass that reads only
        // positions.
        if (!wholeVertex)
            return;
        std::ranges::copy(at(vertex.normal), bits.begin() + 4);
        bits[7] = std::bit_cast<std::uint32_t>(vertex.color);
        bits[8] = std::bit_cast<std::uint32_t>(vertex.uv.x);
        bits[9] = std::bit_cast<std::uint32_t>(vertex.uv.y);
    }
    bool operator==(const Corner&) const = default;
};

struct CornerHash {
    std::size_t operator()(const Corner& corner) const {
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        for (const std::uint32_t bits : corner.bits)
            hash = (hash ^ bits) * 0x100000001b3ULL;
        // The shift binds tighter than the xor: the high bits are folded into the low ones, which
        // a table may use alone. A collision costs time only, as equality is decided on all the
        // bits.
        return std::size_t(hash ^ hash >> 29);
    }
};

/// The triangles of `mesh`, with each corner taken from the first vertex that looks the same to the pass.
std::vector<std::uint32_t> SharedIndices(const MeshData& mesh, bool wholeVertex) {
    std::unordered_map<Corner, std::uint32_t, CornerHash> firstOf;
    firstOf.reserve(mesh.vertices.size());
    std::vector<std::uint32_t> first(mesh.vertices.size());
    // try_emplace leaves an existing entry alone, so the lowest index wins. If vertex 3 equals 0
    // and vertex 4 equals 2, the indices 0 1 2 3 4 5 become 0 1 2 0 2 5.
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        first[i] = firstOf.try_emplace(Corner(mesh.vertices[i], wholeVertex), std::uint32_t(i)).first->second;
    std::vector<std::uint32_t> result(mesh.indices.size());
    std::ranges::transform(mesh.indices, result.begin(), [&](std::uint32_t index) { return first[index]; });
    return result;
}

// Normalized() would give up on the tiny faces of a detailed model.
vec3 FaceNormal(vec3 firstEdge, vec3 secondEdge) {
    const vec3 normal = glm::cross(firstEdge, secondEdge);
    // A face without area has no direction; up stands in, so that no NaN reaches the vertices.
    return SquaredLength(normal) > 0 ? glm::normalize(normal) : kUp;
}

} // namespace

// Each triangle gets three vertices of its own, since a corner shared with another face could not
// keep a flat normal.
void MeshData::AddTriangle(vec3 a, vec3 b, vec3 c, Color32 color) {
    const vec3 normal = FaceNormal(b - a, c - a);
    for (const vec3& corner : {a, b, c}) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back({corner, normal, color});
    }
}

void MeshData::AddQuad(vec3 a, vec3 b, vec3 c, vec3 d, Color32 color) {
    // The cross product of the diagonals agrees with the winding a, b, c and still works when two
    // neighbouring corners coincide, as in a quad that narrows to a point.
    const vec3 normal = FaceNormal(c - a, d - b);
    AddQuad({a, normal, color, {0, 0}}, {b, normal, color, {0, 1}}, {c, normal, color, {1, 1}},
            {d, normal, color, {1, 0}});
}

void MeshData::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // The quad is split along the diagonal from a to c: with 4 vertices already there, the indices
    // are 4 5 6 and 4 6 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::AddBox(vec3 center, vec3 size, Color32 color) {
    for (const vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // Top and bottom need another up direction, because the cross product below would vanish
        // for parallel vectors.
        const vec3 faceUp = normal.y == 0 ? kUp : kForward;
        const vec3 middle = center + normal * size / 2.0f;
        const vec3 up = faceUp * size / 2.0f;
        // This order of the product makes the quads face outwards. For a size of (2, 4, 6), the
        // face towards kRight lies 1 from the centre and reaches 2 up and 3 along the depth.
        const vec3 right = glm::cross(normal, faceUp) * size / 2.0f;
        AddQuad(middle - right - up, middle - right + up, middle + right + up, middle + right - up, color);
    }
}

void MeshData::Append(const MeshData& other, const mat4& transform) {
    const glm::mat3 axes(transform);
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(axes));
    // A mirroring transform turns the winding round, so the last two corners of each triangle are
    // swapped below: 0 1 2 becomes 0 2 1.
    const bool mirrors = glm::determinant(axes) < 0;
    const auto first = static_cast<std::uint32_t>(vertices.size());

    // By index, so that `other` may be this very mesh.
    for (std::size_t i = 0, count = other.vertices.size(); i < count; ++i) {
        // A copy, not a reference: push_back may move the array that `other` shares.
        Vertex vertex = other.vertices[i];
        vertex.position = TransformPoint(transform, vertex.position);
        vertex.normal = Normalized(forNormals * vertex.normal);
        vertices.push_back(vertex);
    }
    // The count is taken before anything is added, so appending a mesh to itself ends. One or two
    // indices left over after the last whole triangle are ignored.
    for (std::size_t i = 0, count = other.indices.size(); i + 2 < count; i += 3)
        indices.insert(indices.end(), {first + other.indices[i], first + other.indices[i + (mirrors ? 2 : 1)],
                                       first + other.indices[i + (mirrors ? 1 : 2)]});
}

// Overwrites the joint of every vertex so far, so parts for different joints must be marked before
// they are appended to one mesh.
void MeshData::SetJoint(std::uint8_t joint) {
    for (Vertex& vertex : vertices)
        vertex.joint = joint;
}

std::vector<std::uint32_t> MeshData::IdenticalIndices() const {
    return SharedIndices(*this, true);
}

std::vector<std::uint32_t> MeshData::PositionIndices() const {
    return SharedIndices(*this, false);
}

MeshCells MeshData::Cells() const {
    MeshCells result;
    const std::size_t triangles = indices.size() / 3;
    if (triangles == 0)
        return result;
    // Indices are not checked here, so they must already be in range.
    const auto corner = [&](std::size_t triangle, int k) { return vertices[indices[triangle * 3 + k]].position; };
    std::vector<vec3> centres(triangles);
    Bounds extent{corner(0, 0), corner(0, 0)};
    for (std::size_t t = 0; t < triangles; ++t) {
        centres[t] = (corner(t, 0) + corner(t, 1) + corner(t, 2)) / 3.0f;
        extent.Include(centres[t]);
    }
    constexpr double kPerCell = 64;
    // Aims at 64 triangles per cell on a square grid: 6400 triangles give 10 by 10 cells. From
    // 16384 triangles on, the grid stays at 16 by 16 and the cells get fuller.
    const int side = std::clamp(int(std::lround(std::sqrt(double(triangles) / kPerCell))), 1, 16);
    // The lower limit avoids a division by zero when all the centres share a coordinate.
    const vec3 scale = float(side) / glm::max(extent.Size(), vec3(1e-6f));
    // Row by row and back and forth, so that neighbouring cells mostly stay neighbours in the drawing order.
    std::vector<std::uint32_t> cellOf(triangles);
    std::vector<std::uint32_t> starts(std::size_t(side) * std::size_t(side) + 1, 0);
    for (std::size_t t = 0; t < triangles; ++t) {
        const vec3 at = (centres[t] - extent.min) * scale;
        // A centre on the far edge computes to `side` itself and is pulled back into the last
        // column.
        const int column = std::clamp(int(at.x), 0, side - 1);
        const int row = std::clamp(int(at.z), 0, side - 1);
        // Odd rows count backwards: with 4 columns, column 3 of row 1 is cell 4, right beside cell
        // 3 at the end of row 0.
        cellOf[t] = std::uint32_t(row * side + (row % 2 == 0 ? column : side - 1 - column));
        ++starts[cellOf[t] + 1];
    }
    // A counting sort. Counts were stored one place ahead, so the sums give each cell's start:
    // counts 3, 0, 2, 1 become 0 3 3 5 6. Triangles keep their order within a cell.
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    result.triangles.resize(triangles);
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (std::size_t t = 0; t < triangles; ++t)
        result.triangles[next[cellOf[t]]++] = std::uint32_t(t);

    for (std::size_t cell = 0; cell + 1 < starts.size(); ++cell) {
        // Empty cells are left out, so the result may hold fewer than side * side.
        if (starts[cell] == starts[cell + 1])
            continue;
        const std::uint32_t first = result.triangles[starts[cell]];
        MeshCell& made = result.cells.emplace_back(
            MeshCell{{corner(first, 0), corner(first, 0)}, starts[cell] * 3, (starts[cell + 1] - starts[cell]) * 3});
        // The bounds take in whole triangles, though only their centres chose the cell, so the
        // boxes of neighbours may overlap.
        for (std::uint32_t i = starts[cell]; i < starts[cell + 1]; ++i)
            for (int k = 0; k < 3; ++k)
                made.bounds.Include(corner(result.triangles[i], k));
    }
    return result;
}

// `indices` must list the same triangles in the same order as the mesh that made the cells, as its
// merged lists do. The ranges stored in the cells then fit the result.
std::vector<std::uint32_t> MeshCells::Reordered(std::span<const std::uint32_t> indices) const {
    std::vector<std::uint32_t> result;
    result.reserve(triangles.size() * 3);
    for (const std::uint32_t triangle : triangles)
        for (std::size_t k = 0; k < 3; ++k)
            result.push_back(indices[std::size_t(triangle) * 3 + k]);
    return result;
}

void MeshData::Clear() {
    vertices.clear();
    indices.clear();
}

MeshPtr Mesh::Create(MeshData data) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetData(std::move(data));
    return mesh;
}

void Mesh::SetData(MeshData data) {
    // Both checks come before the move, so a failure leaves the mesh with its former data and
    // bounds.
    if (std::ranges::any_of(data.indices, [&](std::uint32_t index) { return index >= data.vertices.size(); }))
        throw Failure("A mesh index is out of range");
    if (std::ranges::any_of(data.vertices, [](const Vertex& vertex) { return vertex.joint >= kMaxJoints; }))
        throw Failure("A mesh joint is out of range");

    m_data = std::move(data);
    m_changed = true;
    // Starts from a real vertex, since starting from the origin would stretch the bounds of a mesh
    // that lies elsewhere. An empty mesh gets a point at the origin.
    const vec3 first = m_data.vertices.empty() ? vec3(0) : m_data.vertices.front().position;
    m_bounds = {first, first};
    for (const Vertex& vertex : m_data.vertices)
        m_bounds.Include(vertex.position);
}

} // namespace platform
