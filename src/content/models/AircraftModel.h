#pragma once

#include "platform/scene/SceneObject.h"

namespace qv::content {

struct AircraftRig {
    /// Inside the hold, where the passenger cannot be seen.
    Handle<SceneObject> seat;
    /// Each turns about its own z axis.
    std::vector<Handle<SceneObject>> propellers;
};

/// Builds the drop aircraft under `root`, nose along +z. It is about 26 long and 34 across the wings.
AircraftRig BuildAircraft(SceneObject& root);

} // namespace qv::content
