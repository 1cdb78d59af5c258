#pragma once

#include "platform/core/Base.h"

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

/// A move-only callable without arguments that keeps a capture of up to `kCapacity` bytes in place, so that a delayed
/// call of a method (an object and a member pointer) is stored without allocating. A larger capture goes to the heap.
/// Calling an empty one throws std::bad_function_call.
class InlineCall {
public:
    static constexpr std::size_t kCapacity = 32;

    InlineCall() = default;
    InlineCall(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, InlineCall> && std::is_invocable_v<std::decay_t<F>&>)
    InlineCall(F&& function) {
        using Stored = std::decay_t<F>;
        if constexpr (kFitsInPlace<Stored>) {
            ::new (static_cast<void*>(m_storage)) Stored(std::forward<F>(function));
            m_ops = &kInPlace<Stored>;
        } else {
            ::new (static_cast<void*>(m_storage)) Stored*(new Stored(std::forward<F>(function)));
            m_ops = &kOnHeap<Stored>;
        }
    }

    InlineCall(InlineCall&& other) noexcept { TakeFrom(other); }
    InlineCall& operator=(InlineCall&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineCall& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~InlineCall() { Reset(); }

    explicit operator bool() const { return m_ops != nullptr; }

    void operator()() {
        if (!m_ops)
            throw std::bad_function_call();
        m_ops->call(m_storage);
    }

    void Reset() noexcept {
        if (const Ops* ops = std::exchange(m_ops, nullptr))
            ops->destroy(m_storage);
    }

private:
    struct Ops {
        void (*call)(void* storage);
        /// Moves the callable from `from` into `to` and ends it in `from`.
        void (*relocate)(void* to, void* from) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    template <class F>
    static constexpr bool kFitsInPlace =
        sizeof(F) <= kCapacity && alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

    template <class F>
    static constexpr Ops kInPlace{
        [](void* storage) { (*static_cast<F*>(storage))(); },
        [](void* to, void* from) noexcept {
            ::new (to) F(std::move(*static_cast<F*>(from)));
            static_cast<F*>(from)->~F();
        },
        [](void* storage) noexcept { static_cast<F*>(storage)->~F(); },
    };

    template <class F>
    static constexpr Ops kOnHeap{
        [](void* storage) { (**static_cast<F**>(storage))(); },
        [](void* to, void* from) noexcept { ::new (to) F*(*static_cast<F**>(from)); },
        [](void* storage) noexcept { delete *static_cast<F**>(storage); },
    };

    void TakeFrom(InlineCall& other) noexcept {
        if (other.m_ops) {
            other.m_ops->relocate(m_storage, other.m_storage);
            m_ops = std::exchange(other.m_ops, nullptr);
        }
    }

    alignas(std::max_align_t) unsigned char m_storage[kCapacity];
    const Ops* m_ops = nullptr;
};

} // namespace platform
