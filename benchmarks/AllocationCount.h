#pragma once

#include <cstddef>

namespace qv {

/// How often the calling thread has used `new` so far. Only `new` is counted: what C libraries take with malloc
/// (the network, physics and sound libraries, the GL driver) is not.
std::size_t AllocationCount();
/// The same for all threads together.
std::size_t AllocationCountAllThreads();

} // namespace qv
