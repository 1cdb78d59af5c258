#pragma once

#include <chrono>
#include <thread>

namespace qv {

/// Asks `done` again and again, for half a minute at most, while other threads do their work. Needs no engine.
template <class Condition>
[[nodiscard]] bool Eventually(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace qv
