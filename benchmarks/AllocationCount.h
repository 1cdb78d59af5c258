#pragma once

#include <cstddef>

namespace qv {

/// How often the calling thread has used `new` so far.
std::size_t AllocationCount();

} // namespace qv
