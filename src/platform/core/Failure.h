#pragma once

#include "platform/core/Base.h"

#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

/// The calling thread's stack, one frame to a line.
std::string BackTrace();

/// An error that remembers where it was thrown, for the log.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message), m_trace(BackTrace()) {}

    const std::string& Trace() const { return m_trace; }

private:
    std::string m_trace;
};

/// Logs the exception being handled, with its back trace. Call it inside a catch block.
void LogCurrentException();

/// Runs `action`; what it throws is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        LogCurrentException();
    }
}

/// The element at an index that came from outside (the network, storage), or null when there is none.
template <class Container, class Index>
auto* ElementAt(Container& container, Index index) {
    const bool inside = std::cmp_greater_equal(index, 0) && std::cmp_less(index, std::size(container));
    return inside ? &container[static_cast<std::size_t>(index)] : nullptr;
}

/// The value under `key` in a map, or null when there is none.
template <class Map, class Key>
auto* ValueAt(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

} // namespace platform
