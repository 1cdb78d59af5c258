#pragma once

#include "platform/core/Base.h"

#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// The calling thread's stack, one frame to a line.
std::string BackTrace();

/// The stack where it was made. An exception that derives from it shows in the log where it was thrown, rather than
/// where it was caught.
class ThrowSite {
public:
    ThrowSite() : m_trace(BackTrace()) {}

    const std::string& Trace() const { return m_trace; }

private:
    std::string m_trace;
};

/// The stack where `exception` was thrown if it recorded one, else empty.
std::string ThrowSiteOf(const std::exception& exception);

/// An error that remembers where it was thrown, for the log.
class Failure : public std::runtime_error, public ThrowSite {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

/// An optional value read that is absent, because it arrived so from outside. It says which, and keeps the stack of the
/// read, so that the log tells it from an optional that the code itself left empty.
class AbsentValue : public std::bad_optional_access, public ThrowSite {
public:
    explicit AbsentValue(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

/// The value inside `value`, an optional that came from outside; an AbsentValue that says `what` and `which` when it is
/// empty.
template <class Optional>
auto& Present(Optional& value, std::string_view what, std::string_view which = {}) {
    if (!value) [[unlikely]]
        throw AbsentValue(std::string(what).append(which));
    return *value;
}

/// Hands the exception being handled to `report`: the exception itself, or null for one that is not a std::exception.
/// Call it inside a catch block; `report` may pass the exception on with `throw;`.
template <class Report>
void ReportCurrentException(Report&& report) {
    try {
        throw;
    } catch (const std::exception& exception) {
        report(&exception);
    } catch (...) {
        report(static_cast<const std::exception*>(nullptr));
    }
}

/// Runs `action`; what it throws goes to `report` as with ReportCurrentException, and no further unless `report`
/// passes it on. The one way in which the game swallows an exception.
template <class Action, class Report>
void Swallow(Action&& action, Report&& report) {
    try {
        action();
    } catch (...) {
        ReportCurrentException(report);
    }
}

/// Logs an exception, or one that is not a std::exception when null, with the back trace of where it was thrown.
void LogException(const std::exception* exception);

/// Logs the exception being handled, with its back trace. Call it inside a catch block.
inline void LogCurrentException() {
    ReportCurrentException(LogException);
}

/// Runs `action`; what it throws is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
    Swallow(action, LogException);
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
