#pragma once

#include "platform/scene/SceneObject.h"

#include <limits>
#include <optional>
#include <vector>

namespace platform {

class Collider;

/// Valid in the frame of the query; keep a Handle to remember the collider for longer.
struct RayHit {
    vec3 point{0};
    vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
};

enum class Triggers { Ignore, Include };

/// Queries and settings of the physical world. Queries see every enabled collider where its object is right now,
/// on the layer its object has right now. Main thread only.
class Physics {
public:
    /// The nearest hit. `direction` may have any length. A ray that starts inside a box, sphere or capsule does not
    /// hit that one; the triangles of a mesh are hit from both sides.
    static std::optional<RayHit> CastRay(vec3 origin, vec3 direction,
                                         float maxDistance = std::numeric_limits<float>::infinity(),
                                         LayerMask mask = kAllLayers, Triggers triggers = Triggers::Ignore);

    /// Every collider that the line from one point to the other hits, triggers too, in no particular order.
    static std::vector<Collider*> CollidersOnLine(vec3 from, vec3 to);

    static std::vector<Collider*> OverlapSphere(vec3 center, float radius, LayerMask mask = kAllLayers,
                                                Triggers triggers = Triggers::Ignore);

    /// (0, -9.81, 0) at first.
    static vec3 Gravity();
    static void SetGravity(vec3 gravity);

    /// Whether objects on two layers block, bump and trigger each other; at first all do. Queries go by their mask.
    static void SetLayersCollide(int first, int second, bool collide);
    static bool LayersCollide(int first, int second);
};

} // namespace platform
