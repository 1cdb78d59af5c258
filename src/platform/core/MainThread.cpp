#include "platform/core/MainThread.h"

#include "platform/core/Failure.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

void MainThread::Stop(const char* what) {
    // Straight to the terminal: the log would keep the entry for the main thread, which never gets it.
    const std::string report = fmt::format("Assertion failed: {} off the main thread\n{}", what, BackTrace());
    std::fputs(report.c_str(), stderr);
    std::fflush(stderr);
    std::abort();
}

} // namespace platform
