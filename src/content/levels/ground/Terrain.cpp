/*
 * Holds the ground as a grid of nodes, each with a height and a colour, and turns it into land,
 * water and a collider. The constructor samples the height function once; Flatten and Paint then
 * change the nodes through ForNodesNear, and HeightAt reads whatever they have left. Roads and
 * buildings that need level ground must therefore be flattened before heights are read for them.
 * Build comes last: it only reads the grid and puts its triangles into a Scenery, which has to be
 * built after that.
 */
#include "content/levels/ground/Terrain.h"

#include "content/levels/ground/Scenery.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace qv::content {
namespace {

constexpr float kEasing = 11;
constexpr float kWadingDepth = 0.75f;
constexpr Color kFoam = Color::Hex(0xD8F6EE);
constexpr Color kShallows = Color::Hex(0x4FD6D2);
constexpr Color kDeepSea = Color::Hex(0x2391DB);

float Hash(ivec2 cell) {
    // Going through uint32 keeps a negative y from spreading its sign bits over the half that
    // holds x.
    return Random(std::uint64_t(std::uint32_t(cell.x)) << 32 | std::uint32_t(cell.y)).Value();
}

Vertex WaterVertex(vec2 at, float depth) {
    // Foam at depth 0 turns into shallows at 0.45; the deep colour then blends in from 0.5 to 2.5
    // and is half way at 1.5.
    const Color color = Lerp(Lerp(kFoam, kShallows, depth / 0.45f), kDeepSea, (depth - 0.5f) / 2);
    return {.position{at.x, Terrain::kWaterLevel, at.y}, .color = color};
}

} // namespace

float Noise(vec2 at, float size) {
    const vec2 corner = glm::floor(at / size);
    // Smoothstep flattens the blend at the cell borders, so that neighbouring cells join without a
    // crease.
    const vec2 blend = glm::smoothstep(0.0f, 1.0f, at / size - corner);
    const auto row = [&](int y) {
        return Lerp(Hash(ivec2(corner) + ivec2(0, y)), Hash(ivec2(corner) + ivec2(1, y)), blend.x);
    };
    return Lerp(row(0), row(1), blend.y);
}

float Mound(vec2 at, vec2 centre, float radius) {
    return 1 - glm::smoothstep(0.0f, radius, glm::distance(at, centre));
}

float Stroke::DistanceTo(vec2 point) const {
    const vec2 way = to - from;
    // The share of the way at which the point lies. Equal ends would divide by zero, so they count
    // as 0. From (0, 0) to (10, 0) with radius 2, the point (5, 3) has share 0.5 and distance 3 -
    // 2 = 1.
    const float along = from == to ? 0 : glm::dot(point - from, way) / glm::dot(way, way);
    return glm::distance(point, Lerp(from, to, along)) - radius;
}

Terrain::Terrain(const Rect& area, float step, const Look& look, const Shape& heightAt)
    : m_area(area), m_step(step), m_look(look), m_nodes(ivec2(area.Size() / step) + 1) {
    for (int y = 0; y < m_nodes.y; ++y) {
        for (int x = 0; x < m_nodes.x; ++x) {
            const vec2 at = area.min + vec2(x, y) * step;
            const float dryness = Noise(at, 37) * 1.1f + Noise(at, 11) * 0.6f - 0.4f;
            m_grid.push_back({{at.x, heightAt(at), at.y}, Lerp<Color>(look.lush, look.dry, dryness)});
        }
    }
}

float Terrain::HeightAt(vec2 at) const {
    const vec2 place = (at - m_area.min) / m_step;
    // Stopping at the last cell but one node keeps the nodes at +1 inside the grid; a place
    // outside the area continues the slope of the nearest edge cell.
    const ivec2 cell = glm::clamp(ivec2(place), ivec2(0), m_nodes - 2);
    const vec2 part = place - vec2(cell);
    const auto height = [&](int x, int y) { return NodeAt(cell.x + x, cell.y + y).position.y; };
    // Cells are split along the diagonal through their first node.
    const float between = part.x > part.y ? height(1, 0) : height(0, 1);
    // The same two triangles as in Build, so props stand on the ground that is drawn. With heights
    // 0 at the first node, 2 at (1, 0) and 3 at (1, 1), the part (0.75, 0.25) gives 2 * 0.75 + 1 *
    // 0.25 = 1.75.
    return height(0, 0) + (between - height(0, 0)) * std::max(part.x, part.y) +
           (height(1, 1) - between) * std::min(part.x, part.y);
}

float Terrain::SlopeAt(vec2 at) const {
    return glm::length(vec2(HeightAt(at + vec2(1, 0)), HeightAt(at + vec2(0, 1))) - HeightAt(at));
}

vec2 Terrain::ShoreFrom(vec2 from, vec2 direction) const {
    const vec2 step = Normalized(direction);
    // Looks one unit ahead, so the result is up to a unit short of the water, or of the area's
    // edge if no water comes first. The starting point itself is not tested.
    while (m_area.Contains(from + step) && HeightAt(from + step) > kWaterLevel)
        from += step;
    return from;
}

void Terrain::ForNodesNear(const Stroke& stroke, float margin, const std::function<void(Node&, float)>& visit) {
    const float reach = stroke.radius + margin;
    // The box round the stroke, cut to the grid, only narrows the search; the distance decides.
    const ivec2 first = glm::max(ivec2((glm::min(stroke.from, stroke.to) - reach - m_area.min) / m_step), 0);
    const ivec2 last = glm::min(ivec2((glm::max(stroke.from, stroke.to) + reach - m_area.min) / m_step), m_nodes - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            Node& node = m_grid[IndexOf(x, y)];
            if (const float distance = stroke.DistanceTo(node.Place()); distance <= margin)
                visit(node, distance);
        }
    }
}

void Terrain::Flatten(const Stroke& stroke, float height) {
    // Every cell that the stroke touches must be level, and its nodes may lie outside.
    ForNodesNear(stroke, m_step + kEasing, [&](Node& node, float distance) {
        if (node.fixed)
            return;
        // Level up to one step outside the stroke, then easing out over kEasing: 5.5 beyond that
        // step, a node moves half way. Eased nodes are not fixed, so later strokes still move
        // them, and the order of calls matters.
        node.position.y = Lerp(height, node.position.y, glm::smoothstep(0.0f, kEasing, distance - m_step));
        node.fixed = distance <= m_step;
    });
}

void Terrain::Flatten(const Stroke& stroke) {
    float height = HeightAt((stroke.from + stroke.to) / 2.0f);
    // If the stroke touches levelled ground of several heights, the node visited last wins: the
    // one with the highest z, then x.
    ForNodesNear(stroke, m_step, [&](const Node& node, float) { height = node.fixed ? node.position.y : height; });
    Flatten(stroke, height);
}

void Terrain::Paint(const Stroke& stroke, Tint color) {
    ForNodesNear(stroke, m_step,
                 [&](Node& node, float distance) { node.color = Lerp<Color>(color, node.color, distance / m_step); });
}

void Terrain::AddLand(Scenery& scenery, const Node& a, const Node& b, const Node& c) const {
    if (std::max({a.position.y, b.position.y, c.position.y}) < kWaterLevel)
        return;
    const vec3 normal = Model::Triangle{a.position, b.position, c.position, {}}.Normal();
    const vec2 middle = (a.Place() + b.Place() + c.Place()) / 3.0f;
    const float facet = 0.975f + 0.05f * Hash(ivec2(middle * 4.0f));
    MeshData& ground = scenery.GroundAt(middle);
    // Each triangle gets three vertices of its own, because its normal and its shade are those of
    // one flat facet.
    for (const Node* node : {&a, &b, &c}) {
        Color color = Lerp<Color>(node->color, m_look.shore, InverseLerp(-0.08f, -0.35f, node->position.y));
        // Applied after the shore colour, so a steep shore looks like cliff. It sets in at about
        // 33 degrees and is complete at about 42.
        color = Lerp<Color>(color, m_look.cliff, InverseLerp(0.84f, 0.74f, normal.y));
        ground.indices.push_back(std::uint32_t(ground.vertices.size()));
        ground.vertices.push_back({.position = node->position, .normal = normal, .color = color.Shaded(facet)});
    }
}

void Terrain::AddWater(Scenery& scenery, int x, int y) const {
    const std::array corners{&NodeAt(x, y), &NodeAt(x, y + 1), &NodeAt(x + 1, y + 1), &NodeAt(x + 1, y)};
    if (std::ranges::none_of(corners, [](const Node* node) { return node->position.y < kWaterLevel; }))
        return;
    const auto surface = [&](std::size_t corner) {
        return WaterVertex(corners[corner]->Place(), kWaterLevel - corners[corner]->position.y);
    };
    scenery.GroundAt(corners[0]->Place() + m_step / 2).AddQuad(surface(0), surface(1), surface(2), surface(3));
}

void Terrain::AddOpenSea(Scenery& scenery) const {
    constexpr float kReach = 300;
    // The bands reach a little under the area, so that no crack shows along its edge.
    const Rect in{m_area.min + 1.0f, m_area.max - 1.0f};
    const Rect out{m_area.min - kReach, m_area.max + kReach};
    const auto deep = [](float x, float z) {
        Vertex vertex = WaterVertex({x, z}, kReach);
        // Lower than the water inside the area, so the two surfaces do not flicker where they
        // overlap.
        vertex.position.y -= 0.1f;
        return vertex;
    };
    for (const Rect& band :
         {Rect{out.min, {out.max.x, in.min.y}}, Rect{{out.min.x, in.max.y}, out.max},
          Rect{{out.min.x, in.min.y}, {in.min.x, in.max.y}}, Rect{{in.max.x, in.min.y}, {out.max.x, in.max.y}}}) {
        scenery.GroundAt(band.Center())
            .AddQuad(deep(band.min.x, band.min.y), deep(band.min.x, band.max.y), deep(band.max.x, band.max.y),
                     deep(band.max.x, band.min.y));
    }
}

void Terrain::Build(Scenery& scenery, SceneObject& object) const {
    std::vector<std::uint32_t> indices;
    for (int y = 0; y + 1 < m_nodes.y; ++y) {
        for (int x = 0; x + 1 < m_nodes.x; ++x) {
            const std::size_t first = IndexOf(x, y);
            const std::size_t last = IndexOf(x + 1, y + 1);
            // Both triangles share the diagonal from the first node to the last, as HeightAt
            // assumes.
            for (const auto& [b, c] : {std::pair(last - 1, last), std::pair(last, first + 1)}) {
                AddLand(scenery, m_grid[first], m_grid[b], m_grid[c]);
                indices.insert(indices.end(), {std::uint32_t(first), std::uint32_t(b), std::uint32_t(c)});
            }
            AddWater(scenery, x, y);
        }
    }
    // One corner node stands for the whole edge: a level surrounded by sea must have its first
    // node under water.
    if (m_grid.front().position.y < kWaterLevel)
        AddOpenSea(scenery);

    // Nobody swims: all water is shallow to the feet.
    std::vector<vec3> positions;
    positions.reserve(m_grid.size());
    // One position for each node, in grid order, since the indices collected above refer to it. A
    // sea bed at -5 is raised to -1.1 - 0.75 = -1.85.
    for (const Node& node : m_grid)
        positions.emplace_back(node.position.x, std::max(node.position.y, kWaterLevel - kWadingDepth), node.position.z);
    object.Add<MeshCollider>(positions, indices);
}

} // namespace qv::content
