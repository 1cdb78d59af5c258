#pragma once

#include "platform/core/BlockPool.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/View.h"
#include "platform/scene/Component.h"

namespace platform {

class ScenePass;

/// Replacement tags that a renderer can opt out of, whatever its material says.
inline constexpr std::string_view kShadowCasterTag = "ShadowCaster";
inline constexpr std::string_view kShadowReceiverTag = "ShadowReceiver";

/// Something that cameras draw while it is enabled, on its object's layer. A subclass that overrides WhenEnabled or
/// WhenDisabled must call this class's.
class Renderer : public Component {
public:
    /// From the shared block lists: a renderer made after another has ended reuses its list's memory.
    using MaterialList = std::vector<MaterialPtr, PoolAllocator<MaterialPtr>>;

    /// The first of the list: the one drawn. The others are alternatives, such as a model's skins.
    MaterialPtr GetMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
    const MaterialList& Materials() const { return m_materials; }
    /// Makes it the only one.
    void SetMaterial(MaterialPtr material);
    void SetMaterials(const std::vector<MaterialPtr>& materials);
    /// The drawn material, replaced on the first call by a copy that only this renderer uses. Throws without one.
    Material& OwnMaterial();

    virtual Bounds WorldBounds() const = 0;
    /// Whether a camera saw it in this frame or the last; shadow passes do not count. Works without a GL context.
    bool IsVisible() const;

    /// Switch these off where they would make no difference: each costs one more pass over the triangles.
    bool castsShadows = true;
    bool receivesShadows = true;
    /// Not drawn when its bounds are farther than this from the camera; 0 for no limit.
    float maxDistance = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    /// After SetMaterials or OwnMaterial, for a subclass that keeps a note of what it chose.
    virtual void WhenMaterialsChanged() {}
    /// False while it has nothing at all to draw, so that the passes leave it out before any bounds work. Asked only
    /// of batched renderers.
    virtual bool HasContent() const { return true; }

private:
    friend class ScenePass;
    friend class Sightings;
    friend class Drawables;
    friend class BatchedRenderer;

    virtual void AddTo(ScenePass& pass) = 0;
    /// A mesh renderer always has something; only a batched one is asked, so meshes pay no virtual call.
    bool HasNothingToDraw() const { return m_batched && !HasContent(); }

    void WhenListSet();

    MaterialList m_materials;
    /// The first of m_materials, or null: read on every pass, so kept beside the renderer's other fields.
    const Material* m_drawn = nullptr;
    bool m_ownsMaterial = false;
    bool m_batched = false;
    mutable int m_lastSeenFrame = -2;
    /// From the last camera that saw it, so that the shadow passes choose the same form.
    float m_viewDistance = 0;
    std::size_t m_listIndex = 0;
};

/// Draws a mesh with its object's transform: `object.Add<MeshRenderer>(mesh, material)`.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {});

    const MeshPtr& GetMesh() const { return m_mesh; }
    void SetMesh(MeshPtr mesh) { m_mesh = std::move(mesh); }
    /// A cheaper form, drawn beyond `distance` (which a zoomed camera stretches).
    void SetFarMesh(MeshPtr mesh, float distance);
    bool HasFarMesh() const { return m_farMesh != nullptr; }

    Bounds WorldBounds() const override;

protected:
    const MeshPtr& MeshAt(float distance) const { return m_farMesh && distance > m_farDistance ? m_farMesh : m_mesh; }

private:
    void AddTo(ScenePass& pass) override;

    MeshPtr m_mesh;
    MeshPtr m_farMesh;
    float m_farDistance = 0;
    mutable Bounds m_worldBounds;
    mutable Bounds m_worldBoundsSource;
    mutable std::uint32_t m_worldBoundsVersion = ~0U;
};

/// Draws, in one call, a mesh whose vertices each follow one joint. Model the mesh (and its far form) in this
/// object's space, put the joints in that same rest pose, then call SetJoints. The vertices of a joint that is
/// switched off or gone are hidden.
class JointedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// In the order of Vertex::joint. Throws for more than kMaxJoints.
    void SetJoints(const std::vector<SceneObject*>& joints);

    /// The rest pose's, widened evenly to leave the limbs room.
    Bounds WorldBounds() const override;

private:
    struct Joint {
        Handle<SceneObject> object;
        mat4 meshToJoint;
    };

    void AddTo(ScenePass& pass) override;
    bool IsShown(const SceneObject* joint) const;

    std::vector<Joint> m_joints;
    std::vector<mat4> m_pose;
    /// The passes' measuring that m_pose was worked out for.
    std::uint32_t m_poseMeasuring = 0;
};

/// Base of renderers that build their triangles afresh for each camera, such as particles and lines. All of those
/// that share a material are drawn in one call. They take no part in shadows.
class BatchedRenderer : public Renderer {
protected:
    BatchedRenderer() { m_batched = true; }

    /// Appends world-space triangles to `batch`. Called only when WorldBounds() is in view; what lies wholly outside
    /// `sight`, the view's frustum, may be left out.
    virtual void BuildGeometry(const View& view, const Frustum& sight, MeshData& batch) = 0;

private:
    void AddTo(ScenePass& pass) final;
};

/// A band through a list of points that always faces the camera. u runs along it and v across.
class LineRenderer : public BatchedRenderer {
public:
    explicit LineRenderer(MaterialPtr material = {}) { SetMaterial(std::move(material)); }

    Bounds WorldBounds() const override;

    /// In the object's space, unless `inWorldSpace`. From the shared block lists, as a beam is made with each burst of
    /// fire.
    std::vector<vec3, PoolAllocator<vec3>> points{vec3(0), vec3(0)};
    bool inWorldSpace = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1;
    Color startColor;
    Color endColor;

private:
    bool HasContent() const override { return points.size() >= 2 && widthMultiplier > 0; }
    void BuildGeometry(const View& view, const Frustum& sight, MeshData& batch) override;
    vec3 WorldPoint(std::size_t index) const;
};

} // namespace platform
