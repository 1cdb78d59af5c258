#pragma once

#include "platform/core/Saturated.h"

namespace qv::MMO::Client {

using platform::Saturated;

} // namespace qv::MMO::Client
