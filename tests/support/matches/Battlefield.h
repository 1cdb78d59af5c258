#pragma once

#include "gameplay/hex/Grid.h"

namespace qv::test {

/// Where bots can walk and look in the level that is loaded, surveyed through its colliders.
class Battlefield {
public:
    /// Keeps the ground within `area` that can be reached on foot from `origin`.
    Battlefield(const Rect& area, vec3 origin);
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;
    ~Battlefield();

    /// The reachable ground that is nearest to `point`, seen from above.
    vec3 GroundNear(vec3 point) const { return CellNear(point).WorldPos(); }
    /// The points to walk through, the last one first.
    std::vector<vec3> RouteBack(vec3 from, vec3 to) const;
    /// Whether someone standing at `from` sees someone at `to`, or gets within `slack` of it.
    static bool Sees(vec3 from, vec3 to, float slack = 0);

private:
    void Survey();
    void KeepReachable(vec3 origin);
    const Hex::Cell& CellNear(vec3 point) const;

    Handle<Hex::Grid> m_grid;
    std::vector<Hex::CellPtr> m_reachable;
};

/// Seen from above.
inline float GroundDistance(vec3 a, vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace qv::test
