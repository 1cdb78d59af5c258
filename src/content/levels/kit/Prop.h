#pragma once

#include "content/models/Model.h"

namespace platform {
class SceneObject;
}

namespace qv::content {

/// A piece of scenery standing on y = 0, with its front towards +z: what is seen, what is bumped into and where
/// pick-ups may lie. A plain value.
struct Prop {
    /// A box that is both seen and solid.
    Prop& Block(vec3 centre, vec3 size, Tint color);
    Prop& Solid(vec3 centre, vec3 size);
    /// Steps that rise towards +z over a smooth ramp. `foot` is the middle of their lowest edge.
    Prop& Stairs(vec3 foot, vec3 size, Tint color);
    /// Climbed from the +z side.
    Prop& Ladder(vec3 foot, float height);
    Prop& Add(const Prop& part, vec3 position = {}, int quarterTurns = 0);
    /// Makes all of the body so far solid, triangle by triangle.
    Prop& Harden();

    /// What it takes up of the ground.
    Bounds Footprint() const;
    void AddCollidersTo(SceneObject& object) const;

    /// Seen from afar, and casts shadows.
    Model body;
    /// Seen from nearby only, and casts none.
    Model trim;
    /// Stands in for the body in the distance, unless it is empty.
    Model far;
    Model hull;
    std::vector<Bounds> boxes;
    std::vector<Bounds> ladders;
    std::vector<vec3> loot;
    /// Whether the terrain has to be made level under it.
    bool needsLevelGround = false;
};

} // namespace qv::content
