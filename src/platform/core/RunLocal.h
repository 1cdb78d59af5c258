#pragma once

#include "platform/core/Base.h"

#include <memory>
#include <utility>

namespace platform {

/// Destroys every RunLocal value, the latest made first. The engine does this as it goes.
void ResetRunLocals();

namespace detail {
void RegisterRunLocal(void* variable, void (*reset)(void*));
}

/// A static variable that lasts for one run of the engine, so that a process can start the game afresh.
///
///     static RunLocal<Game> s_game;               // made on first use
///     static RunLocal<Handle<AppEntry>> s_entry;  // a static field: *s_entry = this;
///
/// Declare it with static storage only. The first use and the reset happen on the main thread.
template <class T>
class RunLocal {
public:
    constexpr RunLocal() = default;
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    T& operator*() { return m_value ? *m_value : Set(std::make_unique<T>()); }
    T* operator->() { return &**this; }

    /// The value, made by `make` (which returns a unique_ptr) when there is none yet.
    template <class Make>
    T& GetOr(Make make) {
        return m_value ? *m_value : Set(make());
    }
    /// The value, or null when nothing has made it yet.
    T* Peek() const { return m_value; }

    /// Replaces the value, for instance a service by a test's own.
    T& Set(std::unique_ptr<T> value) {
        Reset();
        m_value = value.release();
        detail::RegisterRunLocal(this, [](void* self) { static_cast<RunLocal*>(self)->Reset(); });
        return *m_value;
    }

    void Reset() { std::unique_ptr<T>(std::exchange(m_value, nullptr)).reset(); }

private:
    // Not a unique_ptr: the variable must outlive every static destructor, so it has none of its own.
    T* m_value = nullptr;
};

} // namespace platform
