#pragma once

namespace platform {}

/// The game's layers live in `qv` and use the engine's names unqualified.
namespace qv {
using namespace platform;
}
