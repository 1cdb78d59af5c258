#pragma once

#include "platform/core/Base.h"
#include "platform/core/BlockPool.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

namespace platform {

/// What a routine waits for.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, FixedStep, EndOfFrame };

    Kind kind = Kind::Frame;
    double seconds = 0;

    static constexpr Wait NextFrame() { return {}; }
    static constexpr Wait Seconds(double seconds) { return {Kind::GameTime, seconds}; }
    static constexpr Wait RealSeconds(double seconds) { return {Kind::RealTime, seconds}; }
    static constexpr Wait FixedStep() { return {Kind::FixedStep}; }
    /// After everything has been drawn.
    static constexpr Wait EndOfFrame() { return {Kind::EndOfFrame}; }
};

/// A coroutine that a component runs over several frames (Component::StartRoutine).
///
///     Routine Door::Open(float delay) {
///         co_await Wait::Seconds(delay);
///         Routine swing = Swing();
///         co_await swing;
///     }
///
/// g++ 12 miscompiles richer uses of co_await, so a wait is a statement of its own and takes only a Wait or a named
/// Routine. Take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool IsDone() const { return !m_coroutine || m_coroutine.done(); }
    /// Runs on to the next wait or the end; throws what the body throws.
    void Resume();
    /// What it waits for now.
    Wait Awaited() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_coroutine;
};

struct Routine::promise_type {
    struct Suspension {
        bool ready;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Wait wait;
    /// A routine in this one's frame that has to end before this one goes on.
    Routine* inner = nullptr;
    std::exception_ptr error;

    // A routine is often started and ended within a few frames: its frame comes from the block lists.
    static void* operator new(std::size_t bytes) { return BlockPool::Take(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { BlockPool::Give(frame, bytes); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Suspension await_transform(Wait awaited) {
        wait = awaited;
        return {false};
    }
    Suspension await_transform(Routine& routine);
};

} // namespace platform
