#pragma once

#include "platform/core/Base.h"

#include <atomic>

namespace platform {

/// The thread that made the running Engine. Scene objects, components, handles and signals belong to it; builds
/// without NDEBUG stop the process with a back trace when another thread touches them. Release builds check nothing.
class MainThread {
public:
    /// The Engine claims the calling thread as it starts and releases it as it goes.
    static void Claim() {
        t_isMain = true;
        s_claimed.store(true, std::memory_order_relaxed);
    }
    static void Release() {
        s_claimed.store(false, std::memory_order_relaxed);
        t_isMain = false;
    }

    /// True on the main thread, and on any thread while no Engine runs.
    static bool IsCurrent() { return t_isMain || !s_claimed.load(std::memory_order_relaxed); }

    /// `what` says what was touched, for the message.
    static void Expect([[maybe_unused]] const char* what) {
#ifndef NDEBUG
        if (!IsCurrent())
            Stop(what);
#endif
    }

private:
    [[noreturn]] static void Stop(const char* what);

    static inline constinit std::atomic<bool> s_claimed = false;
    static inline constinit thread_local bool t_isMain = false;
};

} // namespace platform
