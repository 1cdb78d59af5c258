#pragma once

#include "content/models/Model.h"

namespace platform {
class SceneObject;
}

namespace qv::content {

class Scenery;

/// Smooth noise in 0..1 whose features are about `size` across; the same on every machine.
float Noise(vec2 at, float size);
/// 1 at `centre`, falling smoothly to 0 at `radius`.
float Mound(vec2 at, vec2 centre, float radius);

/// The points within `radius` of a line from `from` to `to`; a disc when those coincide.
struct Stroke {
    vec2 from;
    vec2 to;
    float radius;

    /// Negative inside.
    float DistanceTo(vec2 point) const;
};

/// A level's ground: a grid of heights, with water wherever it dips below kWaterLevel. Shape it, then build it.
class Terrain {
public:
    static constexpr float kWaterLevel = -1.1f;

    struct Look {
        /// The ground is patched with these two.
        Tint lush;
        Tint dry;
        Tint shore;
        Tint cliff;
    };
    using Shape = std::function<float(vec2)>;

    Terrain(const Rect& area, float step, const Look& look, const Shape& heightAt);

    float HeightAt(vec2 at) const;
    /// The rise for each unit of way.
    float SlopeAt(vec2 at) const;
    /// The last dry place on the way from `from`.
    vec2 ShoreFrom(vec2 from, vec2 direction) const;

    /// Levels the ground and eases its surroundings towards that. What has been levelled never moves again.
    void Flatten(const Stroke& stroke, float height);
    /// Likewise, at the height of levelled ground that it touches, else at that of its middle.
    void Flatten(const Stroke& stroke);
    /// With soft edges.
    void Paint(const Stroke& stroke, Tint color);

    /// Adds its surface to `scenery` and its collider to `object`. Water at the area's edge goes on to the horizon.
    void Build(Scenery& scenery, SceneObject& object) const;

private:
    struct Node {
        vec3 position;
        Color color;
        bool fixed = false;

        vec2 Place() const { return {position.x, position.z}; }
    };

    std::size_t IndexOf(int x, int y) const { return std::size_t(x) + std::size_t(y) * std::size_t(m_nodes.x); }
    const Node& NodeAt(int x, int y) const { return m_grid[IndexOf(x, y)]; }
    void ForNodesNear(const Stroke& stroke, float margin, const std::function<void(Node&, float distance)>& visit);
    void AddLand(Scenery& scenery, const Node& a, const Node& b, const Node& c) const;
    void AddWater(Scenery& scenery, int x, int y) const;
    void AddOpenSea(Scenery& scenery) const;

    Rect m_area;
    float m_step;
    Look m_look;
    ivec2 m_nodes;
    std::vector<Node> m_grid;
};

} // namespace qv::content
