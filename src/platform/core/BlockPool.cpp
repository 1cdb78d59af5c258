#include "platform/core/BlockPool.h"

#include <algorithm>
#include <array>
#include <bit>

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

constexpr std::size_t kFineClasses = kFine / kStep;
constexpr std::size_t kClasses = kFineClasses + std::size_t(std::countr_zero(kLargest / kFine));

// Plain pointers, so that the lists need no destruction at thread exit and a block given back late still finds them.
thread_local constinit std::array<Free*, kClasses> t_free{};
// How many blocks of each class this thread has made, which sets the size of the next run.
thread_local constinit std::array<std::size_t, kClasses> t_made{};

// A class that runs dry is refilled with a run of blocks in one allocation, as many as it has made so far, within
// these bounds; so a count that creeps to a new peak now and then finds a block ready. Under the address sanitizer
// every block is its own allocation, so that running past a block's end is still caught.
#ifdef QV_POOL_POISONS
constexpr std::size_t kRunBytes[2] = {0, 0};
#else
constexpr std::size_t kRunBytes[2] = {1024, 16 * 1024};
#endif

std::size_t ClassOf(std::size_t bytes) {
    if (bytes <= kFine)
        return (bytes + kStep - 1) / kStep - 1;
    return kFineClasses - 1 + std::size_t(std::bit_width(bytes - 1) - std::bit_width(kFine - 1));
}

std::size_t BytesOf(std::size_t size) {
    return size < kFineClasses ? (size + 1) * kStep : kFine << (size + 1 - kFineClasses);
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

void Refill(std::size_t size) {
    const std::size_t bytes = BytesOf(size);
    const std::size_t count = std::clamp(t_made[size] * bytes, kRunBytes[0], kRunBytes[1]) / bytes;
    if (count < 2)
        return;
    auto* run = static_cast<char*>(::operator new(count * bytes));
    t_made[size] += count;
    for (std::size_t i = count; i-- > 0;) {
        auto* node = reinterpret_cast<Free*>(run + i * bytes);
        node->next = t_free[size];
        t_free[size] = node;
        Hide(node, bytes);
    }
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
        Refill(size);
    if (!head) {
        ++t_made[size];
        return ::operator new(BytesOf(size));
    }
    Free* block = head;
    head = block->next;
    Show(block, BytesOf(size));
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
    Hide(block, BytesOf(size));
}

} // namespace platform::BlockPool
