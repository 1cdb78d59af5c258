#include "platform/core/BlockPool.h"

#include <array>

#if defined(__SANITIZE_ADDRESS__)
#define QV_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_POOL_POISONS 1
#endif
#endif

#ifdef QV_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace platform::BlockPool {

namespace {

struct Free {
    Free* next;
};

constexpr std::size_t kClasses = kLargest / kStep;

// Plain pointers, so that the lists need no destruction at thread exit and a block given back late still finds them.
thread_local constinit std::array<Free*, kClasses> t_free{};

std::size_t ClassOf(std::size_t bytes) {
    return (bytes + kStep - 1) / kStep - 1;
}

// A block on a free list is poisoned but for its link, so that a use after it was given back is still caught.
void Hide(void* block, std::size_t bytes) {
#ifdef QV_POOL_POISONS
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(Free), bytes - sizeof(Free));
#else
    (void)block;
    (void)bytes;
#endif
}

void Show(void* block, std::size_t bytes) {
#ifdef QV_POOL_POISONS
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#else
    (void)block;
    (void)bytes;
#endif
}

} // namespace

void* Take(std::size_t bytes) {
    if (bytes == 0)
        bytes = 1;
    if (bytes > kLargest)
        return ::operator new(bytes);
    const std::size_t size = ClassOf(bytes);
    Free*& head = t_free[size];
    if (!head)
        return ::operator new((size + 1) * kStep);
    Free* block = head;
    head = block->next;
    Show(block, (size + 1) * kStep);
    return block;
}

void Give(void* block, std::size_t bytes) noexcept {
    if (!block)
        return;
    if (bytes == 0)
        bytes = 1;
    if (bytes > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t size = ClassOf(bytes);
    auto* node = static_cast<Free*>(block);
    node->next = t_free[size];
    t_free[size] = node;
    Hide(block, (size + 1) * kStep);
}

} // namespace platform::BlockPool
