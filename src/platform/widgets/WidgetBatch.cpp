/*
 * Turns the quads of widgets into screen triangles, grouped in runs that share a texture. Begin
 * must come before an object's quads, as it sets the transform, the context and the texture that
 * they use. Add works on one polygon held in the batch: it tints and cuts it, moves it to the
 * screen, clips it and has Emit append it to the last run. Submit draws the runs in the order they
 * were added.
 */
#include "platform/widgets/WidgetBatch.h"

#include "platform/widgets/Canvas.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kCircleSides = 48;

} // namespace

void WidgetBatch::Clear() {
    for (Run& run : m_runs) {
        // Lets go of the texture but keeps the run and the capacity of its lists for the next
        // filling; m_runCount tells how many runs are in use.
        run.texture = nullptr;
        run.vertices.clear();
        run.indices.clear();
    }
    m_runCount = 0;
}

void WidgetBatch::Begin(const SceneObject& object, const WidgetContext& context) {
    const mat4& world = object.WorldMatrix();
    m_xAxis = vec2(world[0]);
    m_yAxis = vec2(world[1]);
    m_origin = vec2(world[3]);
    const float scale = Canvas::Scale();
    // True when the object is neither turned nor scaled beyond the canvas scale, so that its edges
    // run along the pixels.
    m_onPixelGrid = glm::distance(m_xAxis, {scale, 0}) + glm::distance(m_yAxis, {0, scale}) < 1e-4f;
    m_context = context;
    m_texture = m_atlas.GetTexture();
}

bool WidgetBatch::IsClippedAway(const Rect& area) const {
    const vec2 half = area.Size() * 0.5f;
    // Half the upright box around the possibly turned area plus half the clip. With half widths of
    // 50 and 100, centres 150 or more apart cannot overlap.
    const vec2 reach = glm::abs(m_xAxis * half.x) + glm::abs(m_yAxis * half.y) + m_context.clip.Size() * 0.5f;
    const vec2 apart = glm::abs(ToScreen(area.Center()) - m_context.clip.Center());
    return !(apart.x < reach.x && apart.y < reach.y);
}

Color WidgetBatch::Tinted(Color color) const {
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    // The tint is applied after the greying, so it keeps its own colour at saturation 0.
    return Lerp(Color{grey, grey, grey, color.a}, color, m_context.saturation) * m_context.tint;
}

void WidgetBatch::Add(const Quad& quad, std::span<const HalfPlane> cuts) {
    const auto& [area, uv, top, bottom] = quad;
    if (area.max.x <= area.min.x || area.max.y <= area.min.y || IsClippedAway(area))
        return;
    const Color low = Tinted(bottom);
    const Color high = Tinted(top);
    m_polygon = {{area.min, uv.min, low},
                 {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, low},
                 {area.max, uv.max, high},
                 {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, high}};
    // These cuts are in the widget's own units, so they come before the move to the screen; the
    // context's clip is in pixels and comes after it.
    for (const HalfPlane& cut : cuts)
        Cut(cut);
    for (Corner& corner : m_polygon) {
        corner.position = ToScreen(corner.position);
        // The extra 0.001 makes an edge meant for 10.5 but computed as 10.4999 round up to 11 all
        // the same. Cut shapes are not rounded, since moving their corners separately would bend
        // slanted edges.
        if (m_onPixelGrid && cuts.empty())
            corner.position = glm::floor(corner.position + 0.501f);
    }
    CutToContext();
    Emit();
}

void WidgetBatch::CutToContext() {
    const auto shown = [this](const Corner& corner) { return m_context.Shows(corner.position); };
    // Testing the corners is enough, because the clip, the circle and the polygon are all convex.
    if (std::ranges::all_of(m_polygon, shown))
        return;
    const Rect& clip = m_context.clip;
    for (const HalfPlane& side :
         {HalfPlane{clip.min, {1, 0}}, {clip.min, {0, 1}}, {clip.max, {-1, 0}}, {clip.max, {0, -1}}})
        Cut(side);
    for (int i = 0; m_context.round && i < kCircleSides; ++i) {
        const float angle = 2 * kPi * float(i) / kCircleSides;
        const vec2 outward(std::cos(angle), std::sin(angle));
        // Each cut runs along a tangent, so the circle becomes a 48-sided shape just outside it,
        // at most about 0.2 pixels too far for a radius of 100.
        Cut({m_context.round->centre + outward * m_context.round->radius, -outward});
    }
}

// Walks the edges, keeping corners on or inside the line and adding one where an edge crosses it.
// A convex polygon stays convex, as the fan in Emit requires, and one wholly outside ends up
// empty.
void WidgetBatch::Cut(const HalfPlane& keep) {
    m_uncut.swap(m_polygon);
    m_polygon.clear();
    for (size_t i = 0; i < m_uncut.size(); ++i) {
        const Corner& from = m_uncut[i];
        const Corner& to = m_uncut[(i + 1) % m_uncut.size()];
        const float fromDepth = glm::dot(from.position - keep.point, keep.normal);
        const float toDepth = glm::dot(to.position - keep.point, keep.normal);
        if (fromDepth >= 0)
            m_polygon.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // Depths of 3 and -1 give 0.75 of the way. The two lie on different sides here, so the
            // divisor is not zero.
            const float t = fromDepth / (fromDepth - toDepth);
            m_polygon.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
}

void WidgetBatch::Emit() {
    if (m_polygon.size() < 3)
        return;
    // Only the last run is compared: joining an earlier one with the same texture would paint this
    // polygon beneath what came between.
    if (m_runCount == 0 || m_runs[m_runCount - 1].texture != m_texture) {
        m_runs.resize(std::max(m_runs.size(), ++m_runCount));
        m_runs[m_runCount - 1].texture = m_texture;
    }
    Run& run = m_runs[m_runCount - 1];
    const auto first = std::uint32_t(run.vertices.size());
    for (const Corner& corner : m_polygon)
        run.vertices.push_back({corner.position, corner.uv, corner.color});
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3, counted from
    // where this polygon starts in the run.
    for (std::uint32_t i = 2; i < m_polygon.size(); ++i)
        run.indices.insert(run.indices.end(), {first, first + i - 1, first + i});
}

void WidgetBatch::Submit() const {
    Graphics::SetActiveTarget({});
    for (const Run& run : std::span(m_runs).first(m_runCount))
        Graphics::DrawScreen(run.vertices, run.indices, run.texture);
}

} // namespace platform
