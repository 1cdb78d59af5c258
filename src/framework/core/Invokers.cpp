#include "framework/core/Invokers.h"

#include "platform/core/Log.h"

namespace qv::Fenwix {

void LogCaught(std::string_view prefix) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogKind::Error, std::string(prefix) + error.what(), ThrowSiteOf(error));
    } catch (...) {
        Log::Error("{}unknown exception", prefix);
    }
}

void GeneralExtensions::SafeCall(const Callback<>& callback) {
    if (callback)
        SafeCallMethod(callback);
    else
        Log::Warning("Null callback");
}

void GeneralExtensions::SafeCall(const Signal<>& signal) {
    SafeCall(signal.HasListeners() ? Callback<>([&signal] { signal.Raise(); }) : nullptr);
}

} // namespace qv::Fenwix
