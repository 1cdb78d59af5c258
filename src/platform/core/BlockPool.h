#pragma once

#include "platform/core/Base.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace platform {

/// Free lists of blocks by size, so that what is made and ended every frame (an item, a listener, a map node, a scene
/// object) reuses the memory of the last one instead of allocating. Sizes go up in steps of kStep bytes to kFine, then
/// in powers of two to kLargest. Each thread keeps its own lists, and a block may be given back on another thread than
/// the one that took it. An empty list is refilled with a run of blocks at once, longer as the list has needed more.
/// Blocks stay with the lists until the process ends; a request larger than kLargest bytes, or aligned more than a
/// max_align_t, goes to the heap.
namespace BlockPool {

inline constexpr std::size_t kStep = alignof(std::max_align_t);
inline constexpr std::size_t kFine = 1024;
inline constexpr std::size_t kLargest = 64 * 1024;

void* Take(std::size_t bytes);
void Give(void* block, std::size_t bytes) noexcept;

} // namespace BlockPool

/// An allocator for the standard containers and std::allocate_shared that draws on BlockPool.
template <class T>
struct PoolAllocator {
    using value_type = T;
    /// T may itself be a pointer (a hash table's buckets): the size of that pointer is what is meant.
    static constexpr std::size_t kSize = sizeof(T); // NOLINT(bugprone-sizeof-expression)

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if constexpr (alignof(T) > BlockPool::kStep)
            return std::allocator<T>().allocate(count);
        else
            return static_cast<T*>(BlockPool::Take(count * kSize));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        if constexpr (alignof(T) > BlockPool::kStep)
            std::allocator<T>().deallocate(block, count);
        else
            BlockPool::Give(static_cast<void*>(block), count * kSize);
    }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

/// Ends an object made by MakePooled. Only for the exact type made.
template <class T>
struct PooledDelete {
    void operator()(T* object) const noexcept {
        object->~T();
        PoolAllocator<T>().deallocate(object, 1);
    }
};

template <class T>
using Pooled = std::unique_ptr<T, PooledDelete<T>>;

template <class T, class... Args>
Pooled<T> MakePooled(Args&&... args) {
    T* block = PoolAllocator<T>().allocate(1);
    try {
        return Pooled<T>(::new (static_cast<void*>(block)) T(std::forward<Args>(args)...));
    } catch (...) {
        PoolAllocator<T>().deallocate(block, 1);
        throw;
    }
}

} // namespace platform
