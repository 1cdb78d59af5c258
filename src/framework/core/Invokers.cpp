/*
 * Logs what callbacks throw, and warns instead of calling when a callback or signal is empty.
 */
#include "framework/core/Invokers.h"

#include "platform/core/Log.h"

namespace qv::Fenwix {

void LogCaught(std::string_view prefix, const std::exception* error) {
    if (error)
        Log::Write(LogKind::Error, std::string(prefix) + error->what(), ThrowSiteOf(*error));
    else
        Log::Error("{}unknown exception", prefix);
}

void GeneralExtensions::SafeCall(const Callback<>& callback) {
    if (callback)
        SafeCallMethod(callback);
    else
        Log::Warning("Null callback");
}

void GeneralExtensions::SafeCall(const Signal<>& signal) {
    // Capturing by reference is enough because the callback runs before this statement ends.
    // Without listeners, null is passed on to trigger the warning.
    SafeCall(signal.HasListeners() ? Callback<>([&signal] { signal.Raise(); }) : nullptr);
}

} // namespace qv::Fenwix
