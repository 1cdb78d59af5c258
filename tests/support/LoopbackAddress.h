#pragma once

#include <string>

namespace qv::test {

/// A 127.x.y.z address that no other call, and no other running process, gets; fixed ports can then be bound by
/// tests that run side by side.
std::string UniqueLoopbackAddress();

} // namespace qv::test
