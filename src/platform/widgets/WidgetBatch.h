#pragma once

#include "platform/graphics/Graphics.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetAtlas.h"

namespace platform {

/// The side of a line towards which `normal` points.
struct HalfPlane {
    vec2 point;
    vec2 normal;
};

/// Gathers the triangles of all widgets. They are clipped here rather than by the GPU, so only a change of texture
/// starts a new draw.
class WidgetBatch {
public:
    struct Quad {
        /// In the widget's own units.
        Rect area;
        Rect uv;
        Color top;
        Color bottom;
    };

    WidgetAtlas& Atlas() { return m_atlas; }

    void Clear();
    /// The quads that follow belong to `object` and show the atlas.
    void Begin(const SceneObject& object, const WidgetContext& context);
    void UseTexture(TexturePtr texture) { m_texture = std::move(texture); }
    /// Only what lies in all of `cuts`, which are in the widget's units too.
    void Add(const Quad& quad, std::span<const HalfPlane> cuts = {});
    void Submit() const;

    /// Whether the object is neither turned nor scaled on its canvas; quads then end on whole pixels.
    bool IsOnPixelGrid() const { return m_onPixelGrid; }
    vec2 ToScreen(vec2 local) const { return m_origin + m_xAxis * local.x + m_yAxis * local.y; }
    /// Whether nothing of the rectangle can be seen.
    bool IsClippedAway(const Rect& area) const;

private:
    struct Corner {
        vec2 position;
        vec2 uv;
        Color color;
    };
    struct Run {
        TexturePtr texture;
        std::vector<ScreenVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    Color Tinted(Color color) const;
    void Cut(const HalfPlane& keep);
    void CutToContext();
    void Emit();

    WidgetAtlas m_atlas;
    /// Kept from frame to frame for their memory; the first `m_runCount` are in use.
    std::vector<Run> m_runs;
    size_t m_runCount = 0;
    std::vector<Corner> m_polygon;
    std::vector<Corner> m_uncut;

    TexturePtr m_texture;
    WidgetContext m_context;
    vec2 m_origin;
    vec2 m_xAxis;
    vec2 m_yAxis;
    bool m_onPixelGrid = false;
};

} // namespace platform
