#pragma once

#include "platform/core/Math.h"

#include <string_view>

/// What the on-screen controls tell the local player and the camera. It lasts for the whole run. Main thread only.
namespace platform::NamedInputs {

/// The entry of that name (one of InputNames); zero when there is none.
vec4 Get(std::string_view name);
void Set(std::string_view name, vec4 value);
bool Has(std::string_view name);

/// The look drag gathered since the camera last set it to zero.
vec2 LookDelta();
void SetLookDelta(vec2 delta);

} // namespace platform::NamedInputs
