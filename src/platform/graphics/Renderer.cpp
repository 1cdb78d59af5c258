/*
 * Keeps enabled renderers in the current stage's list and hands their geometry to the passes.
 * Through AddTo, a mesh renderer gives a pass its near or far mesh, a jointed one adds a matrix
 * for each joint, and a batched one appends fresh triangles to a batch. Changes to the materials
 * or to the list make the stage's drawables forget what they hold.
 */
#include "platform/graphics/Renderer.h"

#include "platform/core/Time.h"
#include "platform/graphics/ScenePass.h"
#include "platform/graphics/Stage.h"

#include <glm/matrix.hpp>

namespace platform {

void Renderer::SetMaterial(MaterialPtr material) {
    m_materials.clear();
    m_materials.push_back(std::move(material));
    WhenListSet();
}

void Renderer::SetMaterials(const std::vector<MaterialPtr>& materials) {
    m_materials.assign(materials.begin(), materials.end());
    WhenListSet();
}

// m_drawn is a bare pointer into the list, so it must be renewed whenever the first material
// changes. Clearing the ownership flag makes the next OwnMaterial copy again.
void Renderer::WhenListSet() {
    m_drawn = m_materials.empty() ? nullptr : m_materials.front().get();
    m_ownsMaterial = false;
    Stage::Current().drawables.Forget();
    WhenMaterialsChanged();
}

Material& Renderer::OwnMaterial() {
    if (!GetMaterial())
        throw Failure("The renderer has no material to copy");
    // The exchange sets the flag and tells whether it was set before, so later calls return the
    // same copy.
    if (!std::exchange(m_ownsMaterial, true)) {
        m_materials.front() = m_materials.front()->Copy();
        m_drawn = m_materials.front().get();
        Stage::Current().drawables.Forget();
        WhenMaterialsChanged();
    }
    return *m_materials.front();
}

bool Renderer::IsVisible() const {
    // In frame 10, a sighting in frame 9 or 10 is enough; an older one makes the stage look
    // afresh.
    return IsRunning() && (m_lastSeenFrame >= Time::Frame() - 1 || Stage::Current().sightings.See(*this));
}

void Renderer::WhenEnabled() {
    Stage::Current().drawables.Forget();
    auto& list = Stage::Current().renderers;
    m_listIndex = list.size();
    list.push_back(this);
}

void Renderer::WhenDisabled() {
    Stage::Current().drawables.Forget();
    auto& list = Stage::Current().renderers;
    // The last renderer takes the freed place, so removal needs no search but doesn't keep the
    // order: disabling A in A, B, C leaves C, B. Its index must be updated too, or its own removal
    // would hit the wrong entry.
    list.back()->m_listIndex = m_listIndex;
    list[m_listIndex] = list.back();
    list.pop_back();
}

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : m_mesh(std::move(mesh)) {
    if (material)
        SetMaterial(std::move(material));
}

void MeshRenderer::SetFarMesh(MeshPtr mesh, float distance) {
    m_farMesh = std::move(mesh);
    m_farDistance = distance;
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = m_mesh ? m_mesh->LocalBounds() : Bounds{};
    const std::uint32_t version = Object().TransformVersion();
    // The local box is compared as well as the transform, since SetMesh and SetData can change it
    // without the object moving.
    if (version != m_worldBoundsVersion || local.min != m_worldBoundsSource.min ||
        local.max != m_worldBoundsSource.max) {
        m_worldBounds = local.Transformed(Object().WorldMatrix());
        m_worldBoundsSource = local;
        m_worldBoundsVersion = version;
    }
    return m_worldBounds;
}

void MeshRenderer::AddTo(ScenePass& pass) {
    pass.AddMesh(*this, MeshAt(pass.ViewDistanceOf(*this)), {});
}

void JointedMeshRenderer::SetJoints(const std::vector<SceneObject*>& joints) {
    if (joints.size() > kMaxJoints)
        throw Failure("A mesh has too many joints");
    m_joints.clear();
    // Makes the next pass work out the pose again for the new joints.
    m_poseMeasuring = 0;
    // Takes mesh space to the joint's space at rest. Multiplied by the joint's later world matrix
    // it gives the vertex's world position, so joints must not be null and must be in the rest
    // pose here.
    for (SceneObject* joint : joints)
        m_joints.push_back({joint, glm::inverse(joint->WorldMatrix()) * Object().WorldMatrix()});
}

Bounds JointedMeshRenderer::WorldBounds() const {
    constexpr float kLimbRoom = 0.3f;
    const Bounds rest = MeshRenderer::WorldBounds();
    // A rest box with a diagonal of 2 grows by 0.6 on every side, whatever the current pose.
    const float margin = glm::length(rest.Size()) * kLimbRoom;
    return {rest.min - margin, rest.max + margin};
}

// Looks at the switches below the common ancestor only, so that a model that is inactive as a whole can be pictured.
bool JointedMeshRenderer::IsShown(const SceneObject* joint) const {
    if (!joint || joint->IsActiveInScene())
        return joint != nullptr;
    // An arm that is switched off hides its hand too, while an inactive ancestor that also holds
    // this object ends the climb unasked.
    for (; joint && !Object().IsInside(*joint); joint = joint->Parent())
        if (!joint->IsActive())
            return false;
    return true;
}

void JointedMeshRenderer::AddTo(ScenePass& pass) {
    // The joints stay put while the cameras draw: the pose of the first pass serves the shadow passes too.
    if (pass.Measuring() == 0 || pass.Measuring() != m_poseMeasuring) {
        m_pose.clear();
        // A zero matrix draws all of a hidden joint's vertices together into one point, and still
        // fills its slot so that Vertex::joint matches the later ones.
        for (const Joint& joint : m_joints)
            m_pose.push_back(IsShown(joint.object.Get()) ? joint.object->WorldMatrix() * joint.meshToJoint : mat4(0));
        m_poseMeasuring = pass.Measuring();
    }
    pass.AddMesh(*this, MeshAt(pass.ViewDistanceOf(*this)), m_pose);
}

void BatchedRenderer::AddTo(ScenePass& pass) {
    if (MeshData* batch = pass.BatchFor(*this))
        BuildGeometry(pass.GetView(), pass.Sight(), *batch);
}

vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return inWorldSpace ? points[index] : Object().ToWorld(points[index]);
}

Bounds LineRenderer::WorldBounds() const {
    const vec3 first = points.empty() ? Object().Position() : WorldPoint(0);
    Bounds bounds{first, first};
    for (std::size_t i = 1; i < points.size(); ++i)
        bounds.Include(WorldPoint(i));
    // Half the greatest width: 0.1 and 0.3 with a multiplier of 2 give 0.3.
    const float margin = std::max(startWidth, endWidth) * std::abs(widthMultiplier) / 2;
    return {bounds.min - margin, bounds.max + margin};
}

void LineRenderer::BuildGeometry(const View& view, const Frustum& /*sight*/, MeshData& batch) {
    if (points.size() < 2 || widthMultiplier <= 0)
        return;

    const std::size_t last = points.size() - 1;
    const auto edgesAt = [&](std::size_t index) {
        const float along = float(index) / float(last);
        const vec3 point = WorldPoint(index);
        // Taken between the neighbours on both sides, so the band's edge at a bend is set across
        // the average course; the end points use their single neighbour.
        const vec3 direction = WorldPoint(std::min(index + 1, last)) - WorldPoint(index > 0 ? index - 1 : 0);
        const vec3 sight = view.IsOrthographic() ? view.Forward() : point - view.position;
        // The side is perpendicular to both the line and the sight, which turns the band to the
        // camera. Halfway between widths 0.1 and 0.3 it reaches 0.1 each way.
        const vec3 side =
            Normalized(glm::cross(sight, direction)) * (Lerp(startWidth, endWidth, along) * widthMultiplier / 2);
        const Color32 color = Lerp(startColor, endColor, along);
        return std::pair(Vertex{point - side, kUp, color, {along, 0}}, Vertex{point + side, kUp, color, {along, 1}});
    };

    auto from = edgesAt(0);
    for (std::size_t i = 1; i <= last; ++i) {
        const auto to = edgesAt(i);
        // The corners go around the quad as AddQuad needs, and each quad starts on the edge where
        // the last one ended, so bends leave no gaps.
        batch.AddQuad(from.first, from.second, to.second, to.first);
        from = to;
    }
}

} // namespace platform
