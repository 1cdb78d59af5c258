#pragma once

#include "platform/core/Reusable.h"
#include "platform/graphics/Lighting.h"
#include "platform/graphics/Renderer.h"

#include <array>
#include <deque>

namespace platform {

/// The renderers that a pass could draw at all (enabled, with a material, with something to draw), each with what
/// culling asks of it, measured once and shared by the passes of one drawing of the cameras. While the cameras draw,
/// enabling or disabling a renderer or giving it other materials measures them all again; other changes that a
/// camera's listener makes to a renderer show from the next drawing on. Not for use outside this folder.
class Drawables {
public:
    struct Entry {
        Bounds bounds;
        Renderer* renderer;
        const Shader* shader;
        float maxDistance;
        LayerMask layer;
        /// Bits of the replacement tags that it opts out of.
        std::uint8_t optsOut;
    };

    /// Between these, one measuring serves every pass; outside them, each pass measures afresh.
    void BeginDrawing();
    void EndDrawing();
    void Forget() { m_measured = false; }
    /// Measures them, unless this drawing of the cameras already has.
    void Refresh(std::span<Renderer* const> renderers);
    std::span<const Entry> Entries() const { return m_entries; }
    /// Never 0, and another with each measuring: what a renderer works out for one pass serves the later passes that
    /// share the same measuring.
    std::uint32_t Measuring() const { return m_measuring; }

private:
    std::vector<Entry> m_entries;
    std::uint32_t m_measuring = 1;
    bool m_drawing = false;
    bool m_measured = false;
};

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
    void AddVisible(const Drawables& drawables, LayerMask layers);
    /// Gathers it wherever it is, in full detail.
    void AddNearForm(Renderer& renderer);
    /// Opaque things by shader and from near to far within one, the sky, the projectors, then blended things from far
    /// to near.
    void Draw(bool withSky, std::span<Projector* const> projectors);

    /// Whether a plain pass would draw it at all, whatever the view.
    static bool Draws(const Renderer& renderer);

    // For the renderers being gathered.
    const View& GetView() const { return m_view; }
    /// The view's frustum.
    const Frustum& Sight() const { return m_frustum; }
    float ViewDistanceOf(const Renderer& renderer) const { return renderer.m_viewDistance; }
    /// That of the drawables gathered from, or 0 for a pass that gathers each renderer itself.
    std::uint32_t Measuring() const { return m_measuring; }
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
        /// Of the renderer, taken while it is at hand, so that sorting and drawing need not reach it again.
        const SceneObject* object;
        /// Where its transform lies, to be fetched a few draws ahead.
        const mat4* world;
        /// Of the material's shader.
        std::uint32_t shader;
        bool receivesShadows;

        bool IsBlended() const { return material->state.blend != BlendMode::Opaque; }
    };

    /// A renderer that passed the tests of the list, with its distance from the view.
    struct Kept {
        Renderer* renderer;
        float distance;
        float maxDistance;
    };

    /// What a pass gathers into, kept from one pass to the next so that a frame allocates nothing for it.
    struct Storage {
        std::vector<Kept> kept;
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
    bool TakesPart(const Drawables::Entry& entry) const;
    /// For a renderer that draws, with the opt-outs of Drawables::Entry::optsOut and its material's shader.
    bool TakesPart(std::uint8_t optsOut, const Shader& shader) const;
    bool CanShade(const Bounds& bounds) const;
    float DistanceTo(const Bounds& bounds) const;
    void PublishView(const PixelRect& viewport);
    void DrawItems(gl::Device& device, std::span<const Item> items, const Material* instead);
    void DrawSky(gl::Device& device);
    void DrawProjector(gl::Device& device, const Projector& projector, std::span<const Item> surfaces);

    View m_view;
    /// The view's frustum, for the items, the cells of large meshes and the projectors.
    Frustum m_frustum;
    const Environment& m_environment;
    vec3 m_toSun;
    Color m_sunColor;
    MaterialPtr m_replacement;
    std::string_view m_tag;
    ShaderName m_tagName;
    /// The bit in Entry::optsOut of the renderer's switch that opts it out of this replacement, if the tag has one.
    std::uint8_t m_optOutBit = 0;
    /// Of the renderer being gathered.
    float m_distance = 0;
    std::uint32_t m_measuring = 0;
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
