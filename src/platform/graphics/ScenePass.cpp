/*
 * Culls renderers against a view, turns the survivors into draw items and sends them to the device
 * in an order that saves shader changes. Drawables::Refresh measures the renderers, AddVisible
 * filters that list and calls AddTo on the survivors, and AddMesh and BatchFor turn what they hand
 * over into items for Draw to sort. SetReplacement and KeepToShade come before gathering, because
 * the filters and BatchFor read what they set. Working memory is borrowed and goes back emptied
 * when the pass ends. Sightings applies similar tests later, to views that were merely recorded.
 */
#include "platform/graphics/ScenePass.h"

#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/graphics/Stage.h"
#include "platform/graphics/gl/Device.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <limits>
#include <tuple>

namespace platform {
namespace {

/// The vertical scale of a 60 degree projection, for which draw distances are given.
constexpr float kPlainZoom = 1.7320508f;

/// By how much a view stretches draw distances.
float ZoomOf(const View& view) {
    // The matrix element is 1 / tan(half the vertical angle): 60 degrees gives a zoom of 1, 30
    // degrees 3.73 / 1.73, about 2.15. Wider views stay at 1, so they do not shorten draw
    // distances.
    return view.IsOrthographic() ? 1 : std::max(view.projection[1][1] / kPlainZoom, 1.0f);
}

// Clamping the position into the box gives the box's nearest point, so a position inside is at
// distance 0.
float DistanceTo(vec3 position, const Bounds& bounds) {
    return glm::distance(position, glm::clamp(position, bounds.min, bounds.max));
}

// A limit of 0 or less means no limit.
bool BeyondReach(float maxDistance, float viewDistance) {
    return maxDistance > 0 && viewDistance > maxDistance;
}

constexpr std::uint8_t kOptsOutOfCasting = 1;
constexpr std::uint8_t kOptsOutOfReceiving = 2;

/// The replacement tags that the renderer's switches opt it out of, as bits.
std::uint8_t OptsOutOf(const Renderer& renderer) {
    // A renderer that receives shadows but casts none gets 1; one that does neither gets 3.
    return static_cast<std::uint8_t>((renderer.castsShadows ? 0 : kOptsOutOfCasting) |
                                     (renderer.receivesShadows ? 0 : kOptsOutOfReceiving));
}

} // namespace

// Clearing the flag makes the first Refresh of this drawing measure again, whatever an earlier one
// left.
void Drawables::BeginDrawing() {
    m_drawing = true;
    m_measured = false;
}

void Drawables::EndDrawing() {
    m_drawing = false;
    m_measured = false;
}

void Drawables::Refresh(std::span<Renderer* const> renderers) {
    if (m_measured)
        return;
    // Wraps from the highest number to 1, because passes that gather a renderer by itself report
    // 0.
    m_measuring = m_measuring == ~0U ? 1 : m_measuring + 1;
    m_entries.clear();
    // The renderers and their objects lie all over memory: those a few steps ahead are fetched while one is measured.
    // A renderer's fields span a few lines, and an object's transform and layer lie far apart.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (i + kAhead < renderers.size()) {
            const auto* ahead = reinterpret_cast<const char*>(renderers[i + kAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 128);
        }
        // Reaching the object reads the renderer, so this looks four ahead, where the renderer
        // itself was requested four steps earlier.
        if (i + kAhead / 2 < renderers.size()) {
            const auto* object = reinterpret_cast<const char*>(&renderers[i + kAhead / 2]->Object());
            __builtin_prefetch(object);
            __builtin_prefetch(object + sizeof(SceneObject) - 1);
        }
        Renderer* renderer = renderers[i];
        // The order matters: an entry reads the shader through m_drawn, which Draws has found not
        // to be null.
        if (!ScenePass::Draws(*renderer) || renderer->HasNothingToDraw())
            continue;
        // Entries hold plain pointers to the renderer and its shader and own neither, so they must
        // not be read once one of those is gone.
        m_entries.push_back({renderer->WorldBounds(), renderer, renderer->m_drawn->GetShader().get(),
                             renderer->maxDistance, LayerBit(renderer->Object().Layer()), OptsOutOf(*renderer)});
    }
    // Outside BeginDrawing and EndDrawing this stays false, so the next Refresh measures afresh.
    m_measured = m_drawing;
}

// A light shines along its forward axis, so the way to the sun is the reverse. Without a sun the
// colour is black, and the direction is a mere placeholder.
ScenePass::ScenePass(const View& view, const Environment& environment, const Light* sun)
    : ScenePass(view, environment, sun ? -sun->Object().Forward() : kUp,
                sun ? sun->color.Shaded(sun->intensity) : kBlack) {}

// Members are set up in the order the class declares them: the loan first, then the storage it
// holds, then the references into that storage. A loan that comes without storage gets a new one
// here. The environment is kept by reference and must outlive the pass.
ScenePass::ScenePass(const View& view, const Environment& environment, vec3 toSun, const Color& sunColor)
    : m_view(view),
      m_frustum(view.WorldToClip()),
      m_environment(environment),
      m_toSun(toSun),
      m_sunColor(sunColor),
      m_loan(Spare().Borrow()),
      m_storage(*m_loan ? **m_loan : *(*m_loan = std::make_unique<Storage>())),
      m_items(m_storage.items),
      m_values(m_storage.values) {}

// Runs before the loan is given back, so the next borrower finds no items or values of this pass.
// The batches stay in the deque with their memory; just their count goes to 0.
ScenePass::~ScenePass() {
    m_items.clear();
    m_storage.touched.clear();
    m_storage.batchesUsed = 0;
    m_values.Clear();
}

// Held by pointer, because moving the batches' deque would allocate.
Reusable<std::unique_ptr<ScenePass::Storage>>& ScenePass::Spare() {
    static RunLocal<Reusable<std::unique_ptr<Storage>>> s_spare;
    return *s_spare;
}

void ScenePass::SetReplacement(MaterialPtr material, std::string_view tag) {
    m_replacement = std::move(material);
    // Without a material the tag is dropped too, and an empty tag lets TakesPart accept whatever
    // draws. The tag is a view, so its text must outlive the pass.
    m_tag = m_replacement ? tag : std::string_view();
    m_tagName = m_tag;
    // A tag other than these two gets 0, which matches no opt-out bit, so the shader's tags alone
    // decide.
    m_optOutBit = m_tag == kShadowCasterTag ? kOptsOutOfCasting : m_tag == kShadowReceiverTag ? kOptsOutOfReceiving : 0;
}

bool ScenePass::Draws(const Renderer& renderer) {
    return renderer.m_drawn != nullptr;
}

bool ScenePass::TakesPart(const Renderer& renderer) const {
    return Draws(renderer) && TakesPart(OptsOutOf(renderer), *renderer.m_drawn->GetShader());
}

bool ScenePass::TakesPart(const Drawables::Entry& entry) const {
    return TakesPart(entry.optsOut, *entry.shader);
}

bool ScenePass::TakesPart(std::uint8_t optsOut, const Shader& shader) const {
    // In a shadow caster pass the bit is 1: opt-outs of 3 share it and are left out, while
    // opt-outs of 2 do not and go on to the shader's tag.
    return m_tag.empty() || (!(optsOut & m_optOutBit) && shader.HasTag(m_tagName));
}

float ScenePass::DistanceTo(const Bounds& bounds) const {
    // The namespace is spelled out because this method hides the free function of the same name.
    return platform::DistanceTo(m_view.position, bounds);
}

// Carries the volume's eight corners into this view's space and keeps their lowest z and the
// convex outline of their x and y, for CanShade to test against.
void ScenePass::KeepToShade(const mat4& volume, float margin) {
    Shade shade{.worldToView = m_view.WorldToView(), .margin = margin};
    // Reads from right to left: the volume's clip space to the world, then to this view.
    const mat4 clipToView = shade.worldToView * glm::inverse(volume);
    std::array<vec2, 8> points;
    shade.floor = std::numeric_limits<float>::max();
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner's number pick its sides: corner 5, binary 101, is (1, -1,
        // 1).
        const vec3 point = Project(clipToView, vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
        points[corner] = vec2(point);
        shade.floor = std::min(shade.floor, point.z);
    }
    // The convex outline, by the monotone chain: lower side left to right, then upper side back.
    std::ranges::sort(points, [](vec2 a, vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turnsLeft = [](vec2 a, vec2 b, vec2 c) {
        // Strictly greater, so repeated points and points on a straight line count as no turn and
        // drop out of the outline.
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
    };
    // Each side adds at most 8 points and gives up its last, so 16 places are enough.
    std::array<vec2, 16> chain;
    std::size_t count = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = count;
        for (int k = 0; k < 8; ++k) {
            const vec2& point = points[pass == 0 ? k : 7 - k];
            // Counting from this side's start keeps the upper side from removing points of the
            // finished lower one.
            while (count >= start + 2 && !turnsLeft(chain[count - 2], chain[count - 1], point))
                --count;
            chain[count++] = point;
        }
        // A side's last point is the first of the other. For a unit square the lower side finds 3
        // points and keeps 2, the upper one does the same, and 4 corners remain.
        --count;
    }
    shade.corners = std::min<std::size_t>(count, 8);
    std::copy_n(chain.begin(), shade.corners, shade.outline.begin());
    shade.min = shade.max = points[0];
    for (const vec2& point : points) {
        shade.min = glm::min(shade.min, point);
        shade.max = glm::max(shade.max, point);
    }
    m_shade = shade;
}

bool ScenePass::CanShade(const Bounds& bounds) const {
    // A pass without a volume leaves nothing out here.
    if (!m_shade)
        return true;
    // Its shadow falls from it along −z: it shades the volume only if it lies over the volume's outline, and not
    // wholly below the volume.
    const Shade& shade = *m_shade;
    const Bounds box = Project(shade.worldToView, bounds);
    // With a floor of -20 and a margin of 1, a box whose top is at -22 is left out, and one that
    // reaches -20.5 stays.
    if (box.max.z < shade.floor - shade.margin)
        return false;
    const vec2 low = vec2(box.min) - shade.margin;
    const vec2 high = vec2(box.max) + shade.margin;
    // Comparing rectangles is cheap and settles most far-off boxes before the edges are walked.
    if (glm::any(glm::greaterThan(low, shade.max)) || glm::any(glm::lessThan(high, shade.min)))
        return false;
    // A volume seen as a line or a point has no inside for the edges to bound, so the rectangles
    // alone decide.
    if (shade.corners < 3)
        return true;
    for (std::size_t i = 0; i < shade.corners; ++i) {
        const vec2 from = shade.outline[i];
        const vec2 edge = shade.outline[(i + 1) % shade.corners] - from;
        // The outline runs counter-clockwise, so its outside is to the right of an edge: the edge
        // (1, 0) along the bottom gives (0, -1).
        const vec2 outward(edge.y, -edge.x);
        // The box's corner that reaches farthest inward.
        const vec2 nearest(outward.x > 0 ? low.x : high.x, outward.y > 0 ? low.y : high.y);
        // If even that corner lies outside the edge, the whole box does. The rectangle test
        // covered the box's own sides, so one that passes both really overlaps the outline, margin
        // included.
        if (glm::dot(nearest - from, outward) > 0)
            return false;
    }
    return true;
}

void ScenePass::AddVisible(const Drawables& drawables, LayerMask layers) {
    const float zoom = ZoomOf(m_view);
    // A light's camera is nowhere near the player: it goes by the distances that the player's camera found.
    const bool measures = !m_replacement || !m_view.IsOrthographic();
    // Without graphics the distances and seen frames are still kept up to date; just the gathering
    // is skipped.
    const bool drawn = Graphics::IsAvailable();
    const int frame = Time::Frame();
    m_measuring = drawables.Measuring();

    // First the tests that need only the list, then the renderers that pass them, each fetched a few steps ahead.
    std::vector<Kept>& kept = m_storage.kept;
    kept.clear();
    for (const Drawables::Entry& entry : drawables.Entries()) {
        // The cheap tests first: a replacement pass leaves out most renderers by their material.
        if (!(layers & entry.layer) || !TakesPart(entry))
            continue;
        if (!m_frustum.Touches(entry.bounds) || !CanShade(entry.bounds))
            continue;
        kept.push_back({entry.renderer, DistanceTo(entry.bounds), entry.maxDistance});
    }
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i + kAhead < kept.size())
            __builtin_prefetch(kept[i + kAhead].renderer);
        Renderer& renderer = *kept[i].renderer;
        // Set before AddTo, because AddMesh and BatchFor copy it into the items they add.
        m_distance = kept[i].distance;
        if (measures)
            renderer.m_viewDistance = m_distance / zoom;
        // Tests the distance after zoom: 100 units away at a zoom of 2 counts as 50. Where this
        // pass does not measure, it is the value an earlier pass left.
        if (BeyondReach(kept[i].maxDistance, renderer.m_viewDistance))
            continue;
        // Being drawn into a replacement pass, such as one for shadows, does not count as being
        // seen.
        if (!m_replacement)
            renderer.m_lastSeenFrame = frame;
        if (drawn)
            renderer.AddTo(*this);
    }
}

// Skips the tests of layers, frustum and draw distance, but not that of the replacement. A view
// distance of 0 stands for the nearest, and a measuring of 0 marks that no shared list was used.
void ScenePass::AddNearForm(Renderer& renderer) {
    if (!TakesPart(renderer))
        return;
    m_distance = DistanceTo(renderer.WorldBounds());
    renderer.m_viewDistance = 0;
    m_measuring = 0;
    renderer.AddTo(*this);
}

void ScenePass::AddMesh(const Renderer& renderer, const MeshPtr& mesh, std::span<const mat4> pose) {
    // The item points to the mesh, pose and matrix without owning them, so they must stay in place
    // until Draw. The size before the push becomes the index.
    if (mesh && !mesh->Data().indices.empty())
        m_items.push_back({&renderer, renderer.m_drawn, mesh.get(), pose, nullptr, m_distance, m_items.size(),
                           &renderer.Object(), &renderer.Object().WorldMatrix(),
                           renderer.m_drawn->GetShader()->Serial(), renderer.receivesShadows});
}

MeshData* ScenePass::BatchFor(const Renderer& renderer) {
    // Batches are kept by the renderers' own materials, which a replacement pass does not draw
    // with.
    if (m_replacement)
        return nullptr;
    const Material* material = renderer.m_drawn;
    auto& batches = m_storage.batches;
    std::size_t& used = m_storage.batchesUsed;
    // One batch for each material in the pass. Its item keeps the distance of the renderer that
    // opened it, so later ones sort along with that first one.
    for (std::size_t i = 0; i < used; ++i)
        if (batches[i].first == material)
            return &batches[i].second;
    if (used == batches.size())
        batches.emplace_back();
    auto& [batchMaterial, batch] = batches[used++];
    batchMaterial = material;
    // A reused entry still holds the triangles of an earlier pass.
    batch.Clear();
    // Added while the batch is still empty; the renderers fill it through the pointer before Draw.
    // The null mesh sends it to DrawBatch, and the null matrix tells DrawItems not to fetch ahead.
    m_items.push_back({&renderer,
                       material,
                       nullptr,
                       {},
                       &batch,
                       m_distance,
                       m_items.size(),
                       &renderer.Object(),
                       nullptr,
                       material->GetShader()->Serial(),
                       false});
    return &batch;
}

void ScenePass::Draw(bool withSky, std::span<Projector* const> projectors) {
    gl::Device* device = Stage::Current().DrawingDevice();
    if (!device)
        return;
    PublishView(device->Viewport());
    // Changing the shader costs the driver far more than a draw, so opaque things are grouped by what chooses it and
    // go from near to far within a group; depth testing makes their order invisible. Blended things go from far to
    // near. Not a stable sort, which would take memory for each pass.
    const std::uint32_t replacement = m_replacement ? m_replacement->GetShader()->Serial() : 0;
    std::ranges::sort(m_items, {}, [replacement](const Item& item) {
        // False sorts before true, so opaque things come first. Negating the distance puts far
        // before near: 20 and 5 become -20 and -5. The constants fill places so that both tuples
        // have one type.
        if (item.IsBlended())
            return std::tuple(true, item.material->order, 0U, false, false, false, -item.distance, item.index);
        // The material's order outranks the grouping. Under a replacement the shader is the same
        // throughout, so joints, shadows and culling form the groups.
        return std::tuple(false, item.material->order, replacement ? replacement : item.shader, !item.pose.empty(),
                          item.receivesShadows, item.material->state.cullBackFaces, item.distance, item.index);
    });
    if (m_replacement) {
        DrawItems(*device, m_items, m_replacement.get());
        return;
    }

    // The sort has put blended things last, so one position splits the list; with none blended,
    // the second part is empty.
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
    // Scale and offset from window pixels to 0..1 within the viewport: for one that starts at 100
    // and is 400 wide, pixel 300 gives 300 / 400 - 100 / 400 = 0.5.
    const vec2 perPixel = 1.0f / vec2(viewport.width, viewport.height);
    // Makes a line that is 0 where the fog starts and 1 where it ends: from 10 to 60 the values
    // are 0.02 and -0.2, so a depth of 35 gives 0.5. The lower bound avoids dividing by zero when
    // both ends meet.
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
    // Empty at first, which differs from any combination, so the first item sets up the device.
    std::optional<std::tuple<const Material*, bool, bool, bool>> inUse;
    bool usable = false;
    // The objects' transforms are all over memory: those a few draws ahead are fetched while one is drawn.
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const Item* ahead = i + kAhead < items.size() ? &items[i + kAhead] : nullptr; ahead && ahead->world) {
            __builtin_prefetch(ahead->object);
            __builtin_prefetch(ahead->world);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead->world) + sizeof(mat4) - 1);
        }
        const Item& item = items[i];
        const bool jointed = !item.pose.empty();
        const bool receives = item.receivesShadows;
        // A replacement's values do not depend on the material it stands in for, only its culling does.
        const Material* chosen = instead ? instead : item.material;
        if (const std::tuple wanted(chosen, item.material->state.cullBackFaces, jointed, receives); inUse != wanted) {
            inUse = wanted;
            // Set before Use, which receives these values along with the material.
            m_values.SetKeyword("JOINTS", jointed);
            m_values.SetKeyword("RECEIVE_SHADOWS", receives);
            const Material& material = *chosen;
            RenderState state = material.state;
            state.cullBackFaces = item.material->state.cullBackFaces;
            usable = device.Use(material, state, m_values);
        }
        // Holds for the whole run of items with the same combination, so a material that cannot be
        // used is tried once for the run.
        if (!usable)
            continue;
        if (item.mesh)
            device.DrawMesh(*item.mesh, item.object->WorldMatrix(), item.pose, &m_frustum);
        else
            device.DrawBatch(*item.batch);
    }
}

void ScenePass::DrawSky(gl::Device& device) {
    // Without perspective every ray is the same, and the sky is one colour.
    const vec2 spread =
        m_view.IsOrthographic() ? vec2(0) : 1.0f / vec2(m_view.projection[0][0], m_view.projection[1][1]);
    // The spread is the tangent of half the viewing angle, about 0.577 for 60 degrees, so the
    // edges of clip space map to the edges of the view.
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
    // The projector's box is the cube from -1 to 1 in its own space; brought into the world, it is
    // skipped when the view does not touch it.
    if (!m_frustum.Touches(Project(glm::inverse(worldToBox), Bounds{vec3(-1), vec3(1)})))
        return;

    // Used like a view's world-to-clip matrix, the box matrix yields the box's six sides as a
    // frustum.
    const Frustum box(worldToBox);
    std::vector<Item>& touched = m_storage.touched;
    touched.clear();
    // Copies in the order of the sorted surfaces, so things with like state stay together when
    // drawn again.
    for (const Item& item : surfaces)
        if ((projector.layerMask & LayerBit(item.renderer->Object().Layer())) &&
            box.Touches(item.renderer->WorldBounds()))
            touched.push_back(item);
    m_values.SetMatrix("_Projector", worldToBox);
    DrawItems(device, touched, projector.material.get());
}

void Sightings::Add(const View& view, LayerMask layers) {
    const int frame = Time::Frame();
    // In frame 10 this drops frame 8 and older, and keeps 9 and 10.
    std::erase_if(m_sights, [&](const Sight& sight) { return sight.frame < frame - 1; });
    m_sights.push_back({Frustum(view.WorldToClip()), view.position, ZoomOf(view), layers, frame});
}

bool Sightings::See(const Renderer& renderer) const {
    if (!ScenePass::Draws(renderer) || renderer.HasNothingToDraw())
        return false;
    const LayerMask layer = LayerBit(renderer.Object().Layer());
    std::optional<Bounds> bounds;
    for (const Sight& sight : m_sights) {
        // Tested here too, since Add clears out old views just when a new one arrives.
        if (sight.frame < Time::Frame() - 1 || !(sight.layers & layer))
            continue;
        // Worked out once, and not at all if no recent view has the layer.
        if (!bounds)
            bounds = renderer.WorldBounds();
        if (!sight.frustum.Touches(*bounds) ||
            BeyondReach(renderer.maxDistance, DistanceTo(sight.position, *bounds) / sight.zoom))
            continue;
        // Taking the larger keeps an older view from setting back a later frame already noted.
        renderer.m_lastSeenFrame = std::max(renderer.m_lastSeenFrame, sight.frame);
        return true;
    }
    return false;
}

} // namespace platform
