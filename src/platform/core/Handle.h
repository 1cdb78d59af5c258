#pragma once

#include "platform/core/MainThread.h"

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace platform {

/// Names one life of one Tracked object. The default value names nothing.
class Lifetime {
public:
    bool IsAlive() const {
        MainThread::Expect("Read a handle or a listener's owner");
        return m_generation != 0 && s_generations[m_slot] == m_generation;
    }
    /// False only for the default value.
    bool IsSet() const { return m_generation != 0; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    static inline constinit std::uint32_t* s_generations = nullptr;

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

/// Base of whatever a Handle can point at or a listener can belong to. Scene objects and components are Tracked;
/// so can any other class be. Made, destroyed and checked on the main thread only (see MainThread).
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime Life() const { return m_life; }

protected:
    Tracked();
    ~Tracked() { Expire(); }

    /// Empties every handle to this object ahead of its destructor.
    void Expire();

private:
    Lifetime m_life;
};

[[noreturn]] void ThrowEmptyHandle();

/// A non-owning reference that may be kept across frames: it reads as empty once its target is gone, and throws a
/// Failure when followed then. T may be incomplete where the handle is only declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_target(target), m_life(target ? target->Life() : Lifetime{}) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U& target) : Handle(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// The target, or null. Do not keep the pointer beyond the frame.
    T* Get() const { return m_life.IsAlive() ? m_target : nullptr; }
    explicit operator bool() const { return m_life.IsAlive(); }

    T& operator*() const {
        MainThread::Expect("Followed a handle");
        if (!m_life.IsAlive())
            ThrowEmptyHandle();
        return *m_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    Lifetime m_life;
};

} // namespace platform
