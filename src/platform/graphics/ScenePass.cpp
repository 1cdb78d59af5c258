#include "platform/graphics/ScenePass.h"

#include "platform/core/Time.h"
#include "platform/graphics/Stage.h"
#include "platform/graphics/gl/Device.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <tuple>

namespace platform {
namespace {

/// The vertical scale of a 60 degree projection, for which draw distances are given.
constexpr float kPlainZoom = 1.7320508f;

/// By how much a view stretches draw distances.
float ZoomOf(const View& view) {
    return view.IsOrthographic() ? 1 : std::max(view.projection[1][1] / kPlainZoom, 1.0f);
}

float DistanceTo(vec3 position, const Bounds& bounds) {
    return glm::distance(position, glm::clamp(position, bounds.min, bounds.max));
}

bool BeyondReach(const Renderer& renderer, float viewDistance) {
    return renderer.maxDistance > 0 && viewDistance > renderer.maxDistance;
}

} // namespace

ScenePass::ScenePass(const View& view, const Environment& environment, const Light* sun)
    : ScenePass(view, environment, sun ? -sun->Object().Forward() : kUp,
                sun ? sun->color.Shaded(sun->intensity) : kBlack) {}

ScenePass::ScenePass(const View& view, const Environment& environment, vec3 toSun, const Color& sunColor)
    : m_view(view), m_environment(environment), m_toSun(toSun), m_sunColor(sunColor) {}

void ScenePass::SetReplacement(MaterialPtr material, std::string_view tag) {
    m_replacement = std::move(material);
    m_tag = m_replacement ? tag : std::string_view();
}

bool ScenePass::Draws(const Renderer& renderer) {
    return !renderer.m_materials.empty() && renderer.m_materials.front();
}

bool ScenePass::TakesPart(const Renderer& renderer) const {
    if (!Draws(renderer))
        return false;
    if (m_tag.empty())
        return true;
    if ((m_tag == kShadowCasterTag && !renderer.castsShadows) ||
        (m_tag == kShadowReceiverTag && !renderer.receivesShadows))
        return false;
    return renderer.m_materials.front()->GetShader()->HasTag(m_tag);
}

float ScenePass::DistanceTo(const Bounds& bounds) const {
    return platform::DistanceTo(m_view.position, bounds);
}

void ScenePass::AddVisible(std::span<Renderer* const> renderers, LayerMask layers) {
    const Frustum frustum(m_view.WorldToClip());
    const float zoom = ZoomOf(m_view);
    // A light's camera is nowhere near the player: it goes by the distances that the player's camera found.
    const bool measures = !m_replacement || !m_view.IsOrthographic();
    const bool drawn = Graphics::IsAvailable();
    const int frame = Time::Frame();

    for (Renderer* renderer : renderers) {
        if (!(layers & LayerBit(renderer->Object().Layer())))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!frustum.Touches(bounds) || !TakesPart(*renderer))
            continue;
        m_distance = DistanceTo(bounds);
        if (measures)
            renderer->m_viewDistance = m_distance / zoom;
        if (BeyondReach(*renderer, renderer->m_viewDistance))
            continue;
        if (!m_replacement)
            renderer->m_lastSeenFrame = frame;
        if (drawn)
            renderer->AddTo(*this);
    }
}

void ScenePass::AddNearForm(Renderer& renderer) {
    if (!TakesPart(renderer))
        return;
    m_distance = DistanceTo(renderer.WorldBounds());
    renderer.m_viewDistance = 0;
    renderer.AddTo(*this);
}

void ScenePass::AddMesh(const Renderer& renderer, const MeshPtr& mesh, std::span<const mat4> pose) {
    if (mesh && !mesh->Data().indices.empty())
        m_items.push_back({&renderer, renderer.m_materials.front().get(), mesh.get(), pose, nullptr, m_distance});
}

MeshData* ScenePass::BatchFor(const Renderer& renderer) {
    if (m_replacement)
        return nullptr;
    const Material* material = renderer.m_materials.front().get();
    for (auto& [batchMaterial, batch] : m_batches)
        if (batchMaterial == material)
            return &batch;
    MeshData& batch = m_batches.emplace_back(material, MeshData{}).second;
    m_items.push_back({&renderer, material, nullptr, {}, &batch, m_distance});
    return &batch;
}

void ScenePass::Draw(bool withSky, std::span<Projector* const> projectors) {
    gl::Device* device = Stage::Current().DrawingDevice();
    if (!device)
        return;
    PublishView(device->Viewport());
    std::ranges::stable_sort(m_items, {}, [](const Item& item) {
        return std::tuple(item.IsBlended(), item.material->order, item.IsBlended() ? -item.distance : item.distance);
    });
    if (m_replacement) {
        DrawItems(*device, m_items, m_replacement.get());
        return;
    }

    const auto firstBlended = std::ranges::find_if(m_items, &Item::IsBlended);
    const std::span<const Item> opaque(m_items.begin(), firstBlended);
    DrawItems(*device, opaque, nullptr);
    if (withSky)
        DrawSky(*device);
    for (const Projector* projector : projectors)
        DrawProjector(*device, *projector, opaque);
    DrawItems(*device, {firstBlended, m_items.end()}, nullptr);
}

void ScenePass::PublishView(const PixelRect& viewport) {
    const vec2 perPixel = 1.0f / vec2(viewport.width, viewport.height);
    const float perFogDepth = m_environment.fog && !m_view.IsOrthographic()
                                  ? 1 / std::max(m_environment.fogEnd - m_environment.fogStart, 1e-3f)
                                  : 0;
    m_values.SetMatrix("_ViewProjection", m_view.WorldToClip());
    m_values.SetMatrix("_Projection", m_view.projection);
    m_values.SetVector("_CameraPosition", vec4(m_view.position, 1));
    m_values.SetVector("_ViewportToUv", vec4(perPixel, -vec2(viewport.x, viewport.y) * perPixel));
    m_values.SetVector("_ToSun", vec4(m_toSun, 0));
    m_values.SetColor("_SunColor", m_sunColor);
    m_values.SetColor("_AmbientSky", m_environment.ambientSky);
    m_values.SetColor("_AmbientEquator", m_environment.ambientEquator);
    m_values.SetColor("_AmbientGround", m_environment.ambientGround);
    m_values.SetColor("_FogColor", m_environment.fogColor);
    m_values.SetVector("_FogParams", vec4(perFogDepth, -m_environment.fogStart * perFogDepth, 0, 0));
}

void ScenePass::DrawItems(gl::Device& device, std::span<const Item> items, const Material* instead) {
    std::optional<std::tuple<const Material*, bool, bool>> inUse;
    bool usable = false;
    for (const Item& item : items) {
        const bool jointed = !item.pose.empty();
        const bool receives = item.mesh && item.renderer->receivesShadows;
        if (const std::tuple wanted(item.material, jointed, receives); inUse != wanted) {
            inUse = wanted;
            m_values.SetKeyword("JOINTS", jointed);
            m_values.SetKeyword("RECEIVE_SHADOWS", receives);
            const Material& material = instead ? *instead : *item.material;
            RenderState state = material.state;
            state.cullBackFaces = item.material->state.cullBackFaces;
            usable = device.Use(material, state, m_values);
        }
        if (!usable)
            continue;
        if (item.mesh)
            device.DrawMesh(*item.mesh, item.renderer->Object().WorldMatrix(), item.pose);
        else
            device.DrawBatch(*item.batch);
    }
}

void ScenePass::DrawSky(gl::Device& device) {
    // Without perspective every ray is the same, and the sky is one colour.
    const vec2 spread =
        m_view.IsOrthographic() ? vec2(0) : 1.0f / vec2(m_view.projection[0][0], m_view.projection[1][1]);
    m_values.SetMatrix("_ClipToRay", Compose(vec3(0), m_view.rotation, vec3(spread, 1)));
    m_values.SetColor("_SkyZenith", m_environment.skyZenith);
    m_values.SetColor("_SkyHorizon", m_environment.skyHorizon);
    const Material& sky = Stage::Current().StockMaterial("Hidden/Sky");
    if (device.Use(sky, sky.state, m_values))
        device.DrawFullScreen();
}

void ScenePass::DrawProjector(gl::Device& device, const Projector& projector, std::span<const Item> surfaces) {
    if (!projector.material)
        return;
    const mat4 worldToBox = projector.WorldToBox();
    if (!Frustum(m_view.WorldToClip()).Touches(Project(glm::inverse(worldToBox), Bounds{vec3(-1), vec3(1)})))
        return;

    const Frustum box(worldToBox);
    std::vector<Item> touched;
    for (const Item& item : surfaces)
        if ((projector.layerMask & LayerBit(item.renderer->Object().Layer())) &&
            box.Touches(item.renderer->WorldBounds()))
            touched.push_back(item);
    m_values.SetMatrix("_Projector", worldToBox);
    DrawItems(device, touched, projector.material.get());
}

void Sightings::Add(const View& view, LayerMask layers) {
    const int frame = Time::Frame();
    std::erase_if(m_sights, [&](const Sight& sight) { return sight.frame < frame - 1; });
    m_sights.push_back({Frustum(view.WorldToClip()), view.position, ZoomOf(view), layers, frame});
}

bool Sightings::See(const Renderer& renderer) const {
    const LayerMask layer = LayerBit(renderer.Object().Layer());
    std::optional<Bounds> bounds;
    for (const Sight& sight : m_sights) {
        if (sight.frame < Time::Frame() - 1 || !(sight.layers & layer))
            continue;
        if (!bounds)
            bounds = renderer.WorldBounds();
        if (!sight.frustum.Touches(*bounds) || !ScenePass::Draws(renderer) ||
            BeyondReach(renderer, DistanceTo(sight.position, *bounds) / sight.zoom))
            continue;
        renderer.m_lastSeenFrame = std::max(renderer.m_lastSeenFrame, sight.frame);
        return true;
    }
    return false;
}

} // namespace platform
