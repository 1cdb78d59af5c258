#pragma once

#include "platform/core/Signal.h"

#include <string_view>

namespace qv::Fenwix {

/// Logs `prefix` and an exception as an error, on any thread; null stands for one that is not a std::exception.
void LogCaught(std::string_view prefix, const std::exception* error);

/// The ways to raise a callback or a signal that may be empty.
namespace GeneralExtensions {

inline constexpr std::string_view kCallbackFailed = "Exception in callback: ";

/// What the callback throws reaches the caller.
template <class... Params, class... Args>
void Call(const Callback<Params...>& callback, Args&&... args) {
    callback(std::forward<Args>(args)...);
}

template <class... Params, class... Args>
void Call(const Signal<Params...>& signal, Args&&... args) {
    signal.Raise(std::forward<Args>(args)...);
}

/// What the callback throws is logged.
template <class Target, class... Args>
void SafeCallMethod(const Target& target, Args&&... args) {
    Swallow([&] { Call(target, std::forward<Args>(args)...); },
            [](const std::exception* error) { LogCaught(kCallbackFailed, error); });
}

template <class Target, class First, class... Rest>
void SafeCall(const Target& target, First&& first, Rest&&... rest) {
    SafeCallMethod(target, std::forward<First>(first), std::forward<Rest>(rest)...);
}

/// The forms without arguments also warn when there is nothing to call.
void SafeCall(const Callback<>& callback);
void SafeCall(const Signal<>& signal);

} // namespace GeneralExtensions
} // namespace qv::Fenwix
