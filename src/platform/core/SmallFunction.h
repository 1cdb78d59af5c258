/*
 * Holds callables of different types in one fixed-size object, by pairing a raw buffer with a
 * table of functions that know the real type. The constructor picks the kInPlace or kBoxed table,
 * and calling, copying, moving and destroying then go through m_ops. A null m_ops means empty, and
 * the buffer then holds no live object. Code that fills the buffer must therefore set m_ops once
 * the object exists, and code that empties it must clear m_ops.
 */
#pragma once

#include "platform/core/BlockPool.h"

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

template <class F>
inline constexpr bool kIsStdFunction = false;
template <class Signature>
inline constexpr bool kIsStdFunction<std::function<Signature>> = true;

/// A copyable callable returning nothing, like std::function, that keeps a capture of up to `kCapacity` bytes in
/// place (a method and its object fit) and a larger one in a pooled block, so that making one allocates nothing
/// in a steady frame. A null function pointer or an empty std::function makes an empty one; calling an empty one
/// throws std::bad_function_call.
template <class... Args>
class SmallFunction {
public:
    static constexpr std::size_t kCapacity = 32;

    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, SmallFunction> && std::is_invocable_v<std::decay_t<F>&, Args...>)
    SmallFunction(F&& function) {
        using Stored = std::decay_t<F>;
        // Without this test a null function pointer would be stored as a callable, and operator
        // bool would report true.
        if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored> || kIsStdFunction<Stored>) {
            if (IsEmpty(static_cast<const Stored&>(function)))
                return;
        }
        if constexpr (kFitsInPlace<Stored>) {
            ::new (static_cast<void*>(m_storage)) Stored(std::forward<F>(function));
            m_ops = &kInPlace<Stored>;
        } else {
            ::new (static_cast<void*>(m_storage)) Stored*(MakeBoxed<Stored>(std::forward<F>(function)));
            m_ops = &kBoxed<Stored>;
        }
    }

    SmallFunction(const SmallFunction& other) {
        if (other.m_ops) {
            other.m_ops->copy(m_storage, other.m_storage);
            m_ops = other.m_ops;
        }
    }
    SmallFunction(SmallFunction&& other) noexcept { TakeFrom(other); }
    SmallFunction& operator=(const SmallFunction& other) {
        if (this != &other) {
            // Copying first leaves this object unchanged if the copy throws; the steps after it
            // are noexcept.
            SmallFunction copy(other);
            Reset();
            TakeFrom(copy);
        }
        return *this;
    }
    SmallFunction& operator=(SmallFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    ~SmallFunction() { Reset(); }

    explicit operator bool() const { return m_ops != nullptr; }

    void operator()(Args... args) const {
        if (!m_ops)
            throw std::bad_function_call();
        // The const_cast lets a const SmallFunction run a callable whose call operator is not
        // const, such as a mutable lambda.
        m_ops->call(const_cast<unsigned char*>(m_storage), std::forward<Args>(args)...);
    }

private:
    struct Ops {
        void (*call)(void* storage, Args&&... args);
        void (*copy)(void* to, const void* from);
        /// Moves the callable from `from` into `to` and ends it in `from`.
        void (*relocate)(void* to, void* from) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    template <class F>
    static bool IsEmpty(const F& function) {
        return !function;
    }

    // A lambda holding four 8-byte pointers takes 32 bytes and stays in place; with five it takes
    // 40 and is boxed. A callable whose move may throw is boxed too, because relocate is noexcept
    // and moving a box only copies its pointer.
    template <class F>
    static constexpr bool kFitsInPlace =
        sizeof(F) <= kCapacity && alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

    template <class F, class... From>
    static F* MakeBoxed(From&&... from) {
        F* block = PoolAllocator<F>().allocate(1);
        // Nothing else knows of the block yet, so it must be given back here when the constructor
        // throws.
        try {
            return ::new (static_cast<void*>(block)) F(std::forward<From>(from)...);
        } catch (...) {
            PoolAllocator<F>().deallocate(block, 1);
            throw;
        }
    }

    template <class F>
    static constexpr Ops kInPlace{
        [](void* storage, Args&&... args) { std::invoke(*static_cast<F*>(storage), std::forward<Args>(args)...); },
        [](void* to, const void* from) { ::new (to) F(*static_cast<const F*>(from)); },
        [](void* to, void* from) noexcept {
            ::new (to) F(std::move(*static_cast<F*>(from)));
            static_cast<F*>(from)->~F();
        },
        [](void* storage) noexcept { static_cast<F*>(storage)->~F(); },
    };

    // The buffer holds just an F*. Copying makes a second box, while relocating hands over the
    // pointer and leaves nothing in `from` to destroy.
    template <class F>
    static constexpr Ops kBoxed{
        [](void* storage, Args&&... args) { std::invoke(**static_cast<F**>(storage), std::forward<Args>(args)...); },
        [](void* to, const void* from) { ::new (to) F*(MakeBoxed<F>(**static_cast<F* const*>(from))); },
        [](void* to, void* from) noexcept { ::new (to) F*(*static_cast<F**>(from)); },
        [](void* storage) noexcept { PooledDelete<F>()(*static_cast<F**>(storage)); },
    };

    void Reset() noexcept {
        // m_ops is cleared before the callable is destroyed, so a destructor that reaches back to
        // this object finds it empty.
        if (const Ops* ops = std::exchange(m_ops, nullptr))
            ops->destroy(m_storage);
    }

    // This object must be empty on entry, since its buffer is overwritten without destroying what
    // was there. `other` ends up empty.
    void TakeFrom(SmallFunction& other) noexcept {
        if (other.m_ops) {
            other.m_ops->relocate(m_storage, other.m_storage);
            m_ops = std::exchange(other.m_ops, nullptr);
        }
    }

    alignas(std::max_align_t) unsigned char m_storage[kCapacity];
    const Ops* m_ops = nullptr;
};

} // namespace platform
