#include "platform/physics/TriangleMesh.h"

#include "platform/core/Failure.h"
#include "platform/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

namespace platform {
namespace {

bool HasArea(vec3 a, vec3 b, vec3 c) {
    const float area = SquaredLength(glm::cross(b - a, c - a));
    return area > 1e-12f && std::isfinite(area);
}

template <class Visit>
struct Visitor final : btTriangleCallback {
    explicit Visitor(const Visit& function) : visit(function) {}

    void processTriangle(btVector3* corners, int, int) override {
        visit(geometry::Triangle{{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])}});
    }

    const Visit& visit;
};

/// Columns over the ground plan of a mesh, each with the heights that its triangles reach there. A ray that passes
/// over or under every column it crosses misses the mesh, and one that does not is searched only along the stretches
/// where it comes within reach of a column: most rays along the ground or through the air skip most of a large terrain.
class Columns {
public:
    /// About two triangles to a column, for a mesh that lies flat; a small mesh gets none.
    void Build(std::span<const Bounds> triangles) {
        constexpr std::size_t kLeastTriangles = 64;
        constexpr int kMostPerSide = 128;
        m_counts = {0, 0};
        m_heights.clear();
        if (triangles.size() < kLeastTriangles)
            return;
        Bounds bounds = triangles.front();
        for (const Bounds& triangle : triangles)
            bounds = bounds.Joined(triangle);
        const vec2 extent = glm::max(vec2(bounds.Size().x, bounds.Size().z), vec2(1e-3f));
        const float side = std::sqrt(extent.x * extent.y * 2 / float(triangles.size()));
        m_counts = glm::clamp(glm::ivec2(glm::ceil(extent / side)), 1, kMostPerSide);
        m_origin = {bounds.min.x, bounds.min.z};
        m_cell = extent / vec2(m_counts);
        m_low = bounds.min.y;
        m_high = bounds.max.y;
        constexpr float kFar = std::numeric_limits<float>::max();
        m_heights.assign(std::size_t(m_counts.x) * std::size_t(m_counts.y), {kFar, -kFar});
        for (const Bounds& triangle : triangles) {
            const glm::ivec2 first = CellAt({triangle.min.x, triangle.min.z});
            const glm::ivec2 last = CellAt({triangle.max.x, triangle.max.z});
            for (int z = first.y; z <= last.y; ++z)
                for (int x = first.x; x <= last.x; ++x) {
                    vec2& heights = m_heights[IndexOf({x, z})];
                    heights = {std::min(heights.x, triangle.min.y), std::max(heights.y, triangle.max.y)};
                }
        }
    }

    bool IsBuilt() const { return m_counts.x > 0; }

    /// Calls `search(from, to)` with each stretch of the ray, nearest first, along which it comes within reach of a
    /// column, until `search` returns true.
    template <class Search>
    void ForEachStretch(vec3 origin, vec3 direction, float length, Search search) const {
        // Rounding in the tests below must never make a stretch shorter than the truth.
        const float slack = 1e-3f * (1 + std::max(m_cell.x, m_cell.y));
        float enter = 0;
        float exit = length;
        const vec3 low{m_origin.x, m_low, m_origin.y};
        const vec3 high = low + vec3(m_cell.x * float(m_counts.x), m_high - m_low, m_cell.y * float(m_counts.y));
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(direction[axis]) < 1e-12f) {
                if (origin[axis] < low[axis] - slack || origin[axis] > high[axis] + slack)
                    return;
                continue;
            }
            float near = (low[axis] - slack - origin[axis]) / direction[axis];
            float far = (high[axis] + slack - origin[axis]) / direction[axis];
            if (near > far)
                std::swap(near, far);
            enter = std::max(enter, near);
            exit = std::min(exit, far);
        }
        if (enter > exit)
            return;

        // Column by column along the ground plan, as a line is drawn on a raster.
        const vec2 start = vec2(origin.x, origin.z) + vec2(direction.x, direction.z) * enter;
        glm::ivec2 cell = CellAt(start);
        const vec2 heading{direction.x, direction.z};
        glm::ivec2 step{0};
        vec2 nextEdge{std::numeric_limits<float>::infinity()};
        vec2 edgeGap{std::numeric_limits<float>::infinity()};
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(heading[axis]) < 1e-12f)
                continue;
            step[axis] = heading[axis] > 0 ? 1 : -1;
            const float edge = m_origin[axis] + m_cell[axis] * float(cell[axis] + (step[axis] > 0 ? 1 : 0));
            nextEdge[axis] = (edge - origin[axis == 0 ? 0 : 2]) / heading[axis];
            edgeGap[axis] = m_cell[axis] / std::abs(heading[axis]);
        }
        float from = enter;
        float stretchFrom = 0;
        bool inStretch = false;
        while (true) {
            const float to = std::min({nextEdge.x, nextEdge.y, exit});
            const vec2 heights = m_heights[IndexOf(cell)];
            const float y0 = origin.y + direction.y * from;
            const float y1 = origin.y + direction.y * to;
            const bool within = std::max(y0, y1) >= heights.x - slack && std::min(y0, y1) <= heights.y + slack;
            if (within && !inStretch)
                stretchFrom = from;
            if (!within && inStretch && search(stretchFrom - slack, from + slack))
                return;
            inStretch = within;
            if (to >= exit)
                break;
            const int axis = nextEdge.x <= nextEdge.y ? 0 : 1;
            cell[axis] += step[axis];
            if (cell[axis] < 0 || cell[axis] >= m_counts[axis])
                break;
            nextEdge[axis] += edgeGap[axis];
            from = to;
        }
        if (inStretch)
            search(stretchFrom - slack, exit + slack);
    }

private:
    glm::ivec2 CellAt(vec2 point) const {
        return glm::clamp(glm::ivec2(glm::floor((point - m_origin) / m_cell)), glm::ivec2(0), m_counts - 1);
    }
    std::size_t IndexOf(glm::ivec2 cell) const {
        return (std::size_t(cell.y) * std::size_t(m_counts.x)) + std::size_t(cell.x);
    }

    glm::ivec2 m_counts{0};
    vec2 m_origin{0};
    vec2 m_cell{1};
    float m_low = 0;
    float m_high = 0;
    /// Lowest and highest point of each column, row by row; an empty column is lower than its top.
    std::vector<vec2> m_heights;
};

} // namespace

struct TriangleMesh::Tree {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
    Columns columns;
};

TriangleMesh::TriangleMesh(std::span<const vec3> positions, std::span<const std::uint32_t> indices) {
    for (const std::uint32_t index : indices) {
        const vec3* corner = ElementAt(positions, index);
        if (!corner)
            throw std::out_of_range("A mesh collider's index lies past its positions");
        if (m_corners.empty())
            m_localBounds = {*corner, *corner};
        m_localBounds.Include(*corner);
        m_corners.push_back(*corner);
    }
}

TriangleMesh::~TriangleMesh() = default;

void TriangleMesh::Place(const mat4& world) {
    if (std::exchange(m_world, world) == world)
        return;
    m_tree = std::make_shared<Tree>();
    std::vector<Bounds> boxes;
    for (std::size_t i = 0; i + 2 < m_corners.size(); i += 3) {
        const vec3 a = TransformPoint(world, m_corners[i]);
        const vec3 b = TransformPoint(world, m_corners[i + 1]);
        const vec3 c = TransformPoint(world, m_corners[i + 2]);
        if (!HasArea(a, b, c))
            continue;
        m_tree->triangles.addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
        boxes.push_back({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
    }
    if (m_tree->triangles.getNumTriangles() == 0)
        return m_tree.reset();
    m_tree->shape.emplace(&m_tree->triangles, true);
    m_tree->columns.Build(boxes);
}

void TriangleMesh::ForEachNear(const Bounds& region, const std::function<void(const geometry::Convex&)>& visit) const {
    Visitor visitor(visit);
    if (m_tree)
        m_tree->shape->processAllTriangles(&visitor, ToBullet(region.min), ToBullet(region.max));
}

std::optional<geometry::RayContact> TriangleMesh::Intersect(vec3 origin, vec3 direction, float maxDistance) const {
    std::optional<geometry::RayContact> nearest;
    const auto test = [&](const geometry::Convex& triangle) {
        const auto contact = geometry::Intersect(origin, direction, triangle);
        if (contact && (!nearest || contact->distance < nearest->distance))
            nearest = contact;
    };
    Visitor visitor(test);
    if (!m_tree || !(maxDistance > 0))
        return nearest;
    const auto searchAlong = [&](float from, float to) {
        m_tree->shape->performRaycast(&visitor, ToBullet(origin + direction * std::max(from, 0.0f)),
                                      ToBullet(origin + direction * std::min(to, maxDistance)));
        // A triangle met farther on than this stretch could still be behind one of a later stretch.
        return nearest && nearest->distance <= to;
    };
    if (m_tree->columns.IsBuilt())
        m_tree->columns.ForEachStretch(origin, direction, maxDistance, searchAlong);
    else
        searchAlong(0, maxDistance);
    return nearest;
}

std::shared_ptr<btCollisionShape> TriangleMesh::Shape() const {
    return m_tree ? std::shared_ptr<btCollisionShape>(m_tree, &*m_tree->shape) : nullptr;
}

} // namespace platform
