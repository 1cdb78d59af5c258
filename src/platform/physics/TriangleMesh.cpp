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

} // namespace

struct TriangleMesh::Tree {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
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
    for (std::size_t i = 0; i + 2 < m_corners.size(); i += 3) {
        const vec3 a = TransformPoint(world, m_corners[i]);
        const vec3 b = TransformPoint(world, m_corners[i + 1]);
        const vec3 c = TransformPoint(world, m_corners[i + 2]);
        if (HasArea(a, b, c))
            m_tree->triangles.addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
    }
    if (m_tree->triangles.getNumTriangles() > 0)
        m_tree->shape.emplace(&m_tree->triangles, true);
    else
        m_tree.reset();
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
    if (m_tree && maxDistance > 0)
        m_tree->shape->performRaycast(&visitor, ToBullet(origin), ToBullet(origin + direction * maxDistance));
    return nearest;
}

std::shared_ptr<btCollisionShape> TriangleMesh::Shape() const {
    return m_tree ? std::shared_ptr<btCollisionShape>(m_tree, &*m_tree->shape) : nullptr;
}

} // namespace platform
