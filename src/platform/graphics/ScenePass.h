#pragma once

#include "platform/core/Reusable.h"
#include "platform/graphics/Lighting.h"
#include "platform/graphics/Renderer.h"

#include <array>
#include <deque>

namespace platform {

/// One drawing of some renderers from one view into the active target: gather, then Draw. Lives for that drawing only.
/// Not for use outside this folder.
class ScenePass {
public:
    ScenePass(const View& view, const Environment& environment, const Light* sun);
    ScenePass(const View& view, const Environment& environment, vec3 toSun, const Color& sunColor);
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;
    ~ScenePass();

    /// Before gathering; an empty `material` leaves each renderer its own.
    void SetReplacement(MaterialPtr material, std::string_view tag);
    /// Before gathering, for a view along a light: leaves out what could cast no shadow into a volume (a world-to-clip
    /// matrix), nor up to `margin` beside it.
    void KeepToShade(const mat4& volume, float margin);
    /// Gathers those that are on the layers, in the frustum and within their draw distance.
    void AddVisible(std::span<Renderer* const> renderers, LayerMask layers);
    /// Gathers it wherever it is, in full detail.
    void AddNearForm(Renderer& renderer);
    /// Opaque things by shader and from near to far within one, the sky, the projectors, then blended things from far
    /// to near.
    void Draw(bool withSky, std::span<Projector* const> projectors);

    /// Whether a plain pass would draw it at all, whatever the view.
    static bool Draws(const Renderer& renderer);

    // For the renderers being gathered.
    const View& GetView() const { return m_view; }
    float ViewDistanceOf(const Renderer& renderer) const { return renderer.m_viewDistance; }
    /// `pose` must stay as it is until the pass is drawn; empty for a mesh without joints.
    void AddMesh(const Renderer& renderer, const MeshPtr& mesh, std::span<const mat4> pose);
    /// Where the renderer's triangles go; null in a replacement pass.
    MeshData* BatchFor(const Renderer& renderer);

private:
    struct Item {
        const Renderer* renderer;
        const Material* material;
        Mesh* mesh;
        std::span<const mat4> pose;
        const MeshData* batch;
        float distance;
        /// In the order gathered, which breaks ties when sorting.
        std::size_t index;

        bool IsBlended() const { return material->state.blend != BlendMode::Opaque; }
    };

    /// What a pass gathers into, kept from one pass to the next so that a frame allocates nothing for it.
    struct Storage {
        std::vector<Item> items;
        std::vector<Item> touched;
        /// The first `batchesUsed` are this pass's; a deque, so that those handed out stay where they are.
        std::deque<std::pair<const Material*, MeshData>> batches;
        std::size_t batchesUsed = 0;
        Properties values;
    };

    /// Storage of passes that have ended. Passes may be nested, as when a picture is made while a camera draws.
    static Reusable<std::unique_ptr<Storage>>& Spare();
    /// The shaded volume in this view's space, where the light falls along −z: the outline it casts on the xy plane,
    /// counter-clockwise, and its lowest z.
    struct Shade {
        mat4 worldToView;
        std::array<vec2, 8> outline;
        std::size_t corners;
        vec2 min;
        vec2 max;
        float floor;
        float margin;
    };

    bool TakesPart(const Renderer& renderer) const;
    bool CanShade(const Bounds& bounds) const;
    float DistanceTo(const Bounds& bounds) const;
    void PublishView(const PixelRect& viewport);
    void DrawItems(gl::Device& device, std::span<const Item> items, const Material* instead);
    void DrawSky(gl::Device& device);
    void DrawProjector(gl::Device& device, const Projector& projector, std::span<const Item> surfaces);

    View m_view;
    const Environment& m_environment;
    vec3 m_toSun;
    Color m_sunColor;
    MaterialPtr m_replacement;
    std::string_view m_tag;
    ShaderName m_tagName;
    /// The renderer's switch that opts it out of this replacement, if the tag has one.
    bool Renderer::* m_optOut = nullptr;
    /// Of the renderer being gathered.
    float m_distance = 0;
    std::optional<Shade> m_shade;
    Reusable<std::unique_ptr<Storage>>::Loan m_loan;
    Storage& m_storage;
    std::vector<Item>& m_items;
    Properties& m_values;
};

/// The views of the cameras that ran without a window, kept for this frame and the next. Nothing is culled when they
/// are taken: a renderer is measured against them only when someone asks whether it is visible.
class Sightings {
public:
    void Add(const View& view, LayerMask layers);
    /// Whether one of them takes it in as a camera's own pass would; remembers a yes in the renderer.
    bool See(const Renderer& renderer) const;

private:
    struct Sight {
        Frustum frustum;
        vec3 position;
        float zoom;
        LayerMask layers;
        int frame;
    };

    std::vector<Sight> m_sights;
};

} // namespace platform
