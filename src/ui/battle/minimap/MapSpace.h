#pragma once

#include "platform/core/Math.h"

namespace qv::UI {

/// Map units to a world unit.
inline constexpr float kMapScale = 1.24f;

/// Where a world x and z lie on a map picture, measured from its pivot.
inline vec2 MapPoint(vec2 ground) {
    return ground * kMapScale - vec2(100, 0);
}

} // namespace qv::UI
